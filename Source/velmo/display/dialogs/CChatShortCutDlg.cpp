#include "velmo/display/dialogs/CChatShortCutDlg.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/general/Common.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <utility>

namespace brisq {
namespace {

constexpr double BUTTON_HEIGHT = 20, BUTTON_GAP = 2, ROW_PITCH = 24;

} // namespace

CChatShortCutDlg::ShortCut::ShortCut(const std::string& label, std::string text)
    : button(label, 7 * utf8::Length(label) + 10, BUTTON_HEIGHT, ToInt(12 * Main::gameScale)), line(std::move(text)) {
    button.Show(false);
}

void CChatShortCutDlg::Create(const std::string& label, std::string text) {
    _buttons.emplace_back(label, std::move(text));
}

void CChatShortCutDlg::ShowButtons(int left, int top, int maxWidth) {
    if (std::exchange(_bShowButtons, true))
        return;
    visible = true;

    Point next{static_cast<double>(left), static_cast<double>(top)};
    for (ShortCut& shortCut : _buttons) {
        shortCut.button.Show(true);
        shortCut.button.SetPosition(next.x, next.y);
        next.x += shortCut.button.width + BUTTON_GAP;
        if (next.x > maxWidth)
            next = {static_cast<double>(left), next.y + ROW_PITCH};
    }
}

void CChatShortCutDlg::HideButtons() {
    if (!std::exchange(_bShowButtons, false))
        return;
    visible = false;
    for (ShortCut& shortCut : _buttons)
        shortCut.button.Show(false);
}

void CChatShortCutDlg::OnClick(const Event& event) {
    for (ShortCut& shortCut : _buttons) {
        if (shortCut.button.MouseDown(event.stageX, event.stageY)) {
            shortCut.button.MouseUp();
            server::Send().SendServerMsgRoom(shortCut.line, 0, common::ColorPicker()->hexColor);
        }
    }
}

} // namespace brisq
