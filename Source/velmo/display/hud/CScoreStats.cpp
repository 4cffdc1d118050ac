#include "velmo/display/hud/CScoreStats.h"

#include "Main.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"

#include <fmt/format.h>

namespace brisq {

namespace {

constexpr int LAYER = 7;

/// Where one player's texts stand, as shares of the table's width.
struct Columns {
    double breakLeft, scoreRight, racksRight, raceToRight;
};
constexpr Columns COLUMNS_1P = {0.351, 0.425, 0.448, 0.471}, COLUMNS_2P = {0.572, 0.642, 0.541, 0.565};

CRenderText Zero(FontSet font) {
    return {"0", 0, 0, 1, 1, LAYER, ALIGN_LEFT, font};
}

void ShowIf(bool shown, CRenderText& text, std::string string) {
    if (shown) {
        text.UpdateText(std::move(string));
        text.AddToRender();
    } else {
        text.RemoveFromRender();
    }
}

void Update(CScoreStats::Side& side, int score, int currentBreak, int snookersRequired, bool onTurn) {
    side.score.UpdateText(std::to_string(score));
    ShowIf(onTurn, side.currentBreak, fmt::format("({})", currentBreak));
    ShowIf(snookersRequired > 0, side.snookersReq, fmt::format("-{}", snookersRequired));
}

void LayOut(CScoreStats::Side& side, const Columns& columns) {
    const double s = Main::gameScaleY;
    const double top = game::OffsetY() + Main::_tableHeight - 22 * s;
    const auto at = [](double share) { return game::OffsetX() + share * Main::_tableWidth; };

    side.currentBreak.SetScaleEx(0.6 * s);
    side.currentBreak.SetPosition(at(columns.breakLeft), top - 4 * s);
    side.snookersReq.SetScaleEx(0.4 * s);
    side.snookersReq.SetPosition(at(columns.breakLeft) + 2 * s, top + 11 * s);
    side.score.SetScaleEx(0.9 * s);
    side.score.SetPosition(at(columns.scoreRight) - side.score.tw, top - 3);
    side.racks.SetScale(0.7 * s, 0.8 * s);
    side.racks.SetPosition(at(columns.racksRight) - side.racks.tw, top);
    side.raceTo.SetScaleEx(0.6 * s);
    side.raceTo.SetPosition(at(columns.raceToRight) - side.raceTo.tw, top - 3 * s);
}

} // namespace

CScoreStats::Side::Side()
    : score(Zero(FONT_SET_MEDIUM)), currentBreak(Zero(FONT_SET_DIGITS)), snookersReq(Zero(FONT_SET_DIGITS)),
      racks(Zero(FONT_SET_SMALL)), raceTo(Zero(FONT_SET_SMALL)) {
    for (CRenderText* text : {&score, &currentBreak, &racks, &raceTo})
        text->AddToRender();
}

void CScoreStats::UpdateScores(int score1P, int break1P, int score2P, int break2P, bool turn1P) {
    if (const CTable* table = Main::tableCtrl->ShownTable()) {
        player1.racks.UpdateText(std::to_string(table->racksP1));
        player2.racks.UpdateText(std::to_string(table->racksP2));
        for (Side* side : {&player1, &player2})
            side->raceTo.UpdateText(fmt::format("({})", table->raceTo));
    }
    const RulesSnooker& rules = *Main::tableCtrl->rulesCtrl->rules;
    Update(player1, score1P, break1P, rules.m_snookersReq1P, turn1P);
    Update(player2, score2P, break2P, rules.m_snookersReq2P, !turn1P);
    Resize();
}

void CScoreStats::Resize() {
    LayOut(player1, COLUMNS_1P);
    LayOut(player2, COLUMNS_2P);
}

} // namespace brisq
