#include "velmo/display/adverts/PromoPopUp.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

namespace brisq {

PromoPopUp::PromoPopUp(std::string_view picture) {
    m_area = Add<Bitmap>(picture)->LocalBounds();
    ShieldPointer();
}

std::shared_ptr<CButtonImage> PromoPopUp::AddCross(std::function<void()> close) {
    auto cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", std::move(close));
    ClickOnHover(*cross);
    return cross;
}

std::shared_ptr<CButtonImage> PromoPopUp::AddInviteButton() {
    auto button = Add<CButtonImage>("img/share/invitebtn.png", "img/share/invitebtn_mo.png", [] {
        if (Main::EXTERNAL_INTERFACE)
            ExternalInterface::Call("Invite", {std::string("all")});
    });
    CentreIn(*button, m_area);
    ClickOnHover(*button);
    return button;
}

std::shared_ptr<Label> PromoPopUp::AddText(std::string_view text, double size, const Rect& area,
                                           TextFormat::Align align) {
    TextFormat format = Font("Arial Black", size);
    format.align = align;
    auto line = Add<Label>(text, format, area.x, area.y);
    line->SetWordWrap(true);
    line->SetWidth(area.width);
    return line;
}

void PromoPopUp::AddCountLine(int invitesSent, double size, double top) {
    constexpr int INVITES_WANTED = 20;
    const int missing = SaturatingSub(INVITES_WANTED, invitesSent);
    AddText(fmt::format("({}/{}) - Send {} more invite{} to stop this pop-up", invitesSent, INVITES_WANTED, missing,
                        missing == 1 ? "" : "s"),
            size, {50, top, m_area.width - 100, 0});
}

void PromoPopUp::SlideIn(const std::shared_ptr<Label>& line, double startX) {
    m_sliders.push_back({line, std::exchange(line->x, startX)});
}

void PromoPopUp::Process() {
    for (Slider& slider : m_sliders) {
        double& left = slider.line->x;
        if (left < slider.target) {
            slider.speed += 1;
            left += slider.speed;
        } else if (slider.speed < 0.1) {
            left = slider.target;
            slider.speed = 0;
        } else {
            slider.speed *= -0.9;
            left += slider.speed;
        }
        slider.speed *= 0.94;
    }
}

} // namespace brisq
