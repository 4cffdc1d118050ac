#include "velmo/display/bet/CBet.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/widgets/CNewFeature.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace brisq {
namespace {

constexpr int ICON_LAYER = 4, AMOUNT_LAYER = 5, STATUS_LAYER = 7;
constexpr int STATUS_FRAMES = 120;
constexpr double ICON_HEIGHT = 38;
constexpr double BUTTON_WIDTH = 70;
constexpr int BUTTON_FONT_SIZE = 14;
constexpr double BADGE_SCALE = 0.75;

struct CoinIcon {
    int leastBet;
    const char* image;
    double width;
};

constexpr CoinIcon COIN_ICONS[] = {
    {50000, "icon_coins_f.png", 89}, {20000, "icon_coins_e.png", 95}, {5000, "icon_coins_d.png", 81},
    {1000, "icon_coins_c.png", 81},  {100, "icon_coins_b.png", 80},   {INT_MIN, "icon_coins_a.png", 53},
};

Users& AllUsers() {
    return server::Registry();
}

bool IsShown(int tableIdx) {
    return tableIdx != -1 && tableIdx == common::MyTableIdx();
}

} // namespace

CBet::CBet(int accessLevel) : access_level(accessLevel) {}

CBet::~CBet() = default;

void CBet::UpdateBet(int tableIdx, int bet) {
    UpdateTableDetailsBets(tableIdx, bet);
    if (IsShown(tableIdx))
        Init();
}

void CBet::UpdateTableDetailsBets(int tableIdx, int bet) {
    Main::tableCtrl->SetBet(tableIdx, bet);
    if (!IsShown(tableIdx))
        return;
    betAgreed = bet;
    Draw();
}

void CBet::ResetBet(int bet) {
    betAgreed = bet;
    Init();
}

void CBet::Draw() {
    const double gap = 5 * Main::gameScaleY;
    const double left = game::OffsetX() + 110 * Main::gameScaleY;

    const CoinIcon& coins =
        *std::ranges::find_if(COIN_ICONS, [this](const CoinIcon& icon) { return betAgreed >= icon.leastBet; });
    CRenderSprite& icon = tableBet_spr.emplace(coins.image, coins.width, ICON_HEIGHT, ICON_LAYER);
    CRenderText& amount =
        betAgreedText.emplace("$" + CentsText(betAgreed), 0, 0, 1, 1, AMOUNT_LAYER, ALIGN_CENTER, FONT_SET_SMALL);
    // The button stands right of the amount, so that a large amount would push it over SHOP: then the coins and the
    // amount are drawn as much smaller as the button needs.
    const double room = game::ButtonRowLeft() - BUTTON_WIDTH - gap - left;
    const double scale =
        std::clamp(room / (coins.width / 2 + amount.tw), 0.0, Main::_tableWidth <= Main::narrowTableWidth ? 0.75 : 1.0);

    icon.AddToRender();
    icon.SetScale(scale, scale);
    icon.SetPosition(left, game::OffsetY() + game::BetDlg()->y);
    amount.AddToRender();
    amount.SetScaleEx(scale);
    amount.SetPosition(icon.x + icon.width / 2, icon.y + (icon.height - amount.th) / 2);

    _betButton.emplace("BET", BUTTON_WIDTH, game::ButtonRowHeight(), BUTTON_FONT_SIZE);
    _betButton->SetPosition(amount.x + amount.tw + gap, 0);
    PlaceBadge();
}

void CBet::Resize() {
    if (_betButton && !common::InLobby())
        Draw();
}

void CBet::DestroyRender() {
    RemoveEventListeners();
    _betButton.reset();
    tableBet_spr.reset();
    betAgreedText.reset();
    _betStatusInfo.Destroy();
    _betStatusInfoSub.Destroy();
}

void CBet::ProposeBet(int tableIdx, int bet, int seatIdx) {
    if (!bets::Covers(AllUsers().GetMyVCash(), bet))
        server::Send().SendServerBet(wire::BetNotice::DECLINED);
    else if (const auto proposer = Main::tableCtrl->GetPlayer(tableIdx, seatIdx))
        common::CreateProposeBetDlg(*proposer, bet);
}

void CBet::UpdateStatusInfo(std::string text) {
    if (betAgreedText)
        ShowStatus(_betStatusInfo, std::move(text), betAgreedText->y + betAgreedText->th);
}

void CBet::UpdateStatusInfoSub(std::string text) {
    if (betAgreedText)
        ShowStatus(_betStatusInfoSub, std::move(text), 35 * Main::gameScaleY);
}

void CBet::ShowOutcome(std::string text) {
    UpdateStatusInfo(std::move(text));
    UpdateStatusInfoSub("");
}

void CBet::ShowStatus(FontEngineEx& line, std::string text, double top) {
    line.Create(std::move(text), betAgreedText->x + betAgreedText->tw / 2, top, STATUS_LAYER, ALIGN_CENTER,
                STATUS_FRAMES);
}

void CBet::Process() {
    _betStatusInfo.Process();
    _betStatusInfoSub.Process();
}

void CBet::MouseDown(double x, double y) {
    if (_betButton && _betButton->MouseDown(x, y))
        BetButtonClick();
}

void CBet::MouseMove(double x, double y) {
    if (_betButton)
        _betButton->MouseMove(x, y);
}

void CBet::BetButtonClick() {
    if (!AllUsers().HasAccess(0, access_level)) {
        ChatLine(fmt::format("You must be level {} to access this feature!", access_level), "11991",
                 {.fontType = CHARMAP_SYSTEM});
        return;
    }
    game::BetDlg()->CreateBetSetDlg();
    if (newFeature) {
        newFeature.reset();
        AllUsers().UpdateFeature(CNewFeature::NEW_FEATURE_BET, false);
        server::Send().SendServerNewFeaturesData();
    }
}

void CBet::Init() {
    if (!common::InLobby())
        SetStatus(AllUsers().Me().seatIdx != -1);
}

void CBet::AddEventListeners() {
    const Users& users = AllUsers();
    if (newFeature || !_betButton || users.Me().seatIdx == -1 || !users.HasAccess(0, access_level) ||
        !users.NewFeature(CNewFeature::NEW_FEATURE_BET))
        return;
    newFeature = std::make_unique<CNewFeature>();
    PlaceBadge();
}

void CBet::RemoveEventListeners() {
    newFeature.reset();
}

void CBet::PlaceBadge() {
    if (!newFeature)
        return;
    CBetCtrl& panel = *game::BetDlg();
    // Where a large amount reaches past that place, the badge stands right of it rather than hide its last figures.
    const double place = 120 * Main::gameScaleY + _betButton->width - 0.8 * CNewFeature::width;
    panel.x = std::max(place, betAgreedText->Bounds().Right());
    newFeature->scaleX = newFeature->scaleY = BADGE_SCALE;
    newFeature->x = panel.x;
    newFeature->y = panel.y + _betButton->y + 2 * Main::gameScale;
    newFeature->Invalidate();
}

} // namespace brisq
