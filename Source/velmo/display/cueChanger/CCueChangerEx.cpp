#include "velmo/display/cueChanger/CCueChangerEx.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/cueChanger/CCueChangerStats.h"
#include "velmo/display/cueChanger/CCueItem.h"
#include "velmo/display/cueChanger/CCueSelect.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"

#include <fmt/format.h>

#include <cmath>

namespace brisq {

namespace {

constexpr uint32_t GOOD_NEWS = 0x77FF77, BAD_NEWS = 0xFFFFFF;
// The dark band at the foot, from this share of the height down, holds the selected cue's stats, this far (times
// gameScaleY) inside it.
constexpr double BAND_TOP = 0.7, BAND_MARGIN = 5;

bool IsCue(int idx) {
    return idx >= 0 && idx < MAX_CUES;
}

bool Owned(int idx) {
    return IsCue(idx) && server::Registry().PurchasedCue(0, idx);
}

CueLevels LevelsOf(int idx) {
    return CueLevels::Decode(server::Registry().GetCueDataLevelMyself(idx));
}

bool CanAfford(int price) {
    return price <= server::Registry().GetMyVCash();
}

} // namespace

CCueChangerEx::CCueChangerEx() {
    ShieldPointer();
}

std::string CCueChangerEx::GetCueName(int idx) {
    return std::string(IsCue(idx) ? CUES[idx].name : "Invalid CueIdx");
}

int CCueChangerEx::GetCuePrice(int idx) {
    return IsCue(idx) ? CUES[idx].price : 999999;
}

void CCueChangerEx::SetCueIndex(int idx) {
    cue_index = Owned(idx) ? idx : 0;
    const CueLevels levels = LevelsOf(cue_index);
    cuePowerMax = CueLevels::PowerMax(levels.power);
    cueErrorMultiplier = CueLevels::ErrorMultiplier(levels.accuracy);
    if (bCreated)
        ShowSelection(levels);

    if (Main::tableCtrl->MyShot()) {
        CPowerBar& powerBar = *game::TheConsole()->powerBar;
        powerBar.Init();
        powerBar.UpdatePower();
        powerBar.UpdatePowerBar();
    }
}

void CCueChangerEx::ShowSelection(const CueLevels& levels) {
    UpdateInfoMessage(GetCueName(cue_index) + " cue has been selected", 100, GOOD_NEWS);
    cueStats->Init(cue_index, levels);
    TurnOffCueSelects();
    // A selected cue on the other page leaves the title to the last cue outlined.
    if (cue_index / cuesPerPage != page)
        return;
    const int slot = cue_index % cuesPerPage;
    cue[slot]->ShowOwned(levels);
    Retire(cueSelectSpr[slot]);
    CreateCueSelectSpr(slot);
    cueStats->SetSelectCueTitle(cue_index);
}

void CCueChangerEx::Create() {
    if (std::exchange(bCreated, true))
        return;
    const double scale = Main::gameScaleY;
    m_area = {0, 0, Main::_tableWidth, Main::_screenHeight};
    // Drawn art starts on the whole pixel nearest its origin, while the table's tiles lie where they fall and cover
    // the pixels up to the one nearest their edge: the sheet ends there too, or the power bar's frame, on the table's
    // right edge, would show beside it.
    const double left = game::OffsetX();
    const double sheetWidth = std::floor(left + m_area.width + 0.5) - std::floor(left + 0.5);
    FillRoundRect(graphics, {0, 0, sheetWidth, m_area.height}, 20, 0x031D34);
    const double bandTop = BAND_TOP * m_area.height;
    FillRoundRect(graphics, {0, bandTop, sheetWidth, 0.3 * m_area.height}, 20, 0x000000, 0.7);

    const auto cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", [] { game::DestroyCueChangeExDialog(); });
    cross->SetScale(1.2 * scale);
    cross->MoveTo(m_area.width - cross->Width() - 10 * scale, 10 * scale);

    CreateTiles();
    const Rect lastPageButton = CreatePageButtons();
    infoMsgText = Add<Label>("", Font("Arial Bold", 20 * Main::gameScale), 0.05 * m_area.width, 35 * scale);
    cueStats = Add<CCueChangerStats>([this](CueStat stat, int price) { OnUpgradeClick(stat, price); });
    SetCueIndex(cue_index);
    cueStats->SetSelectCueTitle(cue_index);
    cueStats->MoveTo(lastPageButton.Right() + 15 * scale,
                     lastPageButton.Bottom() - cueStats->highlightCueTitle->Height());
    // The page buttons that the panel lines up with keep to the width's scale, the stats to the height's, so in a
    // window of another shape the stats would start above the band or end below the window.
    cueStats->KeepDetailsWithin(bandTop + BAND_MARGIN * scale - cueStats->y,
                                m_area.height - BAND_MARGIN * scale - cueStats->y);
    AddEventListener(Event::ENTER_FRAME, this, &CCueChangerEx::OnEnterFrame);
}

void CCueChangerEx::CreateTiles() {
    const double cueGapY = 0.52 * m_area.height / cuesPerPage;
    for (int slot = 0; slot < cuesPerPage; ++slot) {
        const int idx = CueAt(slot);
        const auto tile = cue[slot] = Add<CCueItem>(idx, [this, idx] { OnBuyClick(idx); });
        tile->MoveTo(10 * Main::gameScaleX, 90 * Main::gameScaleY + slot * cueGapY);
        if (Owned(idx))
            tile->ShowOwned(LevelsOf(idx));
        tile->AddEventListener(Event::MOUSE_DOWN, this, [this, idx] { OnCueMouseDown(idx); });
        tile->AddEventListener(Event::MOUSE_MOVE, this, [this, slot] { Highlight(slot); });
        tile->AddEventListener(Event::ROLL_OUT, this, &CCueChangerEx::TurnOffCueSelects);
    }
}

/// Returns where the last one lies.
Rect CCueChangerEx::CreatePageButtons() {
    const double scale = Main::gameScale;
    Rect area{0, 0.63 * m_area.height, 30 * scale, 30 * scale};
    for (int number = 0; number * cuesPerPage < MAX_CUES; ++number) {
        const bool shown = number == page;
        const auto button = Add<Sprite>();
        area.x = cue[0]->x + 40 * scale * number;
        FillRoundRect(button->graphics, area, 5 * scale, shown ? 0xAAFFBB : 0xFFFFFF, shown ? 0.5 : 0.1);
        CentreIn(*button->Add<Label>(std::to_string(number + 1), Font("Arial Bold", 24 * scale)), area);
        button->buttonMode = true;
        button->AddEventListener(Event::CLICK, this, [this, number] { ShowPage(number); });
    }
    return area;
}

void CCueChangerEx::Destroy() {
    RemoveEventListener(Event::ENTER_FRAME, this, &CCueChangerEx::OnEnterFrame);
    RemoveChildren();
    graphics.Clear();
    cue = {};
    cueSelectSpr = {};
    cueStats = nullptr;
    infoMsgText = nullptr;
    bCreated = false;
}

void CCueChangerEx::Resize() {
    Destroy();
    Create();
}

void CCueChangerEx::ShowPage(int newPage) {
    if (std::exchange(page, newPage) != newPage)
        Resize();
}

bool CCueChangerEx::Covers(double stageX, double stageY) const {
    const Point local = GlobalToLocal({stageX, stageY});
    return bCreated && m_area.Contains(local.x, local.y);
}

void CCueChangerEx::UpdateInfoMessage(std::string_view text, int frames, uint32_t color) {
    if (!bCreated)
        return;
    infoMsgTimer = frames;
    infoMsgText->SetText(text);
    infoMsgText->SetTextColor(color);
    infoMsgText->SetAlpha(0);
}

void CCueChangerEx::Highlight(int slot) {
    if (!bCreated)
        return;
    common::SetMouseIsDown(false);
    // A cue whose outline is still there, or still fading, leaves the title to the last cue outlined.
    if (CreateCueSelectSpr(slot))
        cueStats->SetSelectCueTitle(CueAt(slot));
}

bool CCueChangerEx::CreateCueSelectSpr(int slot) {
    if (cueSelectSpr[slot])
        return false;
    const CCueItem& tile = *cue[slot];
    const Rect bounds = tile.LocalBounds();
    // Sized by the width's scale around the tile, placed by the height's and raised by it.
    const double marginX = 5 * Main::gameScale, marginY = 4 * Main::gameScale;
    const Rect area{tile.x + bounds.x - 5 * Main::gameScaleY, tile.y + bounds.y - marginY - 4 * Main::gameScaleY,
                    bounds.width + 2 * marginX, bounds.height + 2 * marginY};
    cueSelectSpr[slot] = Add<CCueSelect>(area, CueAt(slot) == cue_index ? 0xFFFFFF : 0x61DFFF);
    return true;
}

void CCueChangerEx::TurnOffCueSelects() {
    for (int slot = 0; slot < cuesPerPage; ++slot)
        if (cueSelectSpr[slot] && CueAt(slot) != cue_index)
            cueSelectSpr[slot]->FadeOut();
}

void CCueChangerEx::OnCueMouseDown(int idx) {
    if (idx == cue_index || !Owned(idx))
        return;
    SetCueIndex(idx);
    server::Send().SendServerChangeCue(idx, 0);
}

void CCueChangerEx::OnBuyClick(int idx) {
    if (Owned(idx))
        return;
    const int price = GetCuePrice(idx);
    if (CanAfford(price))
        server::Send().SendServerChangeCue(idx, price);
    else
        UpdateInfoMessage(
            fmt::format("{} vCash is required to purchase {} cue", common::VCashFormat(price), GetCueName(idx)), 240,
            BAD_NEWS);
}

void CCueChangerEx::OnUpgradeClick(CueStat stat, int price) {
    if (CanAfford(price))
        server::Send().SendServerChangeCue(cue_index, price, stat);
    else
        UpdateInfoMessage("Sorry, you don't have enough vCash for this Upgrade", 180, BAD_NEWS);
}

void CCueChangerEx::OnEnterFrame() {
    for (auto& outline : cueSelectSpr) {
        if (!outline)
            continue;
        outline->Process();
        if (outline->Alpha() == 0)
            Retire(outline);
    }
    infoMsgText->SetAlpha(infoMsgText->Alpha() + (infoMsgTimer > 0 ? 0.1 : -0.05));
    if (infoMsgTimer > 0)
        --infoMsgTimer;
}

} // namespace brisq
