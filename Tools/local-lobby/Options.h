#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brisq::lobby {

struct Options {
    /// 0 picks a free port.
    int gatewayPort = 1780, port = 1731;
    bool guests = false;              ///< Keep guests as guests, rather than give everyone a full account.
    std::optional<uint32_t> seed;     ///< Fixes the error factors and the racks.
    std::optional<float> errorFactor; ///< For every strike, in place of a draw from -1 to 1.
    double shotClock = 50;            ///< Seconds.
    std::vector<std::string> admins;  ///< Uids.
    std::function<void(const std::string&)> log = [](const std::string&) {};
    /// Milliseconds since 1970 for the messages' time stamps; the system's clock when empty.
    std::function<int64_t()> clock;

    /// The host's clock, when it gives one.
    std::optional<int64_t> Now() const { return clock ? std::optional(clock()) : std::nullopt; }
    /// Sees every request, with its sender's uid; that is empty before the log-in.
    std::function<void(const std::string& uid, std::span<const uint8_t> body)> onRequest;
};

} // namespace brisq::lobby
