#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/util/CVector.h"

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
    /// After the window has changed size: sized for the new scale, and centred where the shot was set on the table,
    /// as far as the stage allows.
    void Resize();
    /// Of the track: where the shot was set, unless the stage's edge keeps it from there.
    Point Centre() const;

    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void MouseUp() { finetuner.MouseUp(); }
    /// False once the tuner wants to be closed.
    bool ProcessEnterFrame();

private:
    void ProcessTriggered();
    /// The track's and the knob's sizes, for the stage's scale.
    void Size();
    /// Moves the track's centre to `centre`, kept within the stage.
    void PlaceTrack(Point centre);

    Console& m_console;
    CVector m_onTable; ///< Where the shot was set, in table units, which a resize keeps.
    double relY = 0;   ///< The knob's top less the pointer's y.
    double alpha = 0;  ///< Rises under the pointer and falls after it has left; it only times the closing.
    int _fadeDelay;
};

} // namespace brisq
