#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <string>
#include <string_view>

namespace brisq {

/// One tab of the conversation bar: a plate that blinks while a message waits unseen, a name and a close cross.
class CIMBarObj {
public:
    enum class Hit { NONE, PLATE, CROSS };
    static constexpr int LAYER = 7; ///< Of the plate; the name and the cross lie one above.

    CIMBarObj(std::string_view name, double barHeight);

    double x = 0, y = 0, width = 150; ///< Writing them takes effect with Invalidate.
    double height;                    ///< Writing it takes effect with Invalidate.
    bool bNewMessageAlert = false;

    void AddToRender();
    void RemoveFromRender();
    void Invalidate();

    Hit MouseDown(double px, double py);
    void MouseMove(double px, double py);
    /// One step of the blink.
    void Process();
    bool IsLit() const { return m_lit; }

private:
    CRenderSprite newMsgImg, cross;
    CRenderText labelText;
    bool m_lit = false;
    /// The blink's phase. It stands still between alerts, so that one which starts in the second phase begins unlit.
    bool m_phase = false;
};

} // namespace brisq
