#pragma once

#include "platform/Sprite.h"

#include <functional>

namespace brisq {

class TextField;

enum class DisplayState { NORMAL, FULL_SCREEN };

/// The root of the display list. Owned by the Application. It is as large as the window, unless the window exceeds
/// the application's design size on both sides: then the stage is drawn larger, at one scale, and it is the window's
/// size divided by that scale.
class Stage : public Sprite {
public:
    static Stage& Current();

    uint32_t color = 0xFFFFFF;

    int StageWidth() const { return m_width; }
    int StageHeight() const { return m_height; }
    /// How many of the picture's pixels a stage pixel takes on each side: the stage's scale times the display's own
    /// ratio. What is painted into a picture of its own, such as letters, is painted at this size to stay sharp.
    double PixelScale() const { return m_pixelScale; }

    DisplayState GetDisplayState() const { return m_displayState; }
    /// A change is followed by FULL_SCREEN and RESIZE, between frames.
    void SetDisplayState(DisplayState state) { m_displayState = state; }

    TextField* Focus() const;
    void SetFocus(const std::shared_ptr<TextField>& field);

private:
    friend class Application;

    int m_width = 0, m_height = 0;
    double m_pixelScale = 1;
    DisplayState m_displayState = DisplayState::NORMAL;
};

} // namespace brisq
