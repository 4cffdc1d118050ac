#pragma once

#include "platform/Sprite.h"

#include <functional>

namespace brisq {

class TextField;

enum class DisplayState { NORMAL, FULL_SCREEN };

/// The root of the display list, as large as the window. Owned by the Application.
class Stage : public Sprite {
public:
    static Stage& Current();

    uint32_t color = 0xFFFFFF;

    int StageWidth() const { return m_width; }
    int StageHeight() const { return m_height; }

    DisplayState GetDisplayState() const { return m_displayState; }
    /// A change is followed by FULL_SCREEN and RESIZE, between frames.
    void SetDisplayState(DisplayState state) { m_displayState = state; }

    TextField* Focus() const;
    void SetFocus(const std::shared_ptr<TextField>& field);

private:
    friend class Application;

    int m_width = 0, m_height = 0;
    DisplayState m_displayState = DisplayState::NORMAL;
};

} // namespace brisq
