#include "velmo/display/hud/CGamesRemaining.h"

#include "support/AtTable.h"

namespace brisq {
namespace {

using LevelBox = test::AtTable;

TEST_F(LevelBox, SlidesInAtPracticeAndCountsUpToThePlayersFigures) {
    const auto box = Main::_contentLayer->Add<CGamesRemaining>();
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            box->Process();
    };
    box->y = 400;
    Me().level = 12;
    Me().vcash = 12345;
    box->UpdateLevel();
    box->UpdateVCash();
    box->UpdateFriendsStats();
    run(10);
    EXPECT_TRUE(client.FindText("vCash $0.00")) << "nothing moves in the lobby";

    client.Practise();
    run(2);
    EXPECT_TRUE(client.FindText("vCash: $23.45"));
    run(73);
    EXPECT_TRUE(client.FindText("vCash: $123.45") && client.FindText("12"));
    EXPECT_NEAR(client.FindPicture("img/levelboxnew.png")->x, box->Width(), 0.01);
    client.Capture("level-box");

    Table(Common().myTableIdx).practice = 0;
    run(100);
    EXPECT_EQ(client.FindPicture("img/levelboxnew.png")->x, 0);
}

} // namespace
} // namespace brisq
