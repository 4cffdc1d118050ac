// The client's answers to what the widget kit asks of the game.

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawAimFineTuner.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/WidgetHost.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/ChatLine.h"

namespace brisq {

namespace {

class Services final : public WidgetServices {
public:
    bool HasAccess(int accessLevel) const override {
        return Main::clientShell && server::Registry().HasAccess(0, accessLevel);
    }
    int VirtualCash() const override { return server::Registry().GetMyVCash(); }
    bool IsNewFeature(int feature) const override { return server::Registry().NewFeature(feature); }
    void FeatureUsed(int feature) override {
        server::Registry().UpdateFeature(feature, false);
        server::Send().SendServerNewFeaturesData();
    }
    void ChatColourChanged(int colour, bool send) override {
        common::IMCtrl()->UpdateTextColor();
        if (send)
            server::Send().SendServerTextColorChange(colour);
    }
    void ChatLine(std::string_view text, std::string_view colour) override { brisq::ChatLine(text, colour); }

    bool TableTakesPress() const override {
        return Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE && (AimFollowsPointer() || OverFineTuner());
    }
    bool TableTakesMove() const override {
        return AimFollowsPointer() && Main::g_bContrlType != Main::CONTROL_TYPE_MOBILE;
    }
    bool TableHoldsPointer() const override { return OverFineTuner(); }

private:
    /// Null in the lobby, where the state that the cue was left in means nothing.
    static const Console* TableScreen() {
        const bool atTable = Main::commonCtrl && !common::InLobby() && game::Exists();
        return atTable ? game::TheConsole() : nullptr;
    }
    static bool AimFollowsPointer() {
        const Console* console = TableScreen();
        return console && console->cue->select == Cue::AIM_CHOSEN;
    }
    static bool OverFineTuner() {
        const Console* console = TableScreen();
        return console && console->drawAimFineTuner && console->drawAimFineTuner->bMouseOver;
    }
};

Services clientServices;

} // namespace

double& WidgetHost::gameScale = Main::scales.x;
double& WidgetHost::gameScaleY = Main::scales.y;
double& WidgetHost::gameScaleBaseY = Main::scales.stageY;
double& WidgetHost::screenWidth = Main::_screenWidth;
double& WidgetHost::screenHeight = Main::_screenHeight;
int& WidgetHost::mouseOverSpriteLayer = Main::mouseOverSpriteLayer;
WidgetServices& WidgetHost::services = clientServices;

} // namespace brisq
