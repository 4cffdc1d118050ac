#include "velmo/display/helpers/CHelpers.h"

#include "support/AtTable.h"
#include "velmo/display/aiming/Cue.h"

namespace brisq {
namespace {

class HintArrows : public test::AtTable {
protected:
    HintArrows() : test::AtTable({.draw = true}) {
        client.Practise();
        Main::g_bContrlType = Main::CONTROL_TYPE_MOBILE;
        Screen().cue->select = Cue::SHOT_SET;
        Main::_contentLayer->AddChild(arrows);
    }

    ~HintArrows() override { arrows->RemoveFromParent(); }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            arrows->Process();
    }

    const DisplayObject& PowerBarArrow() const { return *arrows->Children().at(0); }
    const DisplayObject& FineTunerArrow() const { return *arrows->Children().at(1); }

    const std::shared_ptr<CHelpers> arrows = std::make_shared<CHelpers>();
};

TEST_F(HintArrows, BounceWhileTheShotIsSetAndFadeOutsideTheirBand) {
    EXPECT_FALSE(PowerBarArrow().visible || FineTunerArrow().visible) << "hidden until the first frame";
    client.MoveTo({300, 300});
    double highest = 180, lowest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Run(1);
        ASSERT_TRUE(PowerBarArrow().visible && FineTunerArrow().visible);
        highest = std::min(highest, FineTunerArrow().y);
        lowest = std::max(lowest, FineTunerArrow().y);
        // Each bounces away from the other, up and inwards, by as much on both axes.
        EXPECT_NEAR(FineTunerArrow().x - 23, 180 - FineTunerArrow().y, 1e-9);
        EXPECT_NEAR(710 - PowerBarArrow().x, 180 - PowerBarArrow().y, 1e-9);
    }
    EXPECT_NEAR(highest, 174, 0.1);
    EXPECT_NEAR(lowest, 180, 0.25) << "40 frames span a whole bounce";
    client.Capture("hint-arrows");

    // The band runs from one and a half times the fine tuner's x to the power bar's.
    client.MoveTo({20, 300});
    Run(1);
    EXPECT_EQ(PowerBarArrow().Alpha(), 1) << "the first frame outside only turns the arrows off";
    Run(5);
    EXPECT_NEAR(FineTunerArrow().Alpha(), 0.5, 1e-9);
    Run(5);
    EXPECT_NEAR(PowerBarArrow().Alpha(), 0, 1e-9);
    client.MoveTo({700, 300});
    Run(1);
    EXPECT_EQ(FineTunerArrow().Alpha(), 1) << "coming back shows them at once";
}

TEST_F(HintArrows, StayHiddenUnlessAMobilePlayerAdjustsAShot) {
    client.MoveTo({300, 300});
    struct Case {
        const char* what;
        int controlType;
        Cue::State select;
    };
    for (const auto& [what, controlType, select] :
         {Case{"advanced controls", Main::CONTROL_TYPE_PC_ADVANCE, Cue::SHOT_SET},
          Case{"basic controls", Main::CONTROL_TYPE_PC_BASIC, Cue::SHOT_SET},
          Case{"still aiming", Main::CONTROL_TYPE_MOBILE, Cue::AIMING}}) {
        Main::g_bContrlType = controlType;
        Screen().cue->select = select;
        Run(1);
        EXPECT_FALSE(PowerBarArrow().visible || FineTunerArrow().visible) << what;
    }

    Main::g_bContrlType = Main::CONTROL_TYPE_MOBILE;
    Screen().cue->select = Cue::SHOT_SET;
    Run(1);
    ASSERT_TRUE(PowerBarArrow().visible);
    Screen().bActiveSim = true;
    Run(1);
    EXPECT_FALSE(arrows->visible) << "a running shot hides them";
    Screen().bActiveSim = false;
    Run(1);
    EXPECT_TRUE(arrows->visible);
}

} // namespace
} // namespace brisq
