#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace brisq {

/// Indexed by ReplayEvent::Type.
inline constexpr std::array<std::string_view, 6> ReplayEventTypeName{"STRIKE_RECEIVE",  "BALLS_RECEIVE", "CUE_RECEIVE",
                                                                     "CUEBALL_RECEIVE", "RERACK",        "Chat"};

/// One game message of a replay, with its own copy of the bytes. It owns the events that follow it.
struct ReplayEvent {
    enum Type { STRIKE_RECEIVE, BALLS_RECEIVE, CUE_RECEIVE, CUEBALL_RECEIVE, RERACK, CHAT };

    ReplayEvent(Type eventType, double eventTime, std::span<const uint8_t> source, bool internal)
        : time(eventTime), type(eventType), buf(source.begin(), source.end()), internalEvent(internal) {}

    // Link by link: the chain of a long match would overflow the stack if each event destroyed the next.
    ~ReplayEvent() {
        while (next)
            next = std::move(next->next);
    }

    double time;
    Type type;
    std::unique_ptr<ReplayEvent> next;
    std::vector<uint8_t> buf;
    bool internalEvent; ///< Made by this client rather than received.

    int BufSize() const { return static_cast<int>(buf.size()); }
};

} // namespace brisq
