// The common controller's pop-ups: where each one goes, and what closing it does.

#include "velmo/general/CCommonCtrl.h"

#include "Main.h"
#include "velmo/comms/CDisconnectCtrl.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/adverts/CRakeItIn.h"
#include "velmo/display/adverts/ChallengeLeaderBaord.h"
#include "velmo/display/adverts/InviteBonus.h"
#include "velmo/display/adverts/ProvisRankings.h"
#include "velmo/display/adverts/Rankings.h"
#include "velmo/display/awards/Award.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/bet/CBetAward.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/cTabExt/CCommunityTab.h"
#include "velmo/display/dialogs/CExitTableDlg.h"
#include "velmo/display/dialogs/CFoulDlg.h"
#include "velmo/display/dialogs/CFoulMissDlg.h"
#include "velmo/display/dialogs/CJoinTableDlg.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/dialogs/CPromoDlg.h"
#include "velmo/display/dialogs/CProposeBetDlg.h"
#include "velmo/display/gateway/CGatewayLayer.h"
#include "velmo/display/gateway/CGatewayListTab.h"
#include "velmo/display/hud/CGameButtons.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/playerList/CPlayerListObj.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/display/widgets/Panel.h"
#include "velmo/general/CTable.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Game.h"
#include "velmo/general/Lobby.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace brisq {

namespace {

constexpr double TAB_WIDTH = 150, TAB_HEIGHT = 25, TAB_PITCH = 160;
constexpr double INVITE_PITCH = 40;
constexpr int MAX_INVITES = 16; ///< Any further one would hang off the bottom of the window.

/// Replaces the pop-up in `member` with a new one on top of the content layer.
template <class PopUp, class... Args>
PopUp& Open(std::shared_ptr<PopUp>& member, Args&&... args) {
    Retire(member);
    member = std::make_shared<PopUp>(std::forward<Args>(args)...);
    Main::commonCtrl->popUps.Raise(member);
    return *member;
}

/// For engine-drawn parts, whose tiles must go at once although the object has to outlast the current event.
template <class SmartPointer>
void DestroyAndRetire(SmartPointer& member) {
    if (member)
        member->Destroy();
    Retire(member);
}

/// Invitations stack 40 pixels apart on panels 160 high, and the words of one would show through the next: one that
/// lies over another is opaque.
void ShadeInvitations(const std::vector<std::shared_ptr<CNoticeDlg>>& invites) {
    const auto depth = [](const std::shared_ptr<CNoticeDlg>& invite) {
        return invite && invite->Parent() ? Main::_contentLayer->GetChildIndex(invite.get()) : -1;
    };
    int lowest = -1;
    for (const auto& invite : invites)
        if (const int index = depth(invite); index >= 0 && (lowest < 0 || index < lowest))
            lowest = index;
    for (const auto& invite : invites)
        if (depth(invite) >= 0)
            invite->CoverWholly(depth(invite) > lowest);
}

double CentredX(const DisplayObject& popUp, double areaWidth) {
    return (areaWidth - popUp.Width()) / 2;
}

double CentredY(const DisplayObject& popUp, double areaHeight) {
    return (areaHeight - popUp.Height()) / 2;
}

void CentreOnScreen(DisplayObject& popUp) {
    popUp.MoveTo(CentredX(popUp, Main::_screenWidth), CentredY(popUp, Main::_screenHeight));
}

/// Where a pop-up on the content layer stands on the stage.
Rect Area(const DisplayObject& popUp) {
    return {popUp.x, popUp.y, popUp.Width(), popUp.Height()};
}

/// Moves a pop-up sideways when `shown`, the part of it that is seen, would hide the table's game buttons: to their
/// left where it fits, else to their right. A window too narrow for either gets it against its nearer edge, where it
/// hides the least of them.
void KeepOffGameButtons(DisplayObject& popUp, const Rect& shown) {
    const auto& buttons = game::TheConsole()->gameButtons;
    if (Main::commonCtrl->InLobby() || !buttons)
        return;
    const Rect stack = buttons->StackBounds();
    if (!shown.Intersects(stack))
        return;
    const double gap = 10 * Main::gameScaleY, widest = Main::_screenWidth - shown.width;
    double x = stack.x - gap - shown.width;
    if (x < 0) {
        const double right = stack.Right() + gap;
        const bool leftOfCentre = shown.x + shown.width / 2 < stack.x + stack.width / 2;
        x = right <= widest ? right : leftOfCentre ? 0 : std::max(widest, 0.0);
    }
    popUp.x += x - shown.x;
}

void PlaceFoulDialog(Panel& dialog) {
    dialog.MoveTo(CentredX(dialog, Main::_screenWidth), CentredY(dialog, Main::_tableHeight) + 100 * Main::gameScaleY);
    CCommonCtrl::KeepInWindow(dialog);
}

void PlaceExitDialog(Panel& dialog) {
    dialog.MoveTo(CentredX(dialog, Main::_screenWidth), CentredY(dialog, Main::_tableHeight));
}

/// Both tabs', whose width stays as it is. They stand on the header, which grows with the window's width: in a
/// window narrow for its height, the vertical scale would give them a third of its height and leave the tournament
/// box above them a sliver.
double TabHeight() {
    return TAB_HEIGHT * lobby_ctrl::HeaderScale();
}

/// On the header's lower edge.
double TabTop(const LobbyTab& tab) {
    return lobby_ctrl::HeaderHeight() - tab.m_height;
}

void PlaceTab(LobbyTab& tab, double left) {
    tab.x = left;
    tab.y = TabTop(tab);
    tab.Invalidiate();
}

} // namespace

