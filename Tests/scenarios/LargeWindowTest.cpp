// A window larger than the default on both sides draws a stage of the default's height or width at one scale: the
// picture is the stage's, scaled; the letters are painted for the window's pixels; the pointer lands where the stage
// shows what it presses.

#include "platform/BitmapData.h"
#include "support/Client.h"
#include "support/Controllers.h"
#include "support/Crowd.h"
#include "support/Inventory.h"
#include "support/Peer.h"
#include "support/Player.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/ShopMessages.h"
#include "velmo/display/adverts/ChallengeLeaderBaord.h"
#include "velmo/display/adverts/ProvisRankings.h"
#include "velmo/display/adverts/Rankings.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/awards/Award.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/bet/CBetCtrl.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/dialogs/CExitTableDlg.h"
#include "velmo/display/dialogs/CPromoDlg.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/gateway/CGatewayLayer.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/render/TextureLayout.h"
#include "velmo/display/table/Console.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/gui/CSendField.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace brisq::test {
namespace {

struct Size {
    int width, height;
};

wire::RankList FullPage(int myRank) {
    wire::RankList page{0, myRank, {}};
    for (int row = 0; row < 20; ++row)
        page.rows.push_back({fmt::format("Player {}", row + 1), (2200 - 40 * row) * 256 + 100});
    return page;
}

/// A window's picture brought down to the stage's pixels: each stage pixel is the mean of the window's pixels that
/// it covers, in part or whole.
BitmapData Shrunk(const BitmapData& window, int width, int height, double scale) {
    BitmapData shrunk(width, height);
    // For each stage pixel along an axis, the window pixels that it covers and how much of each.
    const auto spans = [scale](int count, int limit) {
        std::vector<std::vector<std::pair<int, double>>> covered(count);
        for (int i = 0; i < count; ++i)
            for (int p = int(std::floor(i * scale)); p < std::min(limit, int(std::ceil((i + 1) * scale))); ++p)
                if (const double share = std::min(p + 1.0, (i + 1) * scale) - std::max(double(p), i * scale); share > 0)
                    covered[i].emplace_back(p, share);
        return covered;
    };
    const auto columns = spans(width, window.Width()), rows = spans(height, window.Height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::array<double, 3> sum{};
            double weight = 0;
            for (const auto& [row, down] : rows[y])
                for (const auto& [column, across] : columns[x]) {
                    const uint32_t pixel = window.GetPixel(column, row);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += down * across * double(pixel >> (8 * c) & 0xFF);
                    weight += down * across;
                }
            uint32_t mean = 0xFF000000;
            for (int c = 0; c < 3; ++c)
                mean |= uint32_t(std::lround(weight > 0 ? sum[c] / weight : 0)) << (8 * c);
            shrunk.EditPixels()[size_t(y) * width + x] = mean;
        }
    return shrunk;
}

/// The share of the stage's pixels whose colour differs in some channel by more than a fifth of its range.
double ShareDiffering(const BitmapData& one, const BitmapData& other) {
    constexpr int MOST_ALIKE = 51;
    int differing = 0;
    for (int y = 0; y < one.Height(); ++y)
        for (int x = 0; x < one.Width(); ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(one.GetPixel(x, y) >> (8 * c) & 0xFF) - int(other.GetPixel(x, y) >> (8 * c) & 0xFF)) >
                    MOST_ALIKE) {
                    ++differing;
                    break;
                }
    return double(differing) / (one.Width() * one.Height());
}

struct Screen {
    const char* name;
    std::function<void(Client&)> open, close;
    int frames = 8;
};

