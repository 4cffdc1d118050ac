#pragma once

#include "Settings.h"
#include "platform/WindowAttributes.h"

#include <string>
#include <vector>

namespace brisq {

/// What the arguments name=value ask for: those that begin "--window-" change the window, and the others become
/// launch parameters. Any other argument is ignored.
struct CommandLine {
    /// The smallest window whose every screen holds its layout.
    static constexpr int SMALLEST_WIDTH = 768, SMALLEST_HEIGHT = 600;
    /// The stage's shapes, as its width over its height, within which every screen keeps its proportions: from 3:4 to
    /// 16:9, as 1366 x 768 rounds it, so that a stage 800 high is at most 1422 wide.
    static constexpr double NARROWEST_STAGE = 3.0 / 4, WIDEST_STAGE = 1366.0 / 768;
    /// Beyond the stage: the darkest colour of the art's palette, its night, a frame for the screens' dark edges.
    static constexpr uint32_t BACKDROP = 0x07130E;

    explicit CommandLine(const std::vector<std::string>& arguments);

    WindowAttributes window{.title = "brisq snooker game",
                            .width = 1200,
                            .height = 800,
                            .designWidth = 1200,
                            .designHeight = 800,
                            .narrowestStage = NARROWEST_STAGE,
                            .widestStage = WIDEST_STAGE,
                            .backdrop = BACKDROP,
                            .minimumWidth = SMALLEST_WIDTH,
                            .minimumHeight = SMALLEST_HEIGHT};
    LaunchParameters parameters;
    /// What the player should hear of the arguments, or nothing.
    std::string notice;
};

} // namespace brisq