void CCommonCtrl::ProcessPopUps(bool wholeSecond) {
    popUps.Update();
    if (inviteBonusDlg)
        inviteBonusDlg->Process();
    if (betAward)
        betAward->Process();
    if (rakeitinDlg)
        rakeitinDlg->Process();
    if (awardDlg && !awardDlg->Process())
        DestroyAward();
    // A table's buttons come and go, and move with the window, under pop-ups that wait for the player.
    if (proposeBetDlg)
        KeepOffGameButtons(*proposeBetDlg, Area(*proposeBetDlg));
    if (!wholeSecond)
        return;
    awardCtrl->Process();
    if (InLobby() && provisionalRankingsDlg)
        provisionalRankingsDlg->ProcessSecond();
    if (!InLobby() && challengeLeaderBoardDlg)
        challengeLeaderBoardDlg->ProcessSecond();
}

void CCommonCtrl::PlaceLobbyTabs() {
    if (communityTab && communityTab->m_height != TabHeight())
        CreateCommunityTab();
    if (gatewayListTab && gatewayListTab->m_height != TabHeight())
        CreateGatewayListTab();
    if (communityTab)
        PlaceTab(*communityTab, 0);
    if (gatewayListTab)
        PlaceTab(*gatewayListTab, TAB_PITCH);
}

Rect CCommonCtrl::LobbyTabsArea() const {
    Rect area;
    for (const Rect& tab : LobbyTabAreas())
        area = area.Union(tab);
    return area;
}

std::vector<Rect> CCommonCtrl::LobbyTabAreas() const {
    std::vector<Rect> areas;
    for (const LobbyTab* tab : std::initializer_list<const LobbyTab*>{communityTab.get(), gatewayListTab.get()})
        if (tab)
            areas.push_back({tab->x, TabTop(*tab), tab->Width(), tab->m_height});
    return areas;
}

void CCommonCtrl::KeepInWindow(Panel& popUp) {
    // A place or a scale that an owner or a drag has set since the last fit is the pop-up's own from now on.
    if (const auto& fit = popUp.windowFit) {
        if (popUp.x == fit->fitted.x && popUp.y == fit->fitted.y)
            popUp.MoveTo(fit->own.x, fit->own.y);
        if (popUp.scaleX == fit->fitted.scaleX && popUp.scaleY == fit->fitted.scaleY) {
            popUp.scaleX = fit->own.scaleX;
            popUp.scaleY = fit->own.scaleY;
        }
    }
    // Where the owner's rule puts it in this window, until the player moves it.
    if (popUp.placeInWindow && !popUp.dragged)
        popUp.placeInWindow(popUp);
    const Panel::Placement own{popUp.x, popUp.y, popUp.scaleX, popUp.scaleY};
    KeepInsideWindow(popUp);
    popUp.windowFit = {own, {popUp.x, popUp.y, popUp.scaleX, popUp.scaleY}};
}

