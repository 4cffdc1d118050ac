#include "velmo/general/CCommonCtrl.h"

#include "support/Client.h"
#include "support/Controllers.h"
#include "support/Peer.h"
#include "support/PopUps.h"
#include "velmo/comms/wire/ShopMessages.h"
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
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CLobbyCtrl.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace brisq::test {
namespace {

/// The window that the game starts in, and the size that the player then gives it.
struct Window {
    int startWidth, startHeight, width, height;
};

std::string WindowName(const testing::TestParamInfo<Window>& info) {
    const Window& w = info.param;
    std::string name = fmt::format("{}x{}", w.startWidth, w.startHeight);
    if (w.width != w.startWidth || w.height != w.startHeight)
        name += fmt::format("_to_{}x{}", w.width, w.height);
    return name;
}

class PopUpsInWindow : public testing::TestWithParam<Window> {};

// Every pop-up of the lobby and of a table lies whole inside the window, at its design size where it fits, and the
// control that closes it can be pressed.
TEST_P(PopUpsInWindow, LieWholeInsideTheWindowAndClose) {
    const Window window = GetParam();
    Client client({.width = window.startWidth, .height = window.startHeight});
    client.LogIn();
    Peer& alice = client.AddPeer("Alice");
    if (window.width != window.startWidth || window.height != window.startHeight)
        client.Resize(window.width, window.height);
    const Rect stage{0, 0, double(Stage::Current().StageWidth()), double(Stage::Current().StageHeight())};
    const auto inside = [&](const Rect& r) {
        constexpr double SLACK = 1; // A border drawn from (1, 1) may reach a pixel over.
        return r.x >= stage.x - SLACK && r.y >= stage.y - SLACK && r.Right() <= stage.Right() + SLACK &&
               r.Bottom() <= stage.Bottom() + SLACK;
    };
    const auto text = [](const Rect& r) {
        return fmt::format("({:.1f}, {:.1f}) {:.1f} x {:.1f}", r.x, r.y, r.width, r.height);
    };

    for (const bool atTable : {false, true}) {
        if (atTable) {
            client.JoinTable(0, 0);
            alice.Join(0, -1);
            client.Settle();
        }
        for (const PopUp& popUp : PopUps()) {
            if (popUp.atTable != atTable)
                continue;
            SCOPED_TRACE(popUp.name);
            popUp.open(client);
            client.Step(popUp.framesToOpen);
            const std::optional<Rect> area = popUp.area();
            ASSERT_TRUE(area) << "not shown";
            EXPECT_TRUE(inside(*area)) << text(*area);
            std::optional<Rect> close = popUp.close();
            if (!close && std::string(popUp.name) == "exit")
                close = client.FindText("No", *area);
            ASSERT_TRUE(close) << "nothing closes it";
            EXPECT_TRUE(inside(*close)) << "its close control at " << text(*close);
            client.Capture(fmt::format("popup-{}-{}", popUp.name, WindowName({window, 0})));
            client.Click(Client::Centre(*close));
            client.Step(popUp.framesToClose);
            EXPECT_FALSE(popUp.area()) << "still open";
        }
        for (int slot = 0; slot < std::ssize(Common().inviteDlg); ++slot)
            Common().DestroyInviteDlg(slot);
    }
}

INSTANTIATE_TEST_SUITE_P(CommonCtrl, PopUpsInWindow,
                         testing::Values(Window{800, 1000, 800, 1000}, Window{800, 600, 800, 600},
                                         Window{1024, 600, 1024, 600}, Window{1366, 768, 1366, 768},
                                         Window{1200, 800, 1200, 800}, Window{1920, 1080, 1920, 1080},
                                         Window{2560, 1440, 2560, 1440}, Window{2560, 1440, 800, 600},
                                         Window{1200, 800, 800, 1000}, Window{800, 600, 2560, 1440}),
                         WindowName);

// A window made smaller under an open pop-up takes it along.
TEST(PopUpsInWindow, FollowTheWindowAsItShrinks) {
    Client client;
    client.LogIn();
    client.Receive(wire::WeeklyRanks{FullPage(345)});
    client.Receive(wire::AllTimeRanks{FullPage(3)});
    client.Resize(800, 600);
    const Rect stage{0, 0, 800, 600};
    for (const auto* dialog : std::initializer_list<const DisplayObject*>{Common().provisionalRankingsDlg.get(),
                                                                          Common().rankingsDlg.get()}) {
        const Rect area = Shown(dialog).value();
        EXPECT_TRUE(area.x >= stage.x && area.y >= stage.y && area.Right() <= stage.Right() + 1 &&
                    area.Bottom() <= stage.Bottom() + 1)
            << area.x << ", " << area.y << " " << area.width << " x " << area.height;
    }
    client.Click(Client::Centre(CrossOf(Common().rankingsDlg.get()).value()));
    client.Click(Client::Centre(CrossOf(Common().provisionalRankingsDlg.get()).value()));
    EXPECT_FALSE(Common().rankingsDlg);
    EXPECT_FALSE(Common().provisionalRankingsDlg);
}

// A window made smaller and then large again gives an open pop-up back its own size and place: the rankings, which
// the small window drew smaller, and the avatar chooser, which it only moved up.
TEST(PopUpsInWindow, ComeBackWhenTheWindowGrowsAgain) {
    Client client({.width = 1200, .height = 800});
    client.LogIn();
    client.Receive(wire::AllTimeRanks{FullPage(3)});
    Main::lobbyCtrl->ShowAvatarChanger(true);
    client.Step(8);
    // The rankings are laid out for the window's scale, and made again for another window.
    const std::vector<std::function<const DisplayObject*()>> popUps = {
        [] { return static_cast<const DisplayObject*>(Common().rankingsDlg.get()); },
        [] { return static_cast<const DisplayObject*>(Main::lobbyCtrl->avatarChanger.get()); }};
    std::vector<Rect> first;
    first.reserve(popUps.size());
    for (const auto& popUp : popUps)
        first.push_back(Shown(popUp()).value());

    client.Resize(800, 600);
    client.Step(8);
    client.Resize(1200, 800);
    client.Step(8);
    for (int i = 0; i < std::ssize(popUps); ++i) {
        const Rect area = Shown(popUps[i]()).value();
        EXPECT_NEAR(area.x, first[i].x, 0.5) << i;
        EXPECT_NEAR(area.y, first[i].y, 0.5) << i;
        EXPECT_NEAR(area.width, first[i].width, 0.5) << i;
        EXPECT_NEAR(area.height, first[i].height, 0.5) << i;
    }
}

} // namespace
} // namespace brisq::test
