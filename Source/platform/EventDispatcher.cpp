#include "platform/EventDispatcher.h"

#include "platform/DisplayObject.h"
#include "platform/backend/Immortal.h"

#include <algorithm>

namespace brisq {

struct EventDispatcher::Listener {
    Event::Type type;
    EventDispatcher* source; ///< Null once the listener is removed, which a dispatch under way must notice.
    const Receiver* owner;
    std::weak_ptr<void> ownerLife;
    std::string identity;
    std::function<void(const Event&)> call;

    bool Live() const { return source && !ownerLife.expired(); }

    bool Is(Event::Type otherType, const Receiver& otherOwner, const std::string& otherIdentity) const {
        return type == otherType && owner == &otherOwner && identity == otherIdentity;
    }

    void Deliver(Event event) const {
        if (!Live())
            return;
        event.currentTarget = dynamic_cast<DisplayObject*>(source);
        if (!event.target)
            event.target = event.currentTarget;
        const auto keepAlive = event.currentTarget ? event.currentTarget->weak_from_this().lock() : nullptr;
        call(event);
    }
};

namespace {

void DropDead(auto& listeners) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->Live(); });
}

} // namespace

std::vector<std::weak_ptr<EventDispatcher::Listener>>& EventDispatcher::FrameListeners() {
    static backend::Immortal<std::vector<std::weak_ptr<Listener>>> listeners;
    return listeners.value;
}

EventDispatcher::~EventDispatcher() {
    for (const auto& listener : m_listeners)
        listener->source = nullptr;
}

void EventDispatcher::Add(Event::Type type, const Receiver& owner, std::string identity,
                          std::function<void(const Event&)> call) {
    DropDead(m_listeners);
    if (std::ranges::any_of(m_listeners, [&](const auto& listener) { return listener->Is(type, owner, identity); }))
        return;
    m_listeners.push_back(
        std::make_shared<Listener>(Listener{type, this, &owner, owner.Life(), std::move(identity), std::move(call)}));
    if (type == Event::ENTER_FRAME)
        FrameListeners().push_back(m_listeners.back());
}

void EventDispatcher::Remove(Event::Type type, const Receiver& owner, const std::string& identity) {
    for (const auto& listener : m_listeners)
        if (listener->Is(type, owner, identity))
            listener->source = nullptr;
    DropDead(m_listeners);
}

void EventDispatcher::RemoveListenersOf(const Receiver* owner) {
    for (const auto& listener : m_listeners)
        if (listener->owner == owner)
            listener->source = nullptr;
    DropDead(m_listeners);
}

bool EventDispatcher::HasEventListener(Event::Type type) const {
    return std::ranges::any_of(m_listeners,
                               [type](const auto& listener) { return listener->type == type && listener->Live(); });
}

void EventDispatcher::DispatchEvent(const Event& event) {
    if (!HasEventListener(event.type))
        return;
    // A copy, since a handler may change the list or destroy this object.
    for (const auto listeners = m_listeners; const auto& listener : listeners)
        if (listener->type == event.type)
            listener->Deliver(event);
}

void EventDispatcher::BroadcastEnterFrame() {
    auto& listeners = FrameListeners();
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    // By index, as handlers may add listeners; those wait for the next frame.
    for (size_t i = 0, count = listeners.size(); i < count; ++i)
        if (const auto listener = listeners[i].lock())
            listener->Deliver({Event::ENTER_FRAME});
}

} // namespace brisq
