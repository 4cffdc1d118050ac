#include "velmo/display/adverts/InviteBonus.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"

#include <utility>

namespace brisq {

InviteBonus::InviteBonus(int invitesSent, std::function<void()> close) : PromoPopUp("popupbg_new.png") {
    const double width = m_area.width;
    AddBanner();
    Add<Bitmap>("fullscreen.png")->MoveTo(65, 135);
    const auto cue = Add<Bitmap>("cues/cue_killer.png");
    FitInto(*cue, {55, 90, width - 110, 20});

    const auto cross = AddCross(std::move(close));
    cross->MoveTo(width - cross->Width() - 18, 34);
    const auto invite = AddInviteButton();
    invite->y = 265;

    AddText("NEW - Get 'Killer Cue' for just $50 vCash", 13, {65, 110, width - 100, 0}, TextFormat::LEFT);
    AddText("NEW - Full Screen Mode at Table", 13, {105, 145, width - 140, 0}, TextFormat::LEFT);
    SlideIn(AddText("Brisq Pool News!", 22, {10, 45, width - 20, 0}), -400);
    SlideIn(AddText("Receive $1.00 vCash for every invite sent. $5.00 vCash for each accepted invite.", 14,
                    {20, 194, width - 40, 0}),
            -300);
    SlideIn(AddText("Virtual Cash can be used to Purchase Cues and Bet!", 11, {20, 240, width - 40, 0}), -300);
    AddCountLine(invitesSent, 13, invite->y + invite->Height() + 2);
}

void InviteBonus::AddBanner() {
    const char* picture = "brisqsnookerad1.png";
    CButtonImage* banner = Add<CButtonImage>(picture, picture, [] { OpenLink(Main::settings.website); }).get();
    const auto place = [this, banner](double scale) {
        banner->SetScale(scale);
        CentreIn(*banner, {0, m_area.height + 35, m_area.width, 0});
    };
    place(1);
    banner->AddEventListener(Event::MOUSE_OVER, this, [place] { place(1.05); });
    banner->AddEventListener(Event::MOUSE_OUT, this, [place] { place(1); });
    ClickOnHover(*banner);
}

} // namespace brisq
