#include "velmo/display/dialogs/CFoulMissDlg.h"

#include "Main.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"

#include <utility>

namespace brisq {

CFoulMissDlg::CFoulMissDlg(std::function<void()> close) : Dialog(350, 160, Main::gameScaleBaseY) {
    const double width = Width();

    const auto caption = AddCaption("Opponent has Fouled!", 20, 6);
    auto cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", [close] {
        close();
        PlayOn();
    });
    cross->MoveTo(width - cross->Width() - 2, 2);

    // The buttons stand 30 under the caption and 20 apart, at the dialog's scale.
    constexpr double HEIGHT = 35, UNDER_CAPTION = 30, APART = 20;
    const double first = (caption->y + caption->Height()) / Main::gameScaleBaseY + UNDER_CAPTION;
    AddButton("Put opponent in Play", {50, first, 250, HEIGHT}, 17, [close] {
        close();
        PutOpponentInPlay();
    });
    AddButton("Miss Rule", {85, first + HEIGHT + APART, 180, HEIGHT}, 17, [close = std::move(close)] {
        close();
        PutOpponentInPlay(true);
    });
}

} // namespace brisq
