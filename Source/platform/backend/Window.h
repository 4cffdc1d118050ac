#pragma once

#include "platform/WindowAttributes.h"

#include <memory>
#include <string>

namespace brisq {
class Application;
enum class Cursor;
} // namespace brisq

namespace brisq::backend {

/// The system's window with a current OpenGL context.
class Window {
public:
    struct Size {
        int width = 0, height = 0;

        bool operator==(const Size&) const = default;
    };

    /// Throws std::runtime_error.
    Window(const WindowAttributes& attributes, bool offscreen);
    ~Window();

    /// Without a display the window has no pixels of its own to draw to.
    bool Offscreen() const;
    bool Visible() const;
    Size GetSize() const;
    Size SizeInPixels() const;

    /// Hands the waiting events to the application. Returns whether the window has lost its picture.
    bool PollEvents(Application& application);
    void Present();
    void SetFullScreen(bool fullScreen);
    void SetCursor(Cursor cursor);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// Without a window the clipboard is private to the process.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

} // namespace brisq::backend
