#pragma once

#include "platform/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisq {

/// Leave to draw in 3D.
struct Context3D {
    /// Describes the driver, with the word "software" if there is no graphics card behind it.
    std::string driverInfo;

    static constexpr const char* DISPOSED = "Disposed"; ///< The description of a context that was lost.
};

/// The stage's slots for 3D contexts.
namespace Stage3D {

int SlotCount();
/// Answers before the next frame, with null for a slot that has no context or does not exist.
void RequestContext(int slot, const Receiver& owner, std::function<void(std::shared_ptr<const Context3D>)> onCreated);

/// For tests: one slot for each description, in place of the one slot of the real driver.
void ReplaceDrivers(std::vector<std::optional<std::string>> descriptions);
/// For tests: the context that was handed out last is lost.
void LoseContext();

} // namespace Stage3D
} // namespace brisq
