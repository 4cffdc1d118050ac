#include "CommandLine.h"

#include "platform/Regex.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisq {

namespace {

constexpr std::string_view WINDOW_PREFIX = "--window-";

bool* FindSwitch(WindowAttributes& window, std::string_view name) {
    const std::pair<std::string_view, bool*> switches[] = {
        {"allow-high-dpi", &window.allowHighDPI},
        {"always-on-top", &window.alwaysOnTop},
        {"borderless", &window.borderless},
        {"depth", &window.context.depth},
        {"depth-buffer", &window.context.depth},
        {"fullscreen", &window.fullscreen},
        {"hardware", &window.context.hardware},
        {"hidden", &window.hidden},
        {"maximized", &window.maximized},
        {"minimized", &window.minimized},
        {"resizable", &window.resizable},
        {"stencil", &window.context.stencil},
        {"stencil-buffer", &window.context.stencil},
        {"vsync", &window.context.vsync},
    };
    for (const auto& [switchName, attribute] : switches)
        if (switchName == name)
            return attribute;
    return nullptr;
}

void OverrideNumber(WindowAttributes& window, std::string_view name, int number) {
    if (name == "width" && number >= 1)
        window.width = number;
    else if (name == "height" && number >= 1)
        window.height = number;
    else if (name == "x")
        window.x = number;
    else if (name == "y")
        window.y = number;
    else if (name == "antialiasing")
        window.context.antialiasing = number;
    else if (name == "colorDepth")
        window.context.colorDepth = number;
    else if (name == "background")
        window.context.background = number;
}

void Override(WindowAttributes& window, std::string_view name, const std::string& value) {
    if (bool* attribute = FindSwitch(window, name))
        *attribute = value == "true";
    else if (name == "render-type" || name == "renderer")
        window.context.type = value;
    else if (name == "render-version" || name == "renderer-version")
        window.context.version = value;
    else if (name == "background" && (value.empty() || value == "null"))
        window.context.background.reset();
    else if (const auto number = ParseInt(value))
        OverrideNumber(window, name, *number);
}

} // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments) {
    const Regex pair(R"((?s)^([^=]+)=(?|['"](.*)['"]|(.*))\z)");
    LaunchParameters pairs;
    for (const std::string& argument : arguments)
        if (const auto match = pair.Match(argument))
            pairs[std::string(match->at(1))] = match->at(2);

    for (const auto& [name, value] : pairs) {
        if (name.starts_with(WINDOW_PREFIX))
            Override(window, name.substr(WINDOW_PREFIX.size()), value);
        else
            parameters.emplace(name, value);
    }
    if (window.width < SMALLEST_WIDTH || window.height < SMALLEST_HEIGHT) {
        notice = fmt::format("A window of {} x {} is smaller than the game can show; it opens at {} x {}.",
                             window.width, window.height, std::max(window.width, SMALLEST_WIDTH),
                             std::max(window.height, SMALLEST_HEIGHT));
        window.width = std::max(window.width, SMALLEST_WIDTH);
        window.height = std::max(window.height, SMALLEST_HEIGHT);
    }
}

} // namespace brisq
