#include "support/Client.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/widgets/CNewFeature.h"
#include "velmo/display/widgets/CNewFeatureSprite.h"

#include <gtest/gtest.h>

namespace brisq::test {
namespace {

TEST(NewFeatureBadge, BothKindsBlinkUntilDeleted) {
    Client client;
    client.LogIn();

    CNewFeature badge;
    const CRenderSprite* tile = nullptr;
    for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
        if (const auto* sprite = dynamic_cast<const CRenderSprite*>(handle); sprite && sprite->image == "newon.png")
            tile = sprite;
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->ShownImage(), "newon.png") << "lit until its first blink";
    badge.ProcessSecondTimer();
    EXPECT_EQ(tile->ShownImage(), "new.png");
    badge.ProcessSecondTimer();
    EXPECT_EQ(tile->ShownImage(), "newon.png");
    badge.Delete();
    EXPECT_FALSE(tile->IsDrawn());

    const auto sprite = Main::_contentLayer->Add<CNewFeatureSprite>();
    EXPECT_TRUE(client.FindPicture("img/new.png"));
    client.Step(65);
    EXPECT_TRUE(client.FindPicture("img/newon.png"));
    sprite->Delete();
    client.Step(65);
    EXPECT_EQ(sprite->NumChildren(), 0);
}

} // namespace
} // namespace brisq::test
