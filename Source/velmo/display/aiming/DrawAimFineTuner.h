#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"

namespace brisq {

class Console;

/// The slider that appears under the pointer when the advance type's shot is set. Its knob turns the aim by a
/// fraction of a degree, and it closes itself a while after the pointer has left.
class DrawAimFineTuner {
public:
    explicit DrawAimFineTuner(Console& console);

    CRenderSprite finetuner_bg, finetuner; ///< The track and the knob.
    bool bMouseOver = true;                ///< Over the knob.

    /// Centres the track on a point of the stage, and the knob on the track.
    void CentreOn(Point centre);
    /// Returns the knob to the middle of the track.
    void Reset();
    /// After the window has changed size. The track stays where the shot was set, as far as the stage allows.
    void Resize();
    /// Of the track: where the shot was set, unless a resize has moved it.
    Point Centre() const;

    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp() { finetuner.MouseUp(); }
    /// False once the tuner wants to be closed.
    bool ProcessEnterFrame();

private:
    void ProcessTriggered();

    Console& m_console;
    double relY = 0;  ///< The knob's top less the pointer's y.
    double alpha = 0; ///< Rises under the pointer and falls after it has left; it only times the closing.
    int _fadeDelay;
};

} // namespace brisq