// Each screen, opened in a window of the stage's own size and again in windows that scale that stage up, is the
// same picture: brought back down to the stage's pixels, it differs only where letters and edges are painted anew at
// the larger size. The title page, the lobby and the table are resized under; each pop-up is opened anew.
TEST(LargeWindow, DrawsEveryScreenAsItsStageScaledUp) {
    constexpr Size STAGE{1422, 800};
    constexpr Size WINDOWS[] = {STAGE, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    Client client({.draw = true, .width = STAGE.width, .height = STAGE.height});
    const auto nothing = [](Client&) {};
    const std::vector<Screen> screens = {
        {"title page", nothing, nothing},
        {"lobby",
         [](Client& c) {
             if (Main::titlePage) {
                 c.LogIn();
                 c.AddPeer("Alice");
                 c.Settle();
             }
         },
         nothing},
        {"weekly rankings", [](Client& c) { c.Receive(wire::WeeklyRanks{FullPage(345)}); },
         [](Client&) { Common().DestroyProvisionalRankingsDlg(); }},
        {"rankings", [](Client& c) { c.Receive(wire::AllTimeRanks{FullPage(3)}); },
         [](Client&) { Common().DestroyRankingsDlg(); }},
        {"lobby selection", [](Client&) { Common().CreateGatewayLayer(false); },
         [](Client&) { Common().DestroyGatewayLayer(); }},
        {"leader board", [](Client&) { Common().CreateChallengeLeaderBoard(); },
         [](Client&) { Common().DestroyChallengeLeaderBoard(); }},
        {"promotion", [](Client&) { Common().CreatePromoDlg("img/promo/membershippromo_bq.jpg"); },
         [](Client&) { Common().DestroyPromoDlg(); }},
        {"prize chest", [](Client&) { Common().CreateAward(PRIZE_VIRTUAL_CASH, 500, "A test", 1); },
         [](Client&) { Common().DestroyAward(); }},
        {"profile pop-up", [](Client& c) { c.ClickText("Alice"); }, [](Client&) { Common().DestroyListProfileDisp(); }},
        {"practice table",
         [](Client& c) {
             if (Common().InLobby())
                 c.Practise();
         },
         nothing, 30},
        {"table setup", [](Client&) { Game().OnTableSetupPressed(); }, [](Client&) { Game().ShowSetupDlg(false); }},
        {"cue chooser", [](Client&) { Game().CreateCueChangerEx(); },
         [](Client&) { Game().DestroyCueChangeExDialog(); }},
        {"shop", [](Client&) { Game().ShowShop(true); }, [](Client&) { Game().ShowShop(false); }, 60},
        {"exit", [](Client&) { Common().CreateExitTableDlg(); }, [](Client&) { Common().DestroyExitTableDlg(); }},
        {"bet panel", [](Client&) { Game().betDlg->CreateBetSetDlg(); },
         [](Client&) { Game().betDlg->DestroyBetSetDlg(); }},
    };

    double worst = 0;
    std::string worstAt;
    for (const Screen& screen : screens) {
        std::shared_ptr<BitmapData> stage;
        for (const auto [width, height] : WINDOWS) {
            const std::string where = fmt::format("{} at {} x {}", screen.name, width, height);
            client.Resize(width, height);
            screen.open(client);
            client.Step(screen.frames);
            ASSERT_EQ(Stage::Current().StageWidth(), STAGE.width) << where;
            ASSERT_EQ(Stage::Current().StageHeight(), STAGE.height) << where;
            const auto picture = client.WindowPicture();
            ASSERT_EQ(picture->Width(), width);
            client.Capture(fmt::format("scaled-{}-{}x{}", screen.name, width, height));
            screen.close(client);
            client.Settle();
            if (!stage) {
                stage = picture;
                continue;
            }
            const double share =
                ShareDiffering(*stage, Shrunk(*picture, STAGE.width, STAGE.height, client.App().StageScale()));
            if (share > worst)
                std::tie(worst, worstAt) = std::pair(share, where);
            EXPECT_LT(share, 0.03) << where;
        }
    }
    RecordProperty("worst", fmt::format("{:.2f}% of the pixels, {}", 100 * worst, worstAt));
    fmt::print("The most that differs: {:.2f}% of the pixels, {}\n", 100 * worst, worstAt);
}

/// Across a text's letters, along rows at a quarter, a half and three quarters of their ink: how many pixels lie
/// between the row's dark and light where it passes from one to the other, for each such passage.
double BlendPixelsPerEdge(const BitmapData& picture, const Rect& letters) {
    int blends = 0, edges = 0;
    for (const double share : {0.25, 0.5, 0.75}) {
        const int y = int(letters.y + share * letters.height);
        std::vector<double> row;
        for (int x = int(letters.x); x < int(letters.Right()); ++x) {
            const uint32_t p = picture.GetPixel(x, y);
            row.push_back(0.3 * (p >> 16 & 0xFF) + 0.59 * (p >> 8 & 0xFF) + 0.11 * (p & 0xFF));
        }
        const auto [darkest, lightest] = std::ranges::minmax(row);
        int last = 0, between = 0; // The last extreme passed, -1 for dark and 1 for light, and the pixels since.
        for (const double level : row) {
            const double t = (level - darkest) / std::max(lightest - darkest, 1.0);
            const int extreme = t <= 0.2 ? -1 : t >= 0.8 ? 1 : 0;
            if (extreme == 0) {
                ++between;
                continue;
            }
            if (last != 0 && extreme != last) {
                ++edges;
                blends += between;
            }
            last = extreme;
            between = 0;
        }
    }
    return double(blends) / std::max(edges, 1);
}

// The letters of a large window are painted for its pixels, at their full size: across each edge of a glyph they
// have no more blend pixels than at 1200 x 800, where the letters of 1200 x 800 stretched by u would have u times as
// many. A tenth of a pixel an edge is left for rows that cross the glyphs at other places of their curves. Tabs,
// buttons and the player list's names are the engine's painted text objects.
TEST(LargeWindow, DrawsItsLettersAsSharpAsTheDefaultWindow) {
    constexpr double SAME = 0.1;
    Client client({.draw = true});
    client.LogIn();
    client.AddPeer("Alice");
    client.Settle();
    const char* texts[] = {"Community", "Tourney Room", "Alice"};
    std::vector<double> small;
    for (const char* text : texts) {
        ASSERT_TRUE(client.FindDrawnText(text)) << text << " is engine-drawn";
        const Rect letters = client.FindLetters(text).value();
        small.push_back(BlendPixelsPerEdge(*client.WindowPicture(), letters));
    }
    for (const Size window : {Size{2560, 1440}, Size{3840, 2160}}) {
        client.Resize(window.width, window.height);
        client.Settle();
        const double scale = client.App().StageScale();
        ASSERT_GT(scale, 1.5);
        for (size_t i = 0; i < std::size(texts); ++i) {
            const Rect stage = client.FindLetters(texts[i]).value();
            const Rect letters{stage.x * scale, stage.y * scale, stage.width * scale, stage.height * scale};
            const double large = BlendPixelsPerEdge(*client.WindowPicture(), letters);
            fmt::print("{}: {:.2f} blend pixels an edge at 1200 x 800, {:.2f} at {} x {}\n", texts[i], small[i], large,
                       window.width, window.height);
            EXPECT_LE(large, small[i] + SAME) << texts[i] << " at " << window.width << " x " << window.height;
        }
        client.Capture(fmt::format("sharp-letters-{}x{}", window.width, window.height));
    }
}

// At 2560 x 1440 the stage is 1422 x 800, and a press in the window acts on what the stage shows there: Guest, Join
// P1, the cue ball carried in hand, the power bar, the close-up that strikes, and the wheel.
TEST(LargeWindow, TakesEachPressWhereTheStageShowsIt) {
    Client client({.width = 2560, .height = 1440, .lobby = {.gatewayPort = 0, .port = 0, .seed = 1, .errorFactor = 0}});
    ASSERT_EQ(Stage::Current().StageWidth(), 1422);
    ASSERT_EQ(Stage::Current().StageHeight(), 800);
    ASSERT_DOUBLE_EQ(client.App().StageScale(), 1.8);

    client.LogIn(); // By a press on Guest.
    const Rect firstRow = client.FindText("#1").value();
    client.Click(Client::Centre(client.FindTile("joinp1_btn.png", {0, firstRow.y - 10, 1422, 40}).value()));
    const auto joins = client.Sent<wire::JoinRequest>();
    ASSERT_EQ(joins.size(), 1U);
    EXPECT_EQ(joins[0].seatIdx, 0);
    ASSERT_TRUE(client.Await([] { return !Main::commonCtrl->InLobby(); }, 10));
    client.LeaveTable();

    Main::g_bContrlType = Main::CONTROL_TYPE_PC_ADVANCE;
    client.ClickPicture("img/gamepracticebtn.png");
    client.Settle();
    Player player(client);
    ASSERT_TRUE(Player::Table().bBallInHand);
    const CVector inHand{3100, 1100};
    player.PlaceCueBall(inHand);
    EXPECT_LT((Player::BallAt(0) - inHand).Magnitude(), 5);

    player.Arrange({{0, {2150, 1100}}, {1, {1900, 400}}});
    Cue& cue = *Player::Table().cue;
    player.SetShot(Player::ContactPoint(1, {1900, 0}));
    player.SetPowerOnBar(40);
    EXPECT_NEAR(cue.cuePower, 40, 1);
    const double power = cue.cuePower;
    client.Wheel(-3);
    EXPECT_NEAR(cue.cuePower, power - 1, 1e-6);
    client.Drag(Player::TipPoint({}), Player::TipPoint({0.3, -0.2}));
    const auto strikes = client.Sent<wire::StrikeRequest>();
    ASSERT_EQ(strikes.size(), 1U);
    EXPECT_NEAR(strikes[0].stroke.cueTip.x, 0.3, 0.02);
    EXPECT_NEAR(strikes[0].stroke.cueTip.y, -0.2, 0.02);
    EXPECT_NEAR(strikes[0].stroke.power, power - 1, 0.5);
}

/// The part that both share.
Rect Within(const Rect& a, const Rect& b) {
    const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const double right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
    return {left, top, std::max(right - left, 0.0), std::max(bottom - top, 0.0)};
}

class WideOrTallWindow : public testing::TestWithParam<Size> {};

INSTANTIATE_TEST_SUITE_P(Windows, WideOrTallWindow,
                         testing::Values(Size{3440, 1440}, Size{2560, 1080}, Size{1440, 2560}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// In a window much wider or taller than the default, the title page, the lobby and a table keep every text and every
// control inside the stage, and no text over another; the welcome line stays above the title's wordmark.
TEST_P(WideOrTallWindow, KeepsEveryTextAndControlInsideAndApart) {
    Client client({.width = GetParam().width, .height = GetParam().height});
    const Rect stage{0, 0, double(Stage::Current().StageWidth()), double(Stage::Current().StageHeight())};
    const auto isText = [](const Drawn& d) {
        return d.kind == Drawn::Kind::TEXT || d.kind == Drawn::Kind::ENGINE_TEXT;
    };
    const auto check = [&](const std::string& screen) {
        SCOPED_TRACE(screen);
        client.Capture(fmt::format("apart-{}-{}x{}", screen, GetParam().width, GetParam().height));
        const std::vector<Drawn> drawn = TakeInventory();
        std::vector<const Drawn*> texts;
        for (const Drawn& d : drawn) {
            // The power's line runs up along its bar, and its box is that of the line unturned.
            if ((!isText(d) && !d.pressable) || d.text.starts_with("SHOT POWER"))
                continue;
            const Rect seen = isText(d) ? Within(d.ink, d.clip.value_or(d.ink)) : d.Visible();
            if (seen.Empty())
                continue;
            constexpr double SLACK = 1;
            EXPECT_TRUE(seen.x >= -SLACK && seen.y >= -SLACK && seen.Right() <= stage.Right() + SLACK &&
                        seen.Bottom() <= stage.Bottom() + SLACK)
                << d.Describe();
            if (isText(d) && d.alpha > 0.2)
                texts.push_back(&d);
        }
        // The lines of one list or chat keep the spacing that they have at 1200 x 800, and are left to it.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                if (texts[i]->clip && texts[i]->clip == texts[j]->clip)
                    continue;
                const Rect one = Within(texts[i]->ink, texts[i]->clip.value_or(texts[i]->ink));
                const Rect other = Within(texts[j]->ink, texts[j]->clip.value_or(texts[j]->ink));
                const Rect both = Within(one, other);
                EXPECT_FALSE(both.width > 1 && both.height > 1) << texts[i]->Describe() << "\n" << texts[j]->Describe();
            }
    };

    check("title");
    const std::vector<Drawn> title = TakeInventory();
    const auto welcome =
        std::ranges::find_if(title, [](const Drawn& d) { return d.text.starts_with("Welcome to Brisq Snooker"); });
    ASSERT_NE(welcome, title.end());
    const Rect art = client.FindTile("title.jpg").value();
    // The wordmark's letters begin 160 rows down the title's picture of 700.
    EXPECT_LE(welcome->ink.Bottom(), art.y + 160 * art.height / 700);

    client.LogIn();
    client.AddPeer("Alice");
    client.Settle();
    check("lobby");
    client.Practise();
    check("table");
}

class LargestWindow : public testing::TestWithParam<Size> {};

INSTANTIATE_TEST_SUITE_P(Windows, LargestWindow,
                         testing::Values(Size{3600, 2400}, Size{3840, 2160}, Size{3440, 1440}, Size{2560, 1440}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// Every text painted as a picture finds room for it on the text surface, whole, with the lobby's chat full of long
// lines beside fifty tables and a long player list, and at a seated table with its chat full: none is left out or
// cut after its first strip. How far down the surface the pictures reach is printed, which is the margin left.
TEST_P(LargestWindow, PaintsEveryTextOfAFullScreenWhole) {
    const Size window = GetParam();
    Client client({.width = window.width, .height = window.height});
    client.LogIn();
    const auto crowd = AddCrowd(client, 50);
    int said = 0;
    const auto chatter = [&](int room, int lines) {
        for (const int end = said + lines; said < end; ++said)
            client.Receive(wire::RoomLine{
                room, crowd[size_t(said % 5)].uid,
                fmt::format("Line {} goes on about the WIDE MAXIMUM BREAK of 147 that got away on the last black, "
                            "and the long safety battle before it, all of it well worth a watch again",
                            said),
                "ffffff"});
        client.Step(30);
    };
    int most = 0;
    const auto check = [&](const char* screen) {
        SCOPED_TRACE(screen);
        int texts = 0;
        for (const Drawn& drawn : TakeInventory())
            if (drawn.kind == Drawn::Kind::ENGINE_TEXT) {
                ++texts;
                EXPECT_FALSE(drawn.cutShort) << drawn.Describe();
            }
        const int rows = Main::renderEngine->TextRowsInUse();
        most = std::max(most, rows);
        fmt::print("{} at {} x {}: {} engine texts, {} of the text surface's {} rows in use\n", screen, window.width,
                   window.height, texts, rows, int(TextureLayout::TEXT.height));
    };

    chatter(Main::commonCtrl->sendEdit->_room_idx, 40);
    check("lobby");
    client.Resize(1200, 800);
    client.Step(10);
    client.Resize(window.width, window.height);
    client.Step(10);
    check("lobby after a resize");
    for (int round = 0; round < 30; ++round) {
        chatter(Main::commonCtrl->sendEdit->_room_idx, 3);
        check("lobby as the chat goes on");
    }

    Peer& ann = client.AddPeer("Ann");
    client.JoinTable(0, 0);
    ann.Join(0, 1);
    client.Settle();
    ann.Send(wire::StartRequest{0, 1});
    client.Settle();
    chatter(Main::commonCtrl->sendEdit->_room_idx, 40);
    check("seated");
    RecordProperty("rows", most);
}

} // namespace
} // namespace brisq::test
