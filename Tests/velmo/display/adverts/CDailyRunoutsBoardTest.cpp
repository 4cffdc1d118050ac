#include "velmo/display/adverts/CDailyRunoutsBoard.h"

#include "platform/Timer.h"
#include "support/Client.h"
#include "velmo/display/tableList/CTableList.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

namespace brisq::test {
namespace {

struct Window {
    int width, height;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << 'x' << window.height;
}

/// The lobby's header in a window of each size from the start, with a tournament in two hours.
class TournamentBox : public testing::TestWithParam<Window> {
protected:
    TournamentBox() : client({.draw = true, .width = GetParam().width, .height = GetParam().height}) {
        client.LogIn();
        Main::lobbyCtrl->ProcessTourneyData(7, double(EpochMilliseconds()) / 1000 + 7200, "Spring Cup", 12);
        client.Step(60); // The box is drawn again each second.
    }

    static CDailyRunoutsBoard& Board() { return *Main::lobbyCtrl->dailyRunoutsBoard; }

    Rect Clock() const {
        for (const std::string& text : client.Texts())
            if (std::regex_match(text, std::regex(R"(\d\d [A-Z][a-z]{2} \d\d:\d\d:\d\d)")))
                return client.FindText(text).value();
        throw std::runtime_error("no clock");
    }

    /// Whether the board lets through that share of the light at a point where it has no text, in each channel, to
    /// within a step of rounding.
    ::testing::AssertionResult LetsThrough(double share, Point point) {
        const auto at = [&] { return client.Screenshot()->GetPixel(ToInt(point.x), ToInt(point.y)); };
        const uint32_t shaded = at();
        Board().visible = false;
        client.Step();
        const uint32_t bare = at();
        Board().visible = true;
        client.Step();
        for (int shift : {0, 8, 16})
            if (std::abs(double(shaded >> shift & 0xFF) - share * double(bare >> shift & 0xFF)) > 1.5)
                return ::testing::AssertionFailure()
                       << fmt::format("{:06x} over {:06x} at ({}, {})", shaded, bare, point.x, point.y);
        return ::testing::AssertionSuccess();
    }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(Windows, TournamentBox, testing::Values(Window{1200, 800}, Window{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_P(TournamentBox, StandsWhereTheDesignPutsItWithItsLinesAtFullSizeBesideTheClock) {
    const double sx = Main::gameScaleX, sy = Main::gameScaleY;
    const CDailyRunoutsBoard& board = Board();
    client.Capture(fmt::format("tournament-box-{}x{}", GetParam().width, GetParam().height));
    const CRenderSprite& box = *board.tourneyCountDownBGSprite;
    const CButtonRender& button = *board.gotoTourneyBtn;
    const struct {
        std::string name;
        double drawn, design;
    } figures[] = {
        {"box x", box.x, 320 * sx - 5},
        {"box y", box.y, 40 * sy},
        {"box width", box.width, 350 * sx},
        {"box height", box.height, 70 * sy},
        {"button width", button.width, 180},
        {"button height", button.height, 25},
        {"button x", button.x, box.x + box.width - 180 - 10},
        {"button y", button.y, box.y + box.height - 25 - 2},
    };
    for (const auto& figure : figures)
        EXPECT_NEAR(figure.drawn, figure.design, 1e-6) << figure.name;

    const CRenderText* lines[] = {&*board.tourneyCountDownText, &*board.tourneyTitleText, &*board.tourneyStatsText};
    const char* starts[] = {"Next Tournament: 1 hour 59 mins ", "Tournament: Spring Cup", "Entrants: 12"};
    for (int row = 0; row < 3; ++row) {
        const CRenderText& line = *lines[row];
        EXPECT_TRUE(line.str.starts_with(starts[row])) << line.str;
        EXPECT_EQ(line.sx, 1) << row;
        EXPECT_EQ(line.sy, 1) << row;
        EXPECT_NEAR(line.x, 320 * sx, 1e-6) << row;
        EXPECT_NEAR(line.y, 42 * sy + 18 * row, 1e-6) << row;
    }

    // The clock's box is darker and lower at first than after a resize.
    const auto expectBox = [&](double alpha, double height) {
        const Rect clock = Clock();
        const double middle = clock.x + clock.width / 2;
        EXPECT_TRUE(LetsThrough(1 - alpha, {middle, height - 1.5})) << "inside, at " << alpha;
        EXPECT_TRUE(LetsThrough(1, {middle, height + 2.5})) << "below, at " << alpha;
    };
    expectBox(0.4, 30 * Main::gameScaleY);
    client.Resize(GetParam().width + 100, GetParam().height + 100);
    client.Step();
    expectBox(0.3, 35);
}

/// Windows tall for their width, whose header is too low for the box at its place.
class TallTournamentBox : public TournamentBox {};

INSTANTIATE_TEST_SUITE_P(Windows, TallTournamentBox,
                         testing::Values(Window{800, 1000}, Window{768, 1024}, Window{900, 1200}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_P(TallTournamentBox, RisesTowardTheClockWithItsLinesAndButtonReadableAndTheTablesUnderTheHeader) {
    client.Capture(fmt::format("tournament-box-{}x{}", GetParam().width, GetParam().height));
    const CDailyRunoutsBoard& board = Board();
    const CRenderSprite& box = *board.tourneyCountDownBGSprite;
    EXPECT_GE(box.y, Clock().Bottom()) << "below the clock";

    // The button's capitals are as large as the lines' least letters, and its plate holds them with a pixel to
    // spare, clear of the lines.
    const CButtonRender& button = *board.gotoTourneyBtn;
    const Rect plate = client.FindTile("buttonbg.png", {button.x, button.y, button.width, button.height}).value();
    const Rect label = client.FindLetters("Tourney Room").value();
    EXPECT_GE(client.FindDrawnText("Tourney Room")->CapHeight().value(), 10);
    const double room = 1 - 1e-9;
    EXPECT_GE(label.x - plate.x, room);
    EXPECT_GE(plate.Right() - label.Right(), room);
    EXPECT_GE(label.y - plate.y, room);
    EXPECT_GE(plate.Bottom() - label.Bottom(), room);
    for (const CRenderText* line : {&*board.tourneyCountDownText, &*board.tourneyTitleText, &*board.tourneyStatsText}) {
        const Rect letters = client.FindLetters(line->str).value();
        EXPECT_GE(letters.height, 10) << line->str;
        EXPECT_FALSE(letters.Intersects(plate)) << line->str;
    }
    // The button leaves the short lines beside it their width.
    for (const CRenderText* line : {&*board.tourneyTitleText, &*board.tourneyStatsText})
        EXPECT_EQ(line->sx, line->sy) << line->str << " is narrowed";

    // No strip is left between the header and the first table.
    const CLobbyCtrl& lobby = *Main::lobbyCtrl;
    EXPECT_EQ(lobby.lobbyTableList->y, std::trunc(lobby.GetHeaderHeight()));
    client.ClickText("Tourney Room");
    EXPECT_TRUE(Main::commonCtrl->gatewaylayer);
}

} // namespace
} // namespace brisq::test