void CCommonCtrl::ReopenPopUps() {
    std::vector<std::shared_ptr<Panel>> laidOut;
    for (const auto& child : Main::_contentLayer->Children())
        if (auto panel = std::dynamic_pointer_cast<Panel>(child);
            panel && panel->visible && panel->reopen &&
            (panel->madeOnStage.x != Main::_screenWidth || panel->madeOnStage.y != Main::_screenHeight))
            laidOut.push_back(std::move(panel));
    // Each is made from its old self, which the list keeps alive, so that one made earlier cannot take another's state.
    for (const auto& old : laidOut) {
        const auto reopen = old->reopen; // Opening retires the old one.
        Panel* popUp = reopen(*old);
        if (popUp && old->dragged) {
            popUp->MoveTo(old->x, old->y);
            popUp->dragged = true;
        }
    }
}

void CCommonCtrl::KeepPopUpsInWindow() const {
    for (const auto& child : Main::_contentLayer->Children())
        if (auto* dialog = dynamic_cast<Panel*>(child.get()); dialog && dialog->visible && child != mDisconnectCtrl)
            KeepInWindow(*dialog);
}

std::vector<Reason> CCommonCtrl::AtTable(std::vector<Reason> more) {
    more.push_back({Reason::Kind::TABLE});
    more.push_back({Reason::Kind::CONNECTION});
    return more;
}

std::vector<Reason> CCommonCtrl::Players() {
    const int seat = server::Registry().Me().seatIdx;
    const CTable* table = Main::tableCtrl ? Main::tableCtrl->ShownTable() : nullptr;
    if (!table || (seat != 0 && seat != 1))
        return {};
    std::vector<Reason> players;
    for (const int seatIdx : {0, 1})
        if (const auto uid = table->SeatUid(seatIdx))
            players.push_back({Reason::Kind::PLAYER, *uid});
    return players;
}

void CCommonCtrl::PlaceTableDialogs() {
    if (foulDlg)
        PlaceFoulDialog(*foulDlg);
    if (foulMissDlg)
        PlaceFoulDialog(*foulMissDlg);
    if (betAward)
        betAward->FollowCourse();
}

void CCommonCtrl::CreateAward(int type, int amount, const std::string& message, int awardId) {
    Award& chest = Open(awardDlg, 500, 400, type, amount, message, awardId);
    // Chests open only in the lobby, where no game buttons lie under them.
    chest.placeInWindow = [](Panel& popUp) {
        popUp.MoveTo(Main::_screenWidth / 2 - 250, Main::_screenHeight / 2 - 250);
    };
    chest.placeInWindow(chest);
}

void CCommonCtrl::DestroyAward() {
    Retire(awardDlg);
}

void CCommonCtrl::UpdateMyTableIdx(int idx) {
    myTableIdx = idx;
    if (InLobby() || !awardDlg || awardDlg->Pressed())
        return;
    awardDlg->PutBack(*awardCtrl);
    DestroyAward();
}

void CCommonCtrl::CreateBetAward(int amount, double x, double y, double endX, double endY) {
    DestroyBetAward();
    Open(betAward, [this] { DestroyBetAward(); }).Create(amount, x, y, endX, endY);
    CPlayerList::PlayCoinsSFX();
}

void CCommonCtrl::DestroyBetAward() {
    DestroyAndRetire(betAward);
}

void CCommonCtrl::CreateChallengeLeaderBoard() {
    constexpr int WIDTH = 600, HEIGHT = 730;
    ChallengeLeaderBaord& board =
        Open(challengeLeaderBoardDlg, WIDTH, HEIGHT, [this] { DestroyChallengeLeaderBoard(); });
    board.placeInWindow = [](Panel& popUp) {
        popUp.SetScale(std::min(1.0, Main::_screenHeight / HEIGHT)); // Or a low window would cut off its cross.
        CentreOnScreen(popUp);
    };
    KeepInWindow(board);
}

void CCommonCtrl::DestroyChallengeLeaderBoard() {
    Retire(challengeLeaderBoardDlg);
}

void CCommonCtrl::ChallengeLoaderBoardUpdateProfileImage(const std::optional<std::string>& uid,
                                                         const std::optional<std::string>& url) {
    if (challengeLeaderBoardDlg)
        challengeLeaderBoardDlg->UpdateProfileImage(uid, url);
}

void CCommonCtrl::CreateCommunityTab() {
    DestroyCommunityTab();
    communityTab = std::make_unique<CCommunityTab>(TAB_WIDTH, TabHeight(), Main::settings.communityPage);
    PlaceLobbyTabs();
}

void CCommonCtrl::DestroyCommunityTab() {
    DestroyAndRetire(communityTab);
}

void CCommonCtrl::CreateGatewayListTab() {
    DestroyGatewayListTab();
    gatewayListTab = std::make_unique<CGatewayListTab>(TAB_WIDTH, TabHeight());
    PlaceLobbyTabs();
}

