#include "velmo/display/hud/CGamesRemaining.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "platform/Browser.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"

#include <fmt/format.h>

#include <cstdlib>

namespace brisq {
namespace {

constexpr GlowFilter OUTLINE{.color = 0x222222, .blurX = 3, .blurY = 3, .strength = 1.4};
constexpr double SLIDE_PULL = 1.4, SLIDE_DAMPING = 0.9;

const User& Me() {
    return server::Registry().Me();
}

void InviteFriends() {
    if (!Main::EXTERNAL_INTERFACE)
        return;
    if (Main::displayState == DisplayState::NORMAL)
        ExternalInterface::Call("Invite", {std::string("all")});
    else
        common::ScreenDisplay()->SetFullScreen(false, false, true);
}

} // namespace

CGamesRemaining::CGamesRemaining() {
    surface = Add<Sprite>();
    const auto background = surface->Add<Bitmap>("img/levelboxnew.png");
    background->SetScale(0.9);
    const double width = background->Width(), height = background->Height();
    surface->y = -height;

    const auto invite = surface->Add<CButtonImage>("img/invitebtn.png", "img/invitebtn_mo.png", InviteFriends);
    invite->SetScale(0.5);
    invite->MoveTo((width - invite->Width()) / 2, height - invite->Height() - 8 * Main::gameScale);
    ClickOnHover(*invite);

    const auto addText = [this](std::string_view text, const char* font, double size, double left, double top) {
        auto label = surface->Add<Label>(text, Font(font, size), left, top);
        label->glow = OUTLINE;
        return label;
    };
    level_tf = addText("1", "Arial Black", 60 * Main::gameScaleY, 0.6 * width, 8 * Main::gameScaleY);
    level_tf->SetAutoSize(TextField::AutoSize::CENTER);
    friendscount_tf = addText("Friends: 0", "Arial Bold", 16, 20, 0.65 * height);
    friendscount_tf->glow.reset();
    vcash_tf = addText("vCash $0.00", "Arial Bold", 16, 0, 0.3 * height);
    vcash_tf->AlignRight(width);
    invites_desc_tf =
        addText("* -$0.10 per friend (max 25)\nDiscount: $0.10 * 0 =  $0.00", "Arial Bold", 14, 10, 0.45 * height);
}

void CGamesRemaining::Reset(bool show) {
    pos_vx = 0;
    surface->MoveTo(show ? Width() : 0, show ? 0 : -surface->Height());
}

void CGamesRemaining::UpdateLevel() {
    level_target = Me().level;
}

void CGamesRemaining::UpdateVCash() {
    vCash_target = Me().vcash;
}

void CGamesRemaining::UpdateFriendsStats() {
    friendscount_tf->SetText(fmt::format("Invites Sent: {} (max. 200)", Me().invites_sent));
    friendscount_tf->glow = OUTLINE;
    invites_desc_tf->SetText("$5.00 vCash per accepted invite\n$1.00 vCash per invite sent\n");
}

void CGamesRemaining::Process() {
    if (common::InLobby())
        return;
    const CTable& table = *Main::tableCtrl->ShownTable();
    Slide(table.BothPressedStart() || table.practice != 0);
    CountFigures();
}

/// In is one width to the right of out.
void CGamesRemaining::Slide(bool in) {
    const double width = surface->Width();
    const double target = in ? width : 0, direction = in ? 1 : -1;
    const double remaining = (target - surface->x) * direction;
    if (remaining > 0) {
        pos_vx = (remaining / width * SLIDE_PULL + pos_vx) * SLIDE_DAMPING;
        surface->x += pos_vx * direction;
    } else {
        pos_vx = 0;
        surface->x = target;
    }
}

void CGamesRemaining::CountFigures() {
    if (level < level_target)
        ++level;
    level_tf->SetText(std::to_string(level));

    // A tenth of the gap a frame, and the last few cents at once.
    const int64_t gap = int64_t{vCash_target} - vCash;
    vCash += static_cast<int>(std::abs(gap) < 10 ? gap : gap / 10);
    vcash_tf->SetText("vCash: " + common::VCashFormat(vCash));
    vcash_tf->x = 10;
}

} // namespace brisq
