#include "platform/Stage.h"

#include "platform/Application.h"
#include "platform/backend/InputRouter.h"

namespace brisq {

Stage& Stage::Current() {
    return Application::Current().GetStage();
}

TextField* Stage::Focus() const {
    const auto* input = backend::InputRouter::Current();
    return input ? input->Focus().get() : nullptr;
}

void Stage::SetFocus(const std::shared_ptr<TextField>& field) {
    if (auto* input = backend::InputRouter::Current())
        input->SetFocus(field);
}

} // namespace brisq
