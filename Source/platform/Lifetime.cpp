#include "platform/Lifetime.h"

#include "platform/backend/Immortal.h"
#include "platform/backend/Services.h"

#include <vector>

namespace brisq {
namespace {

struct PostedCall {
    std::weak_ptr<void> owner;
    std::function<void()> call;
};

std::vector<std::shared_ptr<void>>& Retired() {
    static backend::Immortal<std::vector<std::shared_ptr<void>>> retired;
    return retired.value;
}

std::vector<PostedCall>& Posted() {
    static backend::Immortal<std::vector<PostedCall>> posted;
    return posted.value;
}

} // namespace

void KeepUntilIdle(std::shared_ptr<void> object) {
    Retired().push_back(std::move(object));
}

void ReleaseRetired() {
    // A destructor may retire more.
    while (!Retired().empty())
        std::exchange(Retired(), {}).clear();
}

void backend::Post(std::weak_ptr<void> owner, std::function<void()> call) {
    Posted().push_back({std::move(owner), std::move(call)});
}

void backend::RunPostedCalls() {
    for (const PostedCall& posted : std::exchange(Posted(), {}))
        if (!posted.owner.expired())
            posted.call();
}

void backend::DropPostedCalls() {
    std::exchange(Posted(), {}).clear();
}

} // namespace brisq
