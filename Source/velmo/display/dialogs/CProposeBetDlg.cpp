#include "velmo/display/dialogs/CProposeBetDlg.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <utility>

namespace brisq {
namespace {

constexpr int MAX_NAME_LENGTH = 16;

void Answer(const std::function<void()>& close, int bet) {
    close();
    server::Send().SendServerBet(bet);
}

} // namespace

CProposeBetDlg::CProposeBetDlg(std::string_view name, int bet, std::function<void()> close)
    : Dialog(350, 180, Main::gameScaleBaseY) {
    const std::string shownName =
        utf8::Left(name, MAX_NAME_LENGTH) + (utf8::Length(name) > MAX_NAME_LENGTH ? ".." : "");
    AddCaption(shownName + " bets $" + CentsText(bet), 20, 18);
    AddCaption("Do you Accept?", 24, 72);
    AddButton("Yes", {212.5, 108, 100, 50}, 32, [close, bet] { Answer(close, bet); });
    AddButton("No", {37.5, 108, 100, 50}, 32, [close = std::move(close)] { Answer(close, wire::BetNotice::DECLINED); });
}

} // namespace brisq