void CCommonCtrl::DestroyGatewayListTab() {
    DestroyAndRetire(gatewayListTab);
}

void CCommonCtrl::CreateGatewayLayer(bool bForce) {
    CGatewayLayer& layer = Open(gatewaylayer, bForce, [this] { DestroyGatewayLayer(); });
    layer.reopen = [this, bForce](Panel&) -> Panel* {
        CreateGatewayLayer(bForce);
        return gatewaylayer.get();
    };
    KeepInWindow(layer);
}

void CCommonCtrl::DestroyGatewayLayer() {
    Retire(gatewaylayer);
}

void CCommonCtrl::DestroyForcedGatewayLayer() {
    if (gatewaylayer && gatewaylayer->m_bForce)
        DestroyGatewayLayer();
}

void CCommonCtrl::CreateDisconnectCtrl() {
    Open(mDisconnectCtrl);
    popUps.Veil(mDisconnectCtrl);
    // Nothing that was asked can be answered without the lobby.
    popUps.End({Reason::Kind::CONNECTION});
}

void CCommonCtrl::DestroyDisconnectCtrl() {
    Retire(mDisconnectCtrl);
}

void CCommonCtrl::CreateExitTableDlg() {
    CExitTableDlg& dialog = Open(exitTableDlg, [this] { DestroyExitTableDlg(); });
    dialog.placeInWindow = PlaceExitDialog;
    // Its parts are sized for the stage's scale.
    dialog.reopen = [this](Panel&) -> Panel* {
        CreateExitTableDlg();
        return exitTableDlg.get();
    };
    KeepInWindow(dialog);
    // Conceding asks about the match under way, which may end first.
    std::vector<Reason> reasons = {{Reason::Kind::MATCH}};
    popUps.Ask(exitTableDlg, AtTable(std::move(reasons)), [this] { DestroyExitTableDlg(); });
}

void CCommonCtrl::DestroyExitTableDlg() {
    Retire(exitTableDlg);
}

void CCommonCtrl::CreateFoulDlg() {
    if (!server::Registry().MyselfInGame())
        return;
    PlaceFoulDialog(Open(foulDlg, [this] { DestroyFoulDlg(); }));
    foulDlg->reopen = [this](Panel&) -> Panel* {
        CreateFoulDlg();
        return foulDlg.get();
    };
    std::vector<Reason> reasons = Players();
    reasons.push_back({Reason::Kind::FRAME});
    popUps.Ask(foulDlg, AtTable(std::move(reasons)), [this] { DestroyFoulDlg(); });
}

void CCommonCtrl::DestroyFoulDlg() {
    Retire(foulDlg);
}

void CCommonCtrl::CreateFoulMissDlg() {
    if (!server::Registry().MyselfInGame())
        return;
    PlaceFoulDialog(Open(foulMissDlg, [this] { DestroyFoulMissDlg(); }));
    foulMissDlg->reopen = [this](Panel&) -> Panel* {
        CreateFoulMissDlg();
        return foulMissDlg.get();
    };
    std::vector<Reason> reasons = Players();
    reasons.push_back({Reason::Kind::FRAME});
    popUps.Ask(foulMissDlg, AtTable(std::move(reasons)), [this] { DestroyFoulMissDlg(); });
}

void CCommonCtrl::DestroyFoulMissDlg() {
    Retire(foulMissDlg);
}

void CCommonCtrl::CreateInvitelDlg(const std::string& text, const std::string& key, int tableIdx, int seatIdx) {
    if (std::ranges::any_of(inviteDlg, [&](const auto& invite) { return invite && invite->ExtraS() == key; }))
        return;
    const int slot = static_cast<int>(std::ranges::find(inviteDlg, nullptr) - inviteDlg.begin());
    if (slot == MAX_INVITES)
        return;
    if (slot == std::ssize(inviteDlg))
        inviteDlg.emplace_back();
    CNoticeDlg& invite = Open(
        inviteDlg[slot], text, CNoticeDlg::INVITE, [this, slot] { DestroyInviteDlg(slot); }, tableIdx, seatIdx, key);
    invite.y = slot * INVITE_PITCH * Main::gameScaleY;
    KeepInWindow(invite);
    ShadeInvitations(inviteDlg);
}

void CCommonCtrl::DestroyInviteDlg(int slot) {
    if (slot >= 0 && slot < std::ssize(inviteDlg))
        Retire(inviteDlg[slot]);
    ShadeInvitations(inviteDlg);
}

