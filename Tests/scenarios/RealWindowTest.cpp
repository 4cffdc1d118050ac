// The client in a window of its own, played with the desktop's mouse.

#include "support/Client.h"
#include "support/Player.h"
#include "support/VirtualDisplay.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/RulesSnooker.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brisq::test {

class RealWindow : public testing::Test, public Receiver {
protected:
    /// Has xdotool do something, and waits for the event that it causes.
    void Mouse(const std::string& command, Event::Type awaited) {
        bool arrived = false;
        Stage::Current().AddEventListener(awaited, this, [&arrived] { arrived = true; });
        EXPECT_EQ(ChildProcess("xdotool search --sync --onlyvisible --name '^brisq snooker game$' " + command).Wait(),
                  0);
        EXPECT_TRUE(client.Await([&] {
            client.App().PollWindow();
            return arrived;
        })) << command;
        Stage::Current().RemoveListenersOf(this);
        client.Step(10);
        client.App().Draw();
    }

    void MoveTo(Point point) {
        Mouse(fmt::format("mousemove --window %1 {:.0f} {:.0f}", point.x, point.y), Event::MOUSE_MOVE);
    }
    void Press() { Mouse("mousedown 1", Event::MOUSE_DOWN); }
    void Release() { Mouse("mouseup 1", Event::MOUSE_UP); }
    void Click(Point point) {
        MoveTo(point);
        Press();
        Release();
    }

    /// Logs in, presses Practice, and leaves a red in front of the top middle pocket.
    void ReachTheTable(Main::ControlType type) {
        Click(Client::Centre(client.FindTile("loginguestbtn.png").value()));
        ASSERT_TRUE(client.Await([] { return Main::commonCtrl->awardDlg != nullptr; }));
        Main::commonCtrl->DestroyAward();
        Main::commonCtrl->DestroyPromoDlg();
        Main::g_bContrlType = type;
        Click(Client::Centre(client.FindPicture("img/gamepracticebtn.png").value()));
        ASSERT_TRUE(client.Await([] { return Main::tableCtrl->MyTurnPractice(); }));
        Player(client).Arrange({{0, {1884, 900}}, {1, {1884, 260}}, {2, {3600, 1830}}});
    }

    void ExpectOnePoint() {
        EXPECT_TRUE(client.RunUntil([] { return Main::tableCtrl->rulesCtrl->rules->m_score1P == 1; }));
        client.Settle();
        EXPECT_TRUE(client.FindText("1"));
    }

    VirtualDisplay display;
    Client client{{.window = true}};
};

TEST_F(RealWindow, PotsARedInTheAdvanceType) {
    ASSERT_NO_FATAL_FAILURE(ReachTheTable(Main::CONTROL_TYPE_PC_ADVANCE));
    Click(TableToStage(Player::BallAt(0)));
    Click(TableToStage(Player::BallAt(1)));
    const CRenderSprite& bar = Player::Table().powerBar->PowerBarBg;
    Click({bar.x + bar.width / 2, bar.y + bar.height * 0.7});
    client.Capture("window-advance");
    Click(Player::TipPoint({0, -0.4}));
    ExpectOnePoint();
}

TEST_F(RealWindow, PotsARedInTheBasicType) {
    ASSERT_NO_FATAL_FAILURE(ReachTheTable(Main::CONTROL_TYPE_PC_BASIC));
    const Point red = TableToStage(Player::BallAt(1));
    Click(Player::TipPoint({0, -0.4}));
    MoveTo({900, 500});
    MoveTo(red);
    Press();
    MoveTo({red.x + 120, red.y});
    client.Capture("window-basic");
    Release();
    ExpectOnePoint();
}

} // namespace brisq::test
