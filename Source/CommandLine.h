#pragma once

#include "Settings.h"
#include "platform/WindowAttributes.h"

#include <string>
#include <vector>

namespace brisq {

/// What the arguments name=value ask for: those that begin "--window-" change the window, and the others become
/// launch parameters. Any other argument is ignored.
struct CommandLine {
    explicit CommandLine(const std::vector<std::string>& arguments);

    WindowAttributes window{
        .title = "brisq snooker game", .width = 1200, .height = 800, .designWidth = 1200, .designHeight = 800};
    LaunchParameters parameters;
};

} // namespace brisq
