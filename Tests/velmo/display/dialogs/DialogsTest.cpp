#include "support/AtTable.h"
#include "support/Crowd.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/dialogs/CChatShortCutDlg.h"
#include "velmo/display/dialogs/CFoulMissDlg.h"
#include "velmo/display/dialogs/CHelpDlg.h"
#include "velmo/display/dialogs/CJoinTableDlg.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/dialogs/CPromoDlg.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/general/CRulesCtrl.h"

#include <map>

namespace brisq {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;
using Dialogs = test::AtTable;

TEST_F(Dialogs, EachAnswerToAFoulSendsItsOwnRequestAndPlaysNoShot) {
    StartMatch();
    // The answers that keep the turn are told too: the clocks of the table wait for the answer.
    const struct {
        bool miss;
        const char* button; ///< A text, or the path of a picture.
        bool turn1P, ballInHand, putBack;
    } answers[] = {
        {false, "No", true, false, false},      {true, "img/cross.png", true, false, false},
        {false, "Yes", false, false, false},    {true, "Put opponent in Play", false, false, false},
        {true, "Miss Rule", false, true, true},
    };
    for (const int controlType : {Main::CONTROL_TYPE_PC_ADVANCE, Main::CONTROL_TYPE_PC_BASIC}) {
        Main::g_bContrlType = controlType;
        for (const auto& answer : answers) {
            SCOPED_TRACE(answer.button);
            Main::tableCtrl->rulesCtrl->UpdateTurn(true);
            Screen().bBallInHand = false;
            Screen().bBallInHandPrev = true;
            client.ForgetSent();
            answer.miss ? Common().CreateFoulMissDlg() : Common().CreateFoulDlg();
            client.Capture(answer.miss ? "foul-miss" : "foul");

            // A hand is never quite still.
            const bool picture = std::string_view(answer.button).starts_with("img/");
            const Point place = test::Client::Centre(
                (picture ? client.FindPicture(answer.button) : client.FindText(answer.button)).value());
            client.MoveTo({place.x - 30, place.y});
            client.MoveTo({place.x - 8, place.y});
            client.Drag(place, {place.x + 6, place.y + 3});

            EXPECT_FALSE(Common().foulDlg || Common().foulMissDlg);
            EXPECT_THAT(client.Sent<wire::StrikeRequest>(), SizeIs(0));
            const auto sent = client.Sent<wire::PlayerTurnRequest>();
            ASSERT_THAT(sent, SizeIs(1));
            EXPECT_EQ(sent[0].turn1P, answer.turn1P);
            EXPECT_EQ(sent[0].ballInHand, answer.ballInHand);
            EXPECT_EQ(sent[0].putBack, answer.putBack);
        }
    }
}

TEST_F(Dialogs, TheFoulAndMissChoicesStandThirtyUnderTheCaptionAndTwentyApart) {
    StartMatch();
    Common().CreateFoulMissDlg();
    const Label* caption = nullptr;
    std::vector<const CButton*> buttons;
    for (const auto& child : Common().foulMissDlg->Children()) {
        if (const auto* button = dynamic_cast<const CButton*>(child.get()))
            buttons.push_back(button);
        else if (const auto* label = dynamic_cast<const Label*>(child.get()))
            caption = label;
    }
    ASSERT_TRUE(caption);
    ASSERT_THAT(buttons, SizeIs(2));

    const double scale = Main::gameScaleBaseY;
    EXPECT_DOUBLE_EQ(buttons[0]->y, caption->y + caption->Height() + 30 * scale);
    EXPECT_DOUBLE_EQ(buttons[1]->y, buttons[0]->y + 35 * scale + 20 * scale);
}

TEST_F(Dialogs, TheJoinQuestionPutsItsTermsTwentyFromTheTopAndItsQuestionForty) {
    Common().CreateJoinTableDlg(0, 1, "Table Bet is $5.00, Race To: 3", 1);
    std::map<std::string, double> tops;
    for (const auto& child : Common().joinTableDlg->Children())
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            tops[label->Text()] = label->y;
    EXPECT_THAT(tops, ElementsAre(Pair("Sit at Table?", 40), Pair("Table Bet is $5.00, Race To: 3", 20)));
}

TEST_F(Dialogs, AJoinQuestionClosesThroughItsOwnersCallOnceAndBeforeItSends) {
    for (const std::string_view answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        client.ForgetSent();
        std::vector<size_t> sentOnClosing;
        const auto question = Main::_contentLayer->Add<CJoinTableDlg>(
            TABLE, 1, "Table Bet is $5.00, Race To: 3", CJoinTableDlg::JOIN,
            [&] { sentOnClosing.push_back(client.Sent<wire::JoinRequest>().size()); });
        question->MoveTo(0, 0);
        client.ClickText(answer);

        EXPECT_THAT(sentOnClosing, ElementsAre(0U));
        EXPECT_THAT(client.Sent<wire::JoinRequest>(), SizeIs(answer == "Yes" ? 1 : 0));
        question->RemoveFromParent();
    }
}

TEST_F(Dialogs, LeavingAGameMustBeConfirmed) {
    StartMatch();
    Screen().drawTable->OnCrossClick();
    EXPECT_TRUE(client.FindText("Concede and Exit Table"));
    client.Step();
    client.Capture("exit");
    client.ClickText("No");
    EXPECT_FALSE(client.FindText("Yes"));
    EXPECT_THAT(client.Sent<wire::ExitRequest>(), SizeIs(0));

    Screen().drawTable->OnCrossClick();
    client.ClickText("Yes");
    client.Settle();
    EXPECT_TRUE(Common().InLobby());
}

TEST_F(Dialogs, AnInvitationToALongMatchElsewhereIsConfirmedAfterTheExit) {
    client.JoinTable(TABLE, 0);
    ann->Join(5, 0);
    ann->Send(wire::TableDetailsRequest{.tableIdx = 5, .raceTo = 3});
    ann->Send(wire::InviteRequest{5, 1, client.Uid()});
    client.Capture("invitation");

    client.ClickText("Yes");
    client.Settle();
    ASSERT_TRUE(Common().InLobby());
    ASSERT_TRUE(client.FindText("Sit at Table?"));
    client.Capture("join");

    client.ClickText("Yes");
    client.Settle();
    EXPECT_EQ(Table(5).seat2P_uid, client.Uid());
    EXPECT_EQ(Common().myTableIdx, 5);
    EXPECT_FALSE(Common().bMouseOverDialog);
}

TEST_F(Dialogs, AQuestionCanBeDraggedAndANoticeOnlyClosed) {
    for (const int type : {CNoticeDlg::NOTICE, CNoticeDlg::PUSH_SHOT}) {
        Common().CreateNoticeDlg("You need $1,234 vCash\nto sit at this table.", type, 100, 100);
        client.Capture("notice-" + std::to_string(type));
        client.Drag({110, 200}, {160, 200});
        client.MoveTo({300, 300});
        EXPECT_EQ(Common().noticeDlg->x, type == CNoticeDlg::NOTICE ? 100 : 150);

        client.ClickText(type == CNoticeDlg::NOTICE ? "Close" : "Yes");
        EXPECT_FALSE(Common().noticeDlg);
    }
    EXPECT_THAT(client.Sent<wire::JoinRequest>(), SizeIs(0)) << "the table list lies beneath";
    EXPECT_THAT(client.Sent<wire::PushShot>(), SizeIs(0)) << "not from the lobby";
}

/// How much of what lies beneath a dialog shows through it, beside its buttons and below a message of two lines:
/// the share, when it is the same at every point, and -1 otherwise.
double ShowingThrough(test::Client& client, CNoticeDlg& dialog) {
    const double s = Main::gameScaleBaseY;
    dialog.visible = false;
    const auto bare = client.App().StageScreenshot();
    dialog.visible = true;
    const auto covered = client.App().StageScreenshot();
    int quarter = 0, none = 0, points = 0;
    for (double x = 10; x < 400; x += 7)
        for (double y = 76; y < 152; y += 5) {
            if (x > 55 && x < 345)
                continue;
            ++points;
            const int px = int(dialog.x + x * s), py = int(dialog.y + y * s);
            bool isQuarter = true, isNone = true;
            for (const int shift : {0, 8, 16}) {
                const int under = int(bare->GetPixel(px, py) >> shift & 0xFF);
                const int over = int(covered->GetPixel(px, py) >> shift & 0xFF);
                isQuarter &= std::abs(over - 0.25 * under) <= 1.5;
                isNone &= over <= 1;
            }
            quarter += isQuarter;
            none += isNone;
        }
    return quarter == points ? 0.25 : none == points ? 0 : -1;
}

TEST(NoticeDialog, NoticesAndInvitationsLetAQuarterOfWhatIsBeneathThroughButNotOfAnInvitation) {
    test::Client client({.draw = true});
    client.LogIn();
    CCommonCtrl& common = *Main::commonCtrl;
    client.Receive(wire::UserGroup{{test::MakeUser(0, "Ann"), test::MakeUser(1, "Bob")}});
    const struct { int width, height; } screens[] = {{1200, 800}, {1920, 1080}};
    for (const auto& screen : screens) {
        client.Resize(screen.width, screen.height);
        client.Settle();
        const auto where = testing::Message() << screen.width << "x" << screen.height;
        common.CreateNoticeDlg("The lobby closes at midnight.", CNoticeDlg::NOTICE, 500, 400);
        client.Receive(wire::TableInvite{4, 1, "Ann"});
        client.Step();
        client.Capture(fmt::format("notice-and-invitation-{}x{}", screen.width, screen.height));
        EXPECT_EQ(ShowingThrough(client, *common.noticeDlg), 0.25) << where;
        EXPECT_EQ(ShowingThrough(client, *common.inviteDlg.at(0)), 0.25) << where;

        // A second invitation lies 40 pixels lower, over most of the first.
        client.Receive(wire::TableInvite{7, -1, "Bob"});
        client.Step();
        client.Capture(fmt::format("invitations-{}x{}", screen.width, screen.height));
        EXPECT_EQ(ShowingThrough(client, *common.inviteDlg.at(1)), 0) << where;
        common.DestroyInviteDlg(0);
        EXPECT_EQ(ShowingThrough(client, *common.inviteDlg.at(1)), 0.25) << where << ", once alone";

        common.DestroyNoticeDlg();
        common.DestroyInviteDlg(1);
    }
}

TEST(PromoDialog, OpensTheShopAndFreesThePointerWhenClosed) {
    test::Client client;
    client.LogIn(true);
    Main::commonCtrl->DestroyAward();
    client.Capture("promo");
    client.ClickText("SHOP");
    EXPECT_THAT(client.openedLinks, ElementsAre(Main::settings.website + "/shop.php"));
    EXPECT_NE(Main::mouseOverSpriteLayer, -1);

    client.ClickPicture("img/cross.png");
    EXPECT_FALSE(Main::commonCtrl->promoDlg);
    EXPECT_EQ(Main::mouseOverSpriteLayer, -1);
}

TEST(PromoDialog, ReadsValuesOutOfAReply) {
    constexpr auto REPLY = R"({"userid":7,"id":"42","last":1})";
    EXPECT_EQ(CPromoDlg::GetRequestData(REPLY, "userid"), "7");
    EXPECT_EQ(CPromoDlg::GetRequestData(REPLY, "id"), "\"42\"");
    EXPECT_EQ(CPromoDlg::GetRequestData(REPLY, "last"), "");
    EXPECT_EQ(CPromoDlg::GetSteamData(REPLY, "id"), "42");
    EXPECT_EQ(CPromoDlg::GetSteamData(REPLY, "userid"), "");
}

TEST_F(Dialogs, ChatShortCutsWrapComeBackAndSendTheirLines) {
    CChatShortCutDlg row;
    for (const std::string label : {"Hello", "Shot!", "Oops!"})
        row.Create(label, label + " Ann");
    row.ShowButtons(0, 0, 60);
    row.HideButtons();
    EXPECT_FALSE(client.FindText("Hello"));
    row.ShowButtons(100, 300, 160);
    client.Step();
    client.Capture("short-cuts");

    EXPECT_LE(client.FindText("Oops!").value().width, 43) << "the inner width of its button";
    row.OnClick({.type = Event::CLICK, .stageX = 120, .stageY = 334});
    const auto lines = client.Sent<wire::RoomLineRequest>();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_EQ(lines[0].msg, "Oops! Ann");
}

TEST_F(Dialogs, TheHelpPanelAsksItsOwnerToCloseIt) {
    std::shared_ptr<CHelpDlg> help;
    help = Main::_contentLayer->Add<CHelpDlg>([&] { Retire(help); });
    client.Capture("help");
    client.ClickPicture("img/cross.png");
    EXPECT_FALSE(client.FindPicture("img/help/3_step_help.png"));
}

} // namespace
} // namespace brisq
