// A stand-in for the game's servers, for ./play and the tests: loopback only, and everything in memory.

#include "local-lobby/LobbyServer.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <cstdio>
#include <span>

namespace {

using brisq::lobby::Options;

constexpr const char* USAGE = R"(usage: brisq-local-lobby [options]
  --gateway-port N   the gateway page's port (1780); 0 picks a free one
  --port N           the main lobby's port (1731); 0 picks a free one, as the second lobby always does
  --guests           keep guests as guests, rather than give everyone a full account
  --seed N           fix the error factors and the racks
  --shot-clock N     seconds for a shot (50)
  --admin UID        accept administrators' commands from this user; may be repeated
)";

void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

bool Set(Options& options, std::string_view name, const std::string& value) {
    const int number = brisq::ParseInt(value).value_or(-1);
    const bool isPort = number >= 0 && number <= 65535;
    if (name == "--admin")
        options.admins.push_back(value);
    else if (name == "--gateway-port" && isPort)
        options.gatewayPort = number;
    else if (name == "--port" && isPort)
        options.port = number;
    else if (name == "--seed" && number >= 0)
        options.seed = number;
    else if (name == "--shot-clock" && number > 0)
        options.shotClock = number;
    else
        return false;
    return true;
}

std::optional<Options> ReadOptions(std::span<char*> arguments) {
    Options options{.log = PrintLine};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--guests")
            options.guests = true;
        else if (++i == arguments.size() || !Set(options, name, arguments[i]))
            return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    try {
        brisq::lobby::LobbyServer server(*options);
        PrintLine("gateway=" + server.Gateway());
        server.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brisq-local-lobby: {}\n", error.what());
        return 1;
    }
}
