#include "velmo/display/dialogs/CFoulDlg.h"

#include "Main.h"

#include <utility>

namespace brisq {

CFoulDlg::CFoulDlg(std::function<void()> close) : Dialog(300, 120, Main::gameScaleBaseY) {
    AddCaption("Put Opponent In Play?", 20, 6);
    AddButton("Yes", {80, 85, 60, 30}, 20, [close] {
        close();
        PutOpponentInPlay();
    });
    AddButton("No", {160, 85, 60, 30}, 20, [close = std::move(close)] {
        close();
        PlayOn();
    });
}

} // namespace brisq
