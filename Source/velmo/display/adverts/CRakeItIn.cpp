#include "velmo/display/adverts/CRakeItIn.h"

#include "Main.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/util/Numbers.h"

#include <utility>

namespace brisq {

CRakeItIn::CRakeItIn(int invitesSent, int type, std::function<void()> close)
    : PromoPopUp(Random() < 0.5 ? "img/promo/mark3promo.jpg" : "img/promo/tourneyscomingsoon.jpg") {
    const auto cross = AddCross(std::move(close));
    cross->SetScale(Main::gameScale);
    cross->MoveTo(m_area.width - cross->Width() - 4, 4);

    const auto reward = AddText("$1.00 vCash per invite. $5.00 vCash per accepted invite.", 13, m_area);
    reward->y = m_area.height - reward->Height() - 10;
    SlideIn(reward, -300);

    const double countLineHeight = type != 0 ? 20 : 0;
    const auto invite = AddInviteButton();
    invite->y = reward->y - countLineHeight - invite->Height();
    if (type != 0)
        AddCountLine(invitesSent, 12, reward->y - countLineHeight);
    MakeDraggable();
}

} // namespace brisq
