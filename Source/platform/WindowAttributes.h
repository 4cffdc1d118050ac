#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace brisq {

/// Wishes. The OpenGL back end has no use for `depth`, `stencil`, `type` and `version`.
struct ContextAttributes {
    int antialiasing = 0;
    std::optional<uint32_t> background = 0xFFFFFF;
    int colorDepth = 32;
    bool depth = true, hardware = true, stencil = true, vsync = true;
    std::optional<std::string> type, version;
};

struct WindowAttributes {
    std::string title;
    int width = 800, height = 600;
    /// A window larger than this on both sides draws its stage at one scale, the largest at which the stage still
    /// covers this size, so that the stage's layout sees what a window of this size shows. 0 x 0 for a stage as
    /// large as the window.
    int designWidth = 0, designHeight = 0;
    /// The stage's shapes, as its width over its height. A window of another shape has the stage of the nearest of
    /// these at the same scale, centred, and the backdrop beyond it. 0 for no bound.
    double narrowestStage = 0, widestStage = 0;
    /// What shows of the window beyond the stage.
    uint32_t backdrop = 0x000000;
    /// The smallest window: the system keeps a drag from going below it.
    int minimumWidth = 1, minimumHeight = 1;
    std::optional<int> x, y;
    int frameRate = 60;
    bool allowHighDPI = false, alwaysOnTop = false, borderless = false, fullscreen = false;
    bool hidden = false, maximized = false, minimized = false, resizable = true;
    ContextAttributes context;
    /// What the application says of itself. The desktop is told its "name".
    std::map<std::string, std::string> identity;
};

} // namespace brisq
