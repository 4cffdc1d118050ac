#pragma once

#include "platform/Event.h"
#include "platform/Lifetime.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace brisq {

/// Keeps listeners. A handler is a member function of its owner or a lambda, and takes a `const Event&` or nothing:
///
///     m_ok->AddEventListener(Event::CLICK, this, &CNoticeDlg::OnOkClick);
///     m_ok->AddEventListener(Event::CLICK, this, [this] { Close(); });
///
/// The same handler of the same owner is added once. A listener ends with its owner, and listeners may be added and
/// removed during dispatch.
class EventDispatcher : public Receiver {
public:
    ~EventDispatcher() override;

    template <class Owner, class Handler>
    void AddEventListener(Event::Type type, Owner* owner, Handler handler) {
        Add(type, *owner, IdentityOf(handler), [owner, handler]([[maybe_unused]] const Event& event) {
            (void)owner;
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, Owner*, const Event&>)
                    (owner->*handler)(event);
                else
                    (owner->*handler)();
            } else if constexpr (std::is_invocable_v<Handler, const Event&>) {
                handler(event);
            } else {
                handler();
            }
        });
    }

    template <class Owner, class Handler>
    void RemoveEventListener(Event::Type type, Owner* owner, Handler handler) {
        Remove(type, *owner, IdentityOf(handler));
    }

    /// Removes every listener that `owner` has on this object.
    void RemoveListenersOf(const Receiver* owner);
    bool HasEventListener(Event::Type type) const;

    /// Calls this object's own listeners; nothing bubbles.
    void DispatchEvent(const Event& event);

    /// Sends ENTER_FRAME to everyone who listens for it. The application calls it once a frame.
    static void BroadcastEnterFrame();

private:
    struct Listener;
    static std::vector<std::weak_ptr<Listener>>& FrameListeners();

    /// A member function is known by its address, a lambda by its type.
    template <class Handler>
    static std::string IdentityOf([[maybe_unused]] const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return {reinterpret_cast<const char*>(&handler), sizeof handler};
        else
            return typeid(Handler).name();
    }

    void Add(Event::Type type, const Receiver& owner, std::string identity, std::function<void(const Event&)> call);
    void Remove(Event::Type type, const Receiver& owner, const std::string& identity);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

} // namespace brisq
