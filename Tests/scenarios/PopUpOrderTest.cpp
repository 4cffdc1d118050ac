// Which pop-up is drawn above which, which questions wait for others, and what closes a question unanswered.

#include "support/Client.h"
#include "support/Controllers.h"
#include "support/Inventory.h"
#include "support/Peer.h"
#include "support/PopUps.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/CDisconnectCtrl.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/display/adverts/Rankings.h"
#include "velmo/display/avatarChanger/CAvatarChanger.h"
#include "velmo/display/awards/Award.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/bet/CBetSetDlg.h"
#include "velmo/display/clothChanger/CClothChanger.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/dialogs/CExitTableDlg.h"
#include "velmo/display/dialogs/CFoulDlg.h"
#include "velmo/display/dialogs/CFoulMissDlg.h"
#include "velmo/display/dialogs/CJoinTableDlg.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/dialogs/CProposeBetDlg.h"
#include "velmo/display/gateway/CGatewayLayer.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/iM/CIMObj.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/playerList/CPlayerListObj.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CConnectBanner.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brisq::test {
namespace {

constexpr const char* OPPONENT = "Ann";
constexpr int TABLE = 0;

/// Where the player is when the pop-ups open.
enum class Place { LOBBY, BEFORE_THE_MATCH, IN_THE_MATCH };

/// Ann, the opponent at the table; in the lobby she is only logged in.
Peer& Enter(Client& client, Place place) {
    client.LogIn();
    Peer& ann = client.AddPeer(OPPONENT);
    if (place == Place::LOBBY) {
        client.Settle();
        return ann;
    }
    client.JoinTable(TABLE, 0);
    ann.Join(TABLE, 1);
    client.Settle();
    if (place == Place::IN_THE_MATCH) {
        ann.Send(wire::StartRequest{TABLE, 1});
        client.ClickTile("gamestartbtn.png");
        client.Settle();
    }
    return ann;
}

/// One kind of pop-up: how it opens and closes, what it is while open, and a control of it that acts on a press.
struct Kind {
    const char* name;
    bool question;
    std::function<void(Client&)> open;
    std::function<const DisplayObject*()> popUp; ///< Null while it is closed.
    std::function<void()> close;
    std::function<std::optional<Rect>()> control;
    int framesToOpen = 4;
    std::string replaces = {}; ///< The kind that it closes as it opens, rather than wait for.
};

const DisplayObject* ConversationWindow() {
    const CIMCtrl& conversations = *Common().imCtrl;
    const int slot = conversations.GetIdx(OPPONENT);
    return slot == -1 ? nullptr : conversations.imObj[slot].get();
}

const CButton* FirstButton(const DisplayObject* popUp) {
    return popUp ? FindIn<CButton>(*popUp) : nullptr;
}

std::optional<Rect> FirstButtonOf(const DisplayObject* popUp) {
    const CButton* button = FirstButton(popUp);
    return button ? std::optional(Client::BoundsOf(*button)) : std::nullopt;
}

Kind BetQuestion() {
    return {"bet question",
            true,
            [](Client&) { Common().CreateProposeBetDlg(OPPONENT, 150); },
            [] { return Common().proposeBetDlg.get(); },
            [] { Common().DestroyProposeBetDlg(); },
            [] { return ButtonOf(Common().proposeBetDlg.get(), "Yes"); },
            4,
            "bet amount"};
}

Kind BetAmount() {
    return {"bet amount",
            true,
            [](Client&) { Game().betDlg->CreateBetSetDlg(); },
            [] { return Game().betDlg->_betSetDlg.get(); },
            [] { Game().betDlg->DestroyBetSetDlg(); },
            [] {
                const auto& dialog = Game().betDlg->_betSetDlg;
                return dialog ? std::optional(Client::BoundsOf(*dialog->okBtn)) : std::nullopt;
            }};
}

Kind Foul() {
    return {"foul",
            true,
            [](Client&) { Common().CreateFoulDlg(); },
            [] { return Common().foulDlg.get(); },
            [] { Common().DestroyFoulDlg(); },
            [] { return ButtonOf(Common().foulDlg.get(), "Yes"); }};
}

Kind FoulAndMiss() {
    return {"foul and a miss",
            true,
            [](Client&) { Common().CreateFoulMissDlg(); },
            [] { return Common().foulMissDlg.get(); },
            [] { Common().DestroyFoulMissDlg(); },
            [] { return FirstButtonOf(Common().foulMissDlg.get()); }};
}

Kind PutInPlay() {
    return {"put in play",
            true,
            [](Client&) { Common().CreateNoticeDlg("Put Opponent In Play?", CNoticeDlg::OPPONENT_IN_PLAY, -1, -1, 1); },
            [] { return Common().noticeDlg.get(); },
            [] { Common().DestroyNoticeDlg(); },
            [] { return FirstButtonOf(Common().noticeDlg.get()); }};
}

Kind Join(bool atTable) {
    return {"join question",
            true,
            [atTable](Client&) { Common().CreateJoinTableDlg(TABLE, 1, "Join table 1?", atTable ? 1 : 0); },
            [] { return Common().joinTableDlg.get(); },
            [] { Common().DestroyJoinTableDlg(); },
            [] { return ButtonOf(Common().joinTableDlg.get(), "Yes"); }};
}

Kind Notice() {
    return {"notice",
            true,
            [](Client&) { Common().CreateNoticeDlg("A notice"); },
            [] { return Common().noticeDlg.get(); },
            [] { Common().DestroyNoticeDlg(); },
            [] { return ButtonOf(Common().noticeDlg.get(), "Close"); }};
}

/// "Exit Table" before the match, "Concede and Exit Table" in it.
Kind Exit(const char* name) {
    return {name,
            true,
            [](Client&) { Common().CreateExitTableDlg(); },
            [] { return Common().exitTableDlg.get(); },
            [] { Common().DestroyExitTableDlg(); },
            [] { return ButtonOf(Common().exitTableDlg.get(), "Yes"); }};
}

Kind CueChooser() {
    return {"cue chooser",
            false,
            [](Client&) { Game().CreateCueChangerEx(); },
            [] { return Game().cueChangerEx->bCreated ? Game().cueChangerEx.get() : nullptr; },
            [] { Game().DestroyCueChangeExDialog(); },
            [] { return CrossOf(Game().cueChangerEx.get()); }};
}

Kind Shop() {
    return {"shop",
            false,
            [](Client&) { Game().ShowShop(true); },
            [] { return Game().shopDlg->bShow ? Game().shopDlg.get() : nullptr; },
            [] { Game().ShowShop(false); },
            [] {
                const auto& arrow = Game().shopDlg->_clothChanger->downArrow_spr;
                return arrow ? std::optional(Client::BoundsOf(*arrow)) : std::nullopt;
            },
            60};
}

Kind ProfilePopUp() {
    return {"profile pop-up",
            false,
            [](Client&) {
                for (const auto& row : Common().playerList->obj)
                    if (row && row->m_uid == OPPONENT) {
                        const Point place = CListProfileDisp::BesideList(*Common().playerList);
                        Common().CreateListProfileDisp(place.x, place.y, row->m_idx);
                    }
            },
            [] { return Common().listProfileDisp.get(); },
            [] { Common().DestroyListProfileDisp(); },
            [] { return CrossOf(Common().listProfileDisp.get()); }};
}

Kind Conversation(const char* name = "conversation") {
    return {name,
            false,
            [](Client&) { Common().imCtrl->CreateIM(OPPONENT, true); },
            [] { return ConversationWindow(); },
            [] { Common().imCtrl->RemoveIM(OPPONENT); },
            [] { return CrossOf(ConversationWindow()); }};
}

Kind LostConnection() {
    return {"lost connection",
            false,
            [](Client&) {
                Common().CreateDisconnectCtrl();
                Common().mDisconnectCtrl->Connect(false);
            },
            [] { return Common().mDisconnectCtrl.get(); },
            [] { Common().DestroyDisconnectCtrl(); },
            [] { return std::optional<Rect>(); },
            8};
}

Kind AvatarChooser() {
    return {"avatar chooser",
            false,
            [](Client&) { Main::lobbyCtrl->ShowAvatarChanger(true); },
            [] {
                const auto& chooser = Main::lobbyCtrl->avatarChanger;
                return chooser && chooser->visible ? chooser.get() : nullptr;
            },
            [] { Main::lobbyCtrl->ShowAvatarChanger(false); },
            [] { return CrossOf(Main::lobbyCtrl->avatarChanger.get()); }};
}

Kind LobbySelection() {
    return {"lobby selection",
            false,
            [](Client&) { Common().CreateGatewayLayer(false); },
            [] { return Common().gatewaylayer.get(); },
            [] { Common().DestroyGatewayLayer(); },
            [] { return CrossOf(Common().gatewaylayer.get()); }};
}

Kind Ranks() {
    return {"rankings",
            false,
            [](Client& c) { c.Receive(wire::AllTimeRanks{FullPage(3)}); },
            [] { return Common().rankingsDlg.get(); },
            [] { Common().DestroyRankingsDlg(); },
            [] { return CrossOf(Common().rankingsDlg.get()); }};
}

Kind PrizeChest() {
    return {"prize chest",
            false,
            [](Client&) { Common().CreateAward(PRIZE_VIRTUAL_CASH, 500, "A test", 1); },
            [] { return Common().awardDlg.get(); },
            [] { Common().DestroyAward(); },
            [] { return Common().awardDlg ? std::optional(Common().awardDlg->WaitingChest()) : std::nullopt; }};
}

struct Set {
    const char* name;
    Place place;
    std::vector<Kind> kinds;
};

const std::vector<Set>& Sets() {
    static const std::vector<Set> sets = {
        {"BeforeTheMatch",
         Place::BEFORE_THE_MATCH,
         {BetQuestion(), BetAmount(), Join(true), Notice(), Exit("exit"), CueChooser(), Shop(), ProfilePopUp(),
          Conversation(), LostConnection()}},
        {"InTheMatch",
         Place::IN_THE_MATCH,
         {Foul(), FoulAndMiss(), PutInPlay(), Exit("concede"), BetAmount(), CueChooser(), Shop(), ProfilePopUp(),
          Conversation(), LostConnection()}},
        {"InTheLobby",
         Place::LOBBY,
         {AvatarChooser(), LobbySelection(), Ranks(), Join(false), Notice(), Conversation(), PrizeChest(),
          LostConnection()}},
    };
    return sets;
}

bool Drawn(const Kind& kind) {
    const DisplayObject* popUp = kind.popUp();
    return popUp && popUp->visible && popUp->OnStage();
}

/// Its place among the content layer's children, from the bottom.
int Depth(const Kind& kind) {
    const DisplayObject* popUp = kind.popUp();
    return popUp ? Main::_contentLayer->GetChildIndex(popUp) : -1;
}

bool IsVeil(const Kind& kind) {
    return std::string(kind.name) == "lost connection";
}

/// What the player sees at the point is a part of `popUp`.
bool ShowsOnTop(const DisplayObject* popUp, Point point) {
    const std::vector<test::Drawn> drawn = TakeInventory();
    const auto top = std::find_if(drawn.rbegin(), drawn.rend(), [&](const test::Drawn& d) { return d.Shows(point); });
    return top != drawn.rend() && IsPartOf(*top, popUp);
}

struct Case {
    size_t set, first;
};

class PopUpOrder : public testing::TestWithParam<Case> {};

// Each pop-up opened after another is drawn above it and takes the presses where it lies, except that a question
// waits while another is shown, and the lost connection's veil stays above all and closes every question.
TEST_P(PopUpOrder, TheNewerIsOnTopAndOneQuestionIsDrawnAtATime) {
    const Set& set = Sets()[GetParam().set];
    const Kind& older = set.kinds[GetParam().first];
    Client client;
    Enter(client, set.place);
    for (const Kind& newer : set.kinds) {
        if (&newer == &older)
            continue;
        SCOPED_TRACE(fmt::format("{} then {}", older.name, newer.name));
        older.open(client);
        client.Step(older.framesToOpen);
        ASSERT_TRUE(Drawn(older));
        newer.open(client);
        client.Step(newer.framesToOpen);

        const auto questionsDrawn =
            std::ranges::count_if(set.kinds, [](const Kind& kind) { return kind.question && Drawn(kind); });
        EXPECT_LE(questionsDrawn, 1);
        if (IsVeil(newer) && older.question) {
            EXPECT_FALSE(older.popUp()) << "a question left open without the lobby";
        } else if (IsVeil(older) || IsVeil(newer)) {
            const Kind& veil = IsVeil(older) ? older : newer;
            const Kind& other = IsVeil(older) ? newer : older;
            EXPECT_GT(Depth(veil), Depth(other)) << "the veil is beneath";
        } else if (newer.replaces == older.name) {
            EXPECT_FALSE(older.popUp()) << "not replaced";
            EXPECT_TRUE(Drawn(newer));
        } else if (older.question && newer.question) {
            EXPECT_TRUE(Drawn(older));
            EXPECT_FALSE(Drawn(newer)) << "drawn over the question before it";
            ASSERT_TRUE(newer.popUp()) << "not kept for its turn";
            older.close();
            client.Step(2);
            EXPECT_TRUE(Drawn(newer)) << "not shown in its turn";
        } else {
            EXPECT_TRUE(Drawn(older) && Drawn(newer));
            EXPECT_GT(Depth(newer), Depth(older)) << "opened beneath";
            // A press where the newer lies over a control of the older one does not reach that control. (A press
            // on the newer may close an older pop-up that is no question, as a press away from the profile does.)
            const std::optional<Rect> control = older.control();
            if (control && ShowsOnTop(newer.popUp(), Client::Centre(*control))) {
                client.ForgetSent();
                const DisplayObject* before = older.popUp();
                client.Click(Client::Centre(*control));
                client.Step(2);
                if (older.question) {
                    EXPECT_EQ(older.popUp(), before) << "pressed through " << newer.name;
                }
                EXPECT_TRUE(client.Sent<wire::BetAnswerRequest>().empty() &&
                            client.Sent<wire::ProposeBetRequest>().empty() &&
                            client.Sent<wire::PlayerTurnRequest>().empty() && client.Sent<wire::ExitRequest>().empty())
                    << "pressed through " << newer.name;
            }
        }
        // The table's exit cross waits for the question shown to be answered.
        if (set.place != Place::LOBBY && (older.question || newer.question) && !IsVeil(newer)) {
            Common().DestroyExitTableDlg();
            client.Step();
            const bool asked =
                std::ranges::any_of(set.kinds, [](const Kind& kind) { return kind.question && Drawn(kind); });
            if (asked && client.FindTile("cross.png")) {
                client.ClickTile("cross.png");
                client.Step(2);
                EXPECT_FALSE(Common().exitTableDlg) << "the cross opened a question behind another";
            }
        }
        newer.close();
        older.close();
        Common().DestroyExitTableDlg();
        client.Step(2);
        ASSERT_FALSE(Drawn(older) || Drawn(newer));
    }
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (size_t set = 0; set < Sets().size(); ++set)
        for (size_t first = 0; first < Sets()[set].kinds.size(); ++first)
            cases.push_back({set, first});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name =
        fmt::format("{}_{}", Sets()[info.param.set].name, Sets()[info.param.set].kinds[info.param.first].name);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(PopUps, PopUpOrder, testing::ValuesIn(Cases()), CaseName);

struct WindowSize {
    int width, height;
};

class CrossBesideTheCueChooser : public testing::TestWithParam<WindowSize> {};

// The cue chooser covers the table and closes by its own cross; the table's exit cross, which in these windows stands
// beside the chooser's, asks nothing while the chooser is open, and asks again once it is closed.
TEST_P(CrossBesideTheCueChooser, LeavesTheTableOnlyOnceTheChooserIsClosed) {
    Client client({.width = GetParam().width, .height = GetParam().height});
    client.LogIn();
    client.Practise();
    Game().CreateCueChangerEx();
    client.Step(4);
    const std::optional<Rect> cross = client.FindTile("cross.png");
    ASSERT_TRUE(cross) << "no exit cross";
    client.Click(Client::Centre(*cross));
    client.Step(2);
    EXPECT_FALSE(Common().exitTableDlg) << "asked beside the open chooser";
    EXPECT_TRUE(Game().cueChangerEx->bCreated);

    Common().DestroyExitTableDlg();
    Game().DestroyCueChangeExDialog();
    client.Step(2);
    client.Click(Client::Centre(*cross));
    client.Step(2);
    EXPECT_TRUE(Common().exitTableDlg) << "the cross does not ask once the chooser is closed";
}

INSTANTIATE_TEST_SUITE_P(PopUps, CrossBesideTheCueChooser,
                         testing::Values(WindowSize{1024, 600}, WindowSize{1366, 768}, WindowSize{1920, 1080},
                                         WindowSize{2560, 1440}, WindowSize{3440, 1440}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

/// What a question asks about going away.
enum class End {
    OPPONENT_LEAVES,
    OPPONENT_CONCEDES,
    OPPONENT_LOSES_CONNECTION,
    FRAME_ENDS,
    MATCH_ENDS,
    PLAYER_LEAVES,
    LOBBY_LOST
};

const char* EndName(End end) {
    switch (end) {
    case End::OPPONENT_LEAVES:
        return "OpponentLeaves";
    case End::OPPONENT_CONCEDES:
        return "OpponentConcedes";
    case End::OPPONENT_LOSES_CONNECTION:
        return "OpponentLosesTheConnection";
    case End::FRAME_ENDS:
        return "FrameEnds";
    case End::MATCH_ENDS:
        return "MatchEnds";
    case End::PLAYER_LEAVES:
        return "PlayerLeaves";
    case End::LOBBY_LOST:
        return "LobbyLost";
    }
    return "";
}

void Bring(Client& client, Peer& ann, End end) {
    const auto result = [&](int racks, int raceTo) {
        wire::GameOver over{.tableIdx = TABLE, .winnerSeatIdx = 1, .racksP2 = racks, .raceTo = raceTo};
        over.seats[0] = {.uid = client.Uid(), .name = "Guest"};
        over.seats[1] = {.uid = OPPONENT, .name = OPPONENT};
        client.Receive(over);
    };
    switch (end) {
    case End::OPPONENT_LEAVES:
        ann.Send(wire::ExitRequest{OPPONENT, TABLE});
        break;
    case End::OPPONENT_CONCEDES:
        ann.Send(wire::StandRequest{OPPONENT, TABLE, 1});
        break;
    case End::OPPONENT_LOSES_CONNECTION:
        ann.Disconnect();
        break;
    case End::FRAME_ENDS:
        result(1, 3);
        break;
    case End::MATCH_ENDS:
        result(1, 1);
        break;
    case End::PLAYER_LEAVES:
        client.LeaveTable();
        break;
    case End::LOBBY_LOST:
        client.StopLobby();
        break;
    }
    client.RunUntil([&] { return end != End::LOBBY_LOST || Common().mDisconnectCtrl; }, 600);
    client.Settle();
}

struct ReasonCase {
    Kind kind;
    Place place;
    End end;
};

class QuestionReason : public testing::TestWithParam<ReasonCase> {};

// A question closes, and nothing of its answers is sent, when what it asks about goes away.
TEST_P(QuestionReason, ClosesUnansweredWhenWhatItAsksAboutGoes) {
    const auto& [kind, place, end] = GetParam();
    Client client;
    Peer& ann = Enter(client, place);
    kind.open(client);
    client.Step(kind.framesToOpen);
    ASSERT_TRUE(Drawn(kind));
    client.ForgetSent();
    Bring(client, ann, end);
    EXPECT_FALSE(kind.popUp()) << kind.name << " is still open";
    EXPECT_TRUE(client.Sent<wire::BetAnswerRequest>().empty());
    EXPECT_TRUE(client.Sent<wire::ProposeBetRequest>().empty());
    EXPECT_TRUE(client.Sent<wire::PlayerTurnRequest>().empty());
    EXPECT_TRUE(client.Sent<wire::SitRequest>().empty());
    if (end != End::PLAYER_LEAVES) {
        EXPECT_TRUE(client.Sent<wire::ExitRequest>().empty());
    }
}

std::vector<ReasonCase> ReasonCases() {
    using enum End;
    std::vector<ReasonCase> cases;
    const auto add = [&](const Kind& kind, Place place, const std::vector<End>& ends) {
        for (const End end : ends)
            cases.push_back({kind, place, end});
    };
    const Place before = Place::BEFORE_THE_MATCH, in = Place::IN_THE_MATCH;
    add(BetQuestion(), before,
        {OPPONENT_LEAVES, OPPONENT_CONCEDES, OPPONENT_LOSES_CONNECTION, PLAYER_LEAVES, LOBBY_LOST});
    add(BetAmount(), before, {OPPONENT_LEAVES, OPPONENT_LOSES_CONNECTION, PLAYER_LEAVES, LOBBY_LOST});
    for (const Kind& choice : {Foul(), FoulAndMiss(), PutInPlay()})
        add(choice, in,
            {OPPONENT_LEAVES, OPPONENT_CONCEDES, OPPONENT_LOSES_CONNECTION, FRAME_ENDS, MATCH_ENDS, PLAYER_LEAVES,
             LOBBY_LOST});
    add(Exit("concede"), in, {MATCH_ENDS, LOBBY_LOST});
    add(Join(true), before, {PLAYER_LEAVES, LOBBY_LOST});
    add(Notice(), before, {PLAYER_LEAVES, LOBBY_LOST});
    return cases;
}

std::string ReasonCaseName(const testing::TestParamInfo<ReasonCase>& info) {
    std::string name = fmt::format("{}_{}", info.param.kind.name, EndName(info.param.end));
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(PopUps, QuestionReason, testing::ValuesIn(ReasonCases()), ReasonCaseName);

// While the client connects, the banner over the lobby's lists keeps their buttons from the pointer; they answer again
// once it has gone.
TEST(ConnectionBanner, KeepsTheTableListBeneathItFromPresses) {
    Client client;
    client.LogIn();
    const Rect firstRow = client.FindText("#1").value();
    const Rect join = client.FindTile("joinp1_btn.png", {0, firstRow.y - 10, 1200, 40}).value();
    Common().UpdateConnectStatus("Connecting to Lobby");
    client.Step();
    ASSERT_TRUE(Common().ConnectBanner()->Covers(Client::Centre(join).x, Client::Centre(join).y));
    client.Click(Client::Centre(join));
    client.Step(2);
    EXPECT_TRUE(client.Sent<wire::JoinRequest>().empty()) << "joined through the banner";

    Common().DestroyConnectStatus();
    client.Step();
    client.Click(Client::Centre(join));
    EXPECT_EQ(client.Sent<wire::JoinRequest>().size(), 1U);
}

} // namespace
} // namespace brisq::test
