#pragma once

#include <memory>
#include <utility>

namespace brisq {

/// Base of everything that asks to be called back. Its listeners, timers and transfers end with it.
class Receiver {
public:
    Receiver() = default;
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    virtual ~Receiver() = default;

    /// Expires when this object is destroyed. Usable from the constructor on.
    std::weak_ptr<void> Life() const { return m_life; }

private:
    std::shared_ptr<void> m_life = std::make_shared<char>();
};

/// Holds `object` until the current event or frame is over.
void KeepUntilIdle(std::shared_ptr<void> object);

/// Lets go of everything that KeepUntilIdle holds. The application calls it between events and frames.
void ReleaseRetired();

/// Empties an owner's pointer at once, but destroys the object only after the current event or frame, so that a
/// dialog can have itself closed from inside its own handler. A display object also leaves its parent.
template <class SmartPointer>
void Retire(SmartPointer& owner) {
    if (!owner)
        return;
    auto object = std::exchange(owner, nullptr);
    if constexpr (requires { object->RemoveFromParent(); })
        object->RemoveFromParent();
    KeepUntilIdle(std::move(object));
}

} // namespace brisq
