#pragma once

#include "velmo/display/widgets/Panel.h"

#include <functional>
#include <string_view>

namespace brisq {

class CButton;
class Label;

/// Base of the small pop-ups that put a question: centred white lines and buttons on the common backing.
/// A press on one never reaches the table or the list beneath it.
class Dialog : public Panel {
protected:
    using Action = std::function<void()>;

    /// Every length and text size given to a dialog is multiplied by `scale`.
    Dialog(double width, double height, double scale, double alpha = 0.75);

    /// The text shrinks when it would not fit between the panel's edges.
    std::shared_ptr<Label> AddCaption(std::string_view text, double size, double top);
    /// `place` is measured from the panel's top-left corner.
    std::shared_ptr<CButton> AddButton(std::string_view label, const Rect& place, double fontSize, Action action);
    /// The large pair, either side of the centre line.
    void AddYesNo(double top, Action yes, Action no);
    /// Keeps common::MouseOverDialog() true while the pointer is over the dialog, and no longer than it is shown.
    void ReportPointer();

    /// The answer that the dialogs about fouls share: hands the turn back, with `putBack` from the position before.
    static void PutOpponentInPlay(bool putBack = false);
    /// The other answer: the player keeps the turn. It is told all the same, since every clock at the table waits
    /// for the answer.
    static void PlayOn();

private:
    void SetPointerOver(bool over);

    double m_width, m_scale;
    bool m_pointerOver = false;
};

} // namespace brisq
