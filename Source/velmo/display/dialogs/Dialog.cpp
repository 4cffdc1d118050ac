#include "velmo/display/dialogs/Dialog.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

#include <cmath>
#include <utility>

namespace brisq {

Dialog::Dialog(double width, double height, double scale, double alpha) : m_width(width), m_scale(scale) {
    DrawBacking(width * scale, height * scale, alpha);
    ShieldPointer();
}

std::shared_ptr<Label> Dialog::AddCaption(std::string_view text, double size, double top) {
    constexpr double MARGIN = 8;
    TextFormat format{
        .font = "Arial Bold", .size = std::trunc(size * m_scale), .color = 0xFFFFFF, .align = TextFormat::CENTER};
    auto label = Add<Label>(text, format, 0, top * m_scale);

    if (const double room = (m_width - 2 * MARGIN) * m_scale; label->Width() > room) {
        format.size = std::trunc(format.size * room / label->Width());
        label->SetTextFormat(format);
    }
    label->CentreOn(m_width * m_scale / 2);
    return label;
}

std::shared_ptr<CButton> Dialog::AddButton(std::string_view label, const Rect& place, double fontSize, Action action) {
    auto button = Add<CButton>(label, place.width * m_scale, place.height * m_scale, std::trunc(fontSize * m_scale));
    button->MoveTo(place.x * m_scale, place.y * m_scale);
    button->buttonMode = true;
    button->AddEventListener(Event::CLICK, this, std::move(action));
    return button;
}

void Dialog::AddYesNo(double top, Action yes, Action no) {
    constexpr double WIDTH = 90, HEIGHT = 50, GAP = 40, FONT_SIZE = 28;
    AddButton("Yes", {m_width / 2 - GAP - WIDTH, top, WIDTH, HEIGHT}, FONT_SIZE, std::move(yes));
    AddButton("No", {m_width / 2 + GAP, top, WIDTH, HEIGHT}, FONT_SIZE, std::move(no));
}

void Dialog::ReportPointer() {
    AddEventListener(Event::MOUSE_OVER, this, [this] { SetPointerOver(true); });
    AddEventListener(Event::MOUSE_OUT, this, [this] { SetPointerOver(false); });
    AddEventListener(Event::REMOVED_FROM_STAGE, this, [this] { SetPointerOver(false); });
}

void Dialog::SetPointerOver(bool over) {
    if (std::exchange(m_pointerOver, over) || over)
        common::SetMouseOverDialog(over);
}

void Dialog::PutOpponentInPlay(bool putBack) {
    const Console& console = *game::TheConsole();
    const int tableIdx = common::MyTableIdx();
    if (tableIdx != -1)
        server::Send().SendServerPlayerTurn(tableIdx, !Main::tableCtrl->GetTurn(tableIdx),
                                            putBack ? console.bBallInHandPrev : console.bBallInHand, putBack);
}

void Dialog::PlayOn() {
    const int tableIdx = common::MyTableIdx();
    if (tableIdx != -1)
        server::Send().SendServerPlayerTurn(tableIdx, Main::tableCtrl->GetTurn(tableIdx),
                                            game::TheConsole()->bBallInHand, false);
}

} // namespace brisq