void CCommonCtrl::DestroyInviteDlgTableIdx(int tableIdx) {
    for (auto& invite : inviteDlg)
        if (invite && invite->GetTableIdx() == tableIdx)
            Retire(invite);
    ShadeInvitations(inviteDlg);
}

void CCommonCtrl::SetInviteDlgsOnTop() {
    for (const auto& invite : inviteDlg)
        if (invite)
            Main::_contentLayer->AddChild(invite);
    ShadeInvitations(inviteDlg);
}

void CCommonCtrl::CreateJoinTableDlg(int tableIdx, int seatIdx, const std::string& text, int joinType) {
    CJoinTableDlg& dialog = Open(joinTableDlg, tableIdx, seatIdx, text, joinType, [this] { DestroyJoinTableDlg(); });
    dialog.placeInWindow = [this](Panel& popUp) {
        if (InLobby()) {
            popUp.MoveTo(Main::_screenWidth / 2 - 110, lobby_ctrl::TableList()->y + 100);
        } else {
            const CButtonRender* sitButton = game::TheConsole()->drawTable->sit1PButton.get();
            popUp.MoveTo(CentredX(popUp, Main::_tableWidth),
                         sitButton ? sitButton->y - 94 : CentredY(popUp, Main::_tableHeight));
        }
    };
    KeepInWindow(dialog);
    popUps.Ask(joinTableDlg, AtTable(), [this] { DestroyJoinTableDlg(); });
}

void CCommonCtrl::DestroyJoinTableDlg() {
    Retire(joinTableDlg);
}

void CCommonCtrl::CreateListProfileDisp(double x, double y, int socketIdx) {
    DestroyListProfileDisp();
    const auto& rows = playerList->obj;
    int slot = static_cast<int>(rows.size()) - 1;
    while (slot >= 0 && !(rows[slot] && rows[slot]->m_idx == socketIdx))
        --slot;
    if (slot < 0)
        return;

    const CPlayerListObj& row = *rows[slot];
    profileData.mouseoverUID = row.m_uid;
    profileData.mouseoverName = row.m_name;
    profileData.mouseoverSex = profileData.sex = row.m_sex;
    profileData.mouseoverPicUrl = row.m_picBig;

    CListProfileDisp& popUp = Open(listProfileDisp);
    popUp.MoveTo(x, y);
    popUp.reopen = [this, socketIdx](Panel&) -> Panel* {
        const Point place = CListProfileDisp::BesideList(*playerList);
        CreateListProfileDisp(place.x, place.y, socketIdx);
        return listProfileDisp.get();
    };
    popUp.UpdateProfileImage(slot);
    popUp.UpdateStats();
    popUp.UpdateBlockButton(row.m_uid);
    KeepInWindow(popUp);
}

void CCommonCtrl::DestroyListProfileDisp() {
    Retire(listProfileDisp);
}

void CCommonCtrl::CreateNoticeDlg(const std::string& text, int type, double x, double y, int extra) {
    CNoticeDlg& dialog = Open(noticeDlg, text, type, [this] { DestroyNoticeDlg(); });
    dialog.placeInWindow = [x, y](Panel& popUp) {
        popUp.MoveTo(x == -1 ? CentredX(popUp, Main::_tableWidth) : x,
                     y == -1 ? CentredY(popUp, Main::_tableHeight) : y);
    };
    // Its parts are sized for the stage's scale. Made again, it keeps the place that its owner gave it.
    dialog.reopen = [this, text, type, x, y, extra](Panel& old) -> Panel* {
        auto place = std::move(old.placeInWindow);
        CreateNoticeDlg(text, type, x, y, extra);
        noticeDlg->placeInWindow = std::move(place);
        return noticeDlg.get();
    };
    KeepInWindow(dialog);
    // A choice after a shot is about the frame and the players; a notice in the lobby only needs the lobby.
    std::vector<Reason> reasons;
    if (type == CNoticeDlg::PUSH_SHOT || type == CNoticeDlg::OPPONENT_IN_PLAY) {
        reasons = Players();
        reasons.push_back({Reason::Kind::FRAME});
    }
    if (InLobby())
        reasons.push_back({Reason::Kind::CONNECTION});
    else
        reasons = AtTable(std::move(reasons));
    popUps.Ask(noticeDlg, std::move(reasons), [this] { DestroyNoticeDlg(); });
}

