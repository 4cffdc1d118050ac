#include "platform/Stage3D.h"

#include "platform/Regex.h"
#include "platform/backend/Renderer.h"
#include "platform/backend/Services.h"

namespace brisq::Stage3D {
namespace {

std::vector<std::optional<std::string>> replacedDrivers;
std::weak_ptr<Context3D> lastContext;

std::optional<std::string> RealDriver() {
    if (!backend::Renderer::Current())
        return std::nullopt;
    const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = Regex("llvmpipe|softpipe|SwiftShader|GDI Generic|Basic Render").Match(name).has_value();
    return "OpenGL " + name + (software ? " (software)" : "");
}

std::shared_ptr<Context3D> CreateContext(int slot) {
    if (slot < 0 || slot >= SlotCount())
        return nullptr;
    const auto driver = replacedDrivers.empty() ? RealDriver() : replacedDrivers[slot];
    auto context = driver ? std::make_shared<Context3D>(Context3D{*driver}) : nullptr;
    lastContext = context;
    return context;
}

} // namespace

int SlotCount() {
    return replacedDrivers.empty() ? 1 : static_cast<int>(replacedDrivers.size());
}

void RequestContext(int slot, const Receiver& owner, std::function<void(std::shared_ptr<const Context3D>)> onCreated) {
    backend::Post(owner.Life(), [slot, onCreated = std::move(onCreated)] { onCreated(CreateContext(slot)); });
}

void ReplaceDrivers(std::vector<std::optional<std::string>> descriptions) {
    replacedDrivers = std::move(descriptions);
}

void LoseContext() {
    if (const auto context = lastContext.lock())
        context->driverInfo = Context3D::DISPOSED;
}

} // namespace brisq::Stage3D
