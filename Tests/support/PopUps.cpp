#include "support/PopUps.h"

#include "Main.h"
#include "support/Controllers.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/adverts/ChallengeLeaderBaord.h"
#include "velmo/display/adverts/ProvisRankings.h"
#include "velmo/display/adverts/Rankings.h"
#include "velmo/display/avatarChanger/CAvatarChanger.h"
#include "velmo/display/awards/Award.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/bet/CBetSetDlg.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/dialogs/CExitTableDlg.h"
#include "velmo/display/dialogs/CJoinTableDlg.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/dialogs/CPromoDlg.h"
#include "velmo/display/dialogs/CProposeBetDlg.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/gateway/CGatewayLayer.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/iM/CIMObj.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"

#include <fmt/format.h>

namespace brisq::test {
namespace {

/// A conversation with Cleo, who logs in for it: her name on its tab is no other pop-up's.
constexpr const char* PARTNER = "Cleo";

void Converse(Client& client) {
    if (Main::clientShell->m_users.GetUserIdxFromUID(PARTNER) == -1) {
        client.AddPeer(PARTNER);
        client.Settle();
    }
    Common().imCtrl->CreateIM(PARTNER, true);
}

const CIMObj* Conversation() {
    const CIMCtrl& conversations = *Common().imCtrl;
    const int slot = conversations.GetIdx(PARTNER);
    return slot == -1 ? nullptr : conversations.imObj[slot].get();
}

} // namespace

std::optional<Rect> Shown(const DisplayObject* popUp) {
    if (!popUp || !popUp->visible || !popUp->OnStage())
        return std::nullopt;
    return Client::BoundsOf(*popUp);
}

std::optional<Rect> CrossOf(const DisplayObject* popUp) {
    const CButtonImage* cross = popUp ? FindIn<CButtonImage>(*popUp) : nullptr;
    return cross ? std::optional(Client::BoundsOf(*cross)) : std::nullopt;
}

std::optional<Rect> ButtonOf(const DisplayObject* popUp, const std::string& label) {
    const CButton* button =
        popUp ? FindIn<CButton>(*popUp, [&](const CButton& b) { return b.LabelText() == label; }) : nullptr;
    return button ? std::optional(Client::BoundsOf(*button)) : std::nullopt;
}

wire::RankList FullPage(int myRank) {
    wire::RankList page{0, myRank, {}};
    for (int row = 0; row < 20; ++row)
        page.rows.push_back({fmt::format("Player {}", row + 1), (2200 - 40 * row) * 256 + 100});
    return page;
}

const std::vector<PopUp>& PopUps() {
    static const std::vector<PopUp> popUps = {
        {"weekly rankings", false, [](Client& c) { c.Receive(wire::WeeklyRanks{FullPage(345)}); },
         [] { return Shown(Common().provisionalRankingsDlg.get()); },
         [] { return CrossOf(Common().provisionalRankingsDlg.get()); }},
        {"rankings", false, [](Client& c) { c.Receive(wire::AllTimeRanks{FullPage(3)}); },
         [] { return Shown(Common().rankingsDlg.get()); }, [] { return CrossOf(Common().rankingsDlg.get()); }},
        {"lobby selection", false, [](Client&) { Common().CreateGatewayLayer(false); },
         [] { return Shown(Common().gatewaylayer.get()); }, [] { return CrossOf(Common().gatewaylayer.get()); }},
        {"leader board", false, [](Client&) { Common().CreateChallengeLeaderBoard(); },
         [] { return Shown(Common().challengeLeaderBoardDlg.get()); },
         [] { return CrossOf(Common().challengeLeaderBoardDlg.get()); }},
        {"promotion", false, [](Client&) { Common().CreatePromoDlg("img/promo/membershippromo_bq.jpg"); },
         [] { return Shown(Common().promoDlg.get()); }, [] { return CrossOf(Common().promoDlg.get()); }},
        {"avatar chooser", false, [](Client&) { Main::lobbyCtrl->ShowAvatarChanger(true); },
         [] { return Shown(Main::lobbyCtrl->avatarChanger.get()); },
         [] { return CrossOf(Main::lobbyCtrl->avatarChanger.get()); }},
        {"join", false, [](Client&) { Common().CreateJoinTableDlg(0, 0, "Join table 1?", 0); },
         [] { return Shown(Common().joinTableDlg.get()); }, [] { return ButtonOf(Common().joinTableDlg.get(), "No"); }},
        {"notice", false, [](Client&) { Common().CreateNoticeDlg("A notice"); },
         [] { return Shown(Common().noticeDlg.get()); }, [] { return ButtonOf(Common().noticeDlg.get(), "Close"); }},
        {"third invitation", false,
         [](Client&) {
             for (const char* inviter : {"a", "b", "c"})
                 Common().CreateInvitelDlg(fmt::format("{} invites you", inviter), inviter, 1, 0);
         },
         [] { return Shown(Common().inviteDlg.size() > 2 ? Common().inviteDlg[2].get() : nullptr); },
         [] { return ButtonOf(Common().inviteDlg[2].get(), "No"); }},
        {"prize chest", false, [](Client&) { Common().CreateAward(PRIZE_VIRTUAL_CASH, 500, "A test", 1); },
         [] { return Common().awardDlg ? std::optional(Common().awardDlg->WaitingChest()) : std::nullopt; },
         [] { return Common().awardDlg ? std::optional(Common().awardDlg->WaitingChest()) : std::nullopt; }, 400},
        {"conversation", false, Converse, [] { return Shown(Conversation()); }, [] { return CrossOf(Conversation()); }},

        {"table setup", true, [](Client&) { Game().OnTableSetupPressed(); },
         [] { return Shown(Game().tableSetupDlg.get()); }, [] { return CrossOf(Game().tableSetupDlg.get()); }},
        {"exit", true, [](Client&) { Common().CreateExitTableDlg(); },
         [] { return Shown(Common().exitTableDlg.get()); }, [] { return ButtonOf(Common().exitTableDlg.get(), "No"); }},
        {"bet amount", true, [](Client&) { Game().betDlg->CreateBetSetDlg(); },
         [] { return Shown(Game().betDlg->_betSetDlg.get()); },
         [] { return CrossOf(Game().betDlg->_betSetDlg.get()); }},
        {"bet answer", true, [](Client&) { Common().CreateProposeBetDlg("Bet $1.00?", 100); },
         [] { return Shown(Common().proposeBetDlg.get()); },
         [] { return ButtonOf(Common().proposeBetDlg.get(), "No"); }},
        {"notice at a table", true, [](Client&) { Common().CreateNoticeDlg("A notice"); },
         [] { return Shown(Common().noticeDlg.get()); }, [] { return ButtonOf(Common().noticeDlg.get(), "Close"); }},
        {"shop", true, [](Client&) { Game().ShowShop(true); }, [] { return Shown(Game().shopDlg.get()); },
         [] {
             return Main::gameCtrl->shopButton
                        ? std::optional(Rect{Game().shopButton->x, Game().shopButton->y, Game().shopButton->width,
                                             Game().shopButton->height})
                        : std::nullopt;
         },
         60, 60},
        {"cue chooser", true, [](Client&) { Game().CreateCueChangerEx(); },
         [] { return Shown(Game().cueChangerEx.get()); }, [] { return CrossOf(Game().cueChangerEx.get()); }},
        {"conversation at a table", true, Converse, [] { return Shown(Conversation()); },
         [] { return CrossOf(Conversation()); }},
        {"profile pop-up", true, [](Client& c) { c.ClickText("Alice"); },
         [] { return Shown(Common().listProfileDisp.get()); },
         [] {
             // Any press away from it.
             return std::optional(Rect{Game().x + Main::_tableWidth / 2, Main::_tableHeight / 2, 1, 1});
         }},
    };
    return popUps;
}

} // namespace brisq::test