void CCommonCtrl::DestroyNoticeDlg() {
    Retire(noticeDlg);
}

void CCommonCtrl::CreatePromoDlg(const std::string& picture) {
    CPromoDlg& dialog = Open(promoDlg, picture, [this] { DestroyPromoDlg(); });
    dialog.placeInWindow = [](Panel& popUp) {
        popUp.MoveTo(CentredX(popUp, Main::_screenWidth), 50 * Main::gameScale);
    };
    KeepInWindow(dialog);
}

void CCommonCtrl::DestroyPromoDlg() {
    Retire(promoDlg);
}

void CCommonCtrl::CreateProposeBetDlg(const std::string& text, int bet) {
    CBetCtrl& panel = *game::BetDlg();
    // The question takes the place of the player's own proposal, which is not sent yet: it would be drawn under the
    // question, and after an answer its OK would put the bet just agreed to another vote.
    panel.DestroyBetSetDlg();
    OpenProposeBetDlg(text, bet);
}

void CCommonCtrl::OpenProposeBetDlg(const std::string& text, int bet) {
    const CBetCtrl& panel = *game::BetDlg();
    CProposeBetDlg& dialog = Open(proposeBetDlg, text, bet, [this] { DestroyProposeBetDlg(); });
    dialog.MoveTo(panel.x, panel.y + panel.Height() + 40 * Main::gameScaleY);
    // Made again, it leaves open the proposal that the player has begun since it came.
    dialog.reopen = [this, text, bet](Panel&) -> Panel* {
        OpenProposeBetDlg(text, bet);
        return proposeBetDlg.get();
    };
    KeepInWindow(dialog);
    KeepOffGameButtons(dialog, Area(dialog));
    // The offer is the opponent's, for the match about to start.
    std::vector<Reason> reasons = Players();
    reasons.push_back({Reason::Kind::MATCH});
    popUps.Ask(proposeBetDlg, AtTable(std::move(reasons)), [this] { DestroyProposeBetDlg(); });
}

void CCommonCtrl::DestroyProposeBetDlg() {
    Retire(proposeBetDlg);
}

void CCommonCtrl::CreateProvisionalRankingsDlg() {
    ProvisRankings& dialog = Open(provisionalRankingsDlg, [this] { DestroyProvisionalRankingsDlg(); });
    CentreOnScreen(dialog);
    const Rect whole{double(ToInt(dialog.x)), double(ToInt(dialog.y)), dialog.Width(), dialog.Height()};
    const Point shift = ShiftInside(whole, WindowArea(), Edges::TOP_LEFT);
    dialog.MoveTo(whole.x + shift.x, whole.y + shift.y);
    KeepInWindow(dialog);
}

void CCommonCtrl::DestroyProvisionalRankingsDlg() {
    Retire(provisionalRankingsDlg);
}

void CCommonCtrl::CreateRankingsDlg() {
    Rankings& dialog = Open(rankingsDlg, [this] { DestroyRankingsDlg(); });
    if (InLobby())
        dialog.MoveTo(60 * Main::gameScaleX, 160 * Main::gameScaleY);
    else
        dialog.MoveTo(100 * Main::gameScaleX, 60 * Main::gameScaleY);
    KeepInWindow(dialog);
}

void CCommonCtrl::DestroyRankingsDlg() {
    Retire(rankingsDlg);
}

void CCommonCtrl::CreateInviteBonusDlg(int invitesSent) {
    InviteBonus& bonus = Open(inviteBonusDlg, invitesSent, [this] { DestroyInviteBonusDlg(); });
    bonus.MoveTo(165 * Main::_scaleFactor, 80 * Main::_scaleFactor);
}

void CCommonCtrl::DestroyInviteBonusDlg() {
    Retire(inviteBonusDlg);
}

void CCommonCtrl::CreateRakeItInDlg(int invitesSent, int type) {
    if (Main::PLATFORM != "BRISQ")
        return;
    Open(rakeitinDlg, invitesSent, type, [this] { DestroyRakeItInDlg(); });
    RakeItInDlgResize();
}

void CCommonCtrl::DestroyRakeItInDlg() {
    Retire(rakeitinDlg);
}

void CCommonCtrl::RakeItInDlgResize() {
    if (!rakeitinDlg)
        return;
    const Rect& picture = rakeitinDlg->Area();
    rakeitinDlg->MoveTo((Main::_screenWidth - picture.width) / 2, (Main::_screenHeight - picture.height) / 2);
}

} // namespace brisq
