#include "velmo/display/dialogs/CFoulMissDlg.h"

#include "Main.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/general/CCommonCtrl.h"

namespace brisq {

CFoulMissDlg::CFoulMissDlg() : Dialog(350, 160, Main::gameScaleBaseY) {
    const auto close = [] { Main::commonCtrl->DestroyFoulMissDlg(); };
    const double width = Width();

    AddCaption("Opponent has Fouled!", 20, 6);
    auto cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", close);
    cross->MoveTo(width - cross->Width() - 2, 2);

    AddButton("Put opponent in Play", {50, 62, 250, 35}, 17, [close] {
        close();
        PutOpponentInPlay();
    });
    AddButton("Miss Rule", {85, 117, 180, 35}, 17, [close] {
        close();
        PutOpponentInPlay(true);
    });
}

} // namespace brisq
