#pragma once

#include "platform/Geometry.h"
#include "platform/WindowAttributes.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brisq {

class BitmapData;
class Stage;

enum class MouseButton { LEFT, RIGHT };
/// The pointer's look: a hand over a sprite in button mode or a link, a bar over an input field.
enum class Cursor { ARROW, HAND, TEXT };

/// The window, its stage and the frame loop. One exists at a time.
class Application {
public:
    enum class Mode {
        WINDOW,
        OFFSCREEN, ///< Real OpenGL without a display.
        HEADLESS,  ///< No OpenGL and no sound device; nothing is drawn.
    };

    /// The window or its OpenGL context cannot be made: there is no display, or it offers no OpenGL 3.3.
    struct NoWindow : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws NoWindow.
    explicit Application(const WindowAttributes& attributes, Mode mode = Mode::WINDOW);
    ~Application();
    static Application& Current();

    Stage& GetStage();

    /// Runs frames at the frame rate, sleeping in between, until the window is closed or Quit is called.
    int Run();
    void Quit(int exitCode = 0);
    bool QuitRequested() const;

    /// Passes on the window's events, for a caller that steps the frames itself.
    void PollWindow();
    /// One frame, without waiting and without drawing: posted calls, sockets, transfers, timers, then ENTER_FRAME.
    void Step();
    /// Prepares the picture as Draw would, without drawing it, and returns whether it differs from the last one.
    bool Compose();
    void Draw();
    /// Draws, and waits until the picture is finished.
    void DrawAndFinish();
    /// Draws, and reads the picture back.
    std::shared_ptr<BitmapData> Screenshot();
    /// The same, one pixel to a stage pixel; the window is left as it was.
    std::shared_ptr<BitmapData> StageScreenshot();
    /// How many draw calls the last picture took.
    int DrawCalls() const;

    /// Runs `call` before the next frame, unless `owner` has expired by then.
    void Post(std::weak_ptr<void> owner, std::function<void()> call);

    // Input. The window's events take this path too.
    /// In the window's own units, which are StageScale() stage pixels.
    void MouseMove(double x, double y);
    void MouseDown(MouseButton button = MouseButton::LEFT);
    void MouseUp(MouseButton button = MouseButton::LEFT);
    void MouseWheel(int delta);
    /// The pointer has left the window.
    void MouseLeave();
    void KeyDown(int keyCode, int charCode, bool ctrl = false, bool shift = false);
    void KeyUp(int keyCode, int charCode);
    /// The window's new size, in its own units.
    void Resize(int width, int height);
    /// Window units to a stage pixel: 1, unless the window exceeds the design size on both sides.
    double StageScale() const;
    /// Where a point of the window lies on the stage, and the reverse. The stage lies in the window's middle where
    /// the window's shape lies beyond the stage's.
    Point StagePoint(Point window) const;
    Point WindowPoint(Point stage) const;
    void SetActive(bool active);
    /// As the window shows it over what the pointer hovers.
    Cursor CursorShape() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// Writes the text to standard error and, where there is a display, shows it in a box titled "Error", wrapped to fit
/// the screen. While the box is up, SIGINT and SIGTERM end the process at once, with 128 and the signal's number.
void ShowErrorBox(std::string_view text);
/// The text with line breaks, at spaces where it has them, that keep the error box within a screen this wide.
std::string WrapForErrorBox(std::string_view text, int screenWidth);

} // namespace brisq
