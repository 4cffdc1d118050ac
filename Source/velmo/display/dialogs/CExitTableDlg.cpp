#include "velmo/display/dialogs/CExitTableDlg.h"

#include "Main.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

#include <utility>

namespace brisq {
namespace {

constexpr double WIDTH = 350, HEIGHT = 160, ALPHA = 0.8;
constexpr double TITLE_SIZE = 20, TITLE_TOP = 0.1 * HEIGHT;

const char* Question() {
    return Main::tableCtrl->GameStarted(common::MyTableIdx()) ? "Concede and Exit Table" : "Exit Table";
}

} // namespace

CExitTableDlg::CExitTableDlg(std::function<void()> close)
    : Dialog(WIDTH, HEIGHT, Main::gameScaleBaseY, ALPHA), m_title(Question()) {
    AddCaption(m_title, TITLE_SIZE, TITLE_TOP);
    auto leave = [close] {
        close();
        game::OnTableExitPressed();
    };
    AddYesNo(HEIGHT / 2, std::move(leave), std::move(close));
}

} // namespace brisq
