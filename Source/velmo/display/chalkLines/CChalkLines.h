#pragma once

#include "platform/Sprite.h"
#include "velmo/util/CVector.h"

namespace brisq {

class Console;

/// The marks that hard, low shots leave on the cloth until the next rack.
class CChalkLines : public Sprite {
public:
    explicit CChalkLines(Console& console);

    /// Adds the mark of a strike, if it leaves one. `aim` and `ball` are in table units.
    void CreateChalkLine(const CVector& aim, const CVector& ball, const CVector& tip, double power);
    void ClearChalkLines() { RemoveChildren(); }
    /// Also clears the marks.
    void Resize();

private:
    void OnMouseDown(const Event& event);

    Console& m_console;
};

} // namespace brisq
