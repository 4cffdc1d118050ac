#include "velmo/display/profile/CFriendsListObj.h"

#include "Constants.h"
#include "Main.h"
#include "platform/Bitmap.h"
#include "platform/Browser.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/session/CSession.h"

#include <fmt/format.h>

namespace brisq {

CFriendsListObj::CFriendsListObj(double width, double height, std::optional<std::string> uid, int rating)
    : m_uid(std::move(uid)), m_rating(rating), m_area{0, 0, width, height} {
    const auto background = Add<Bitmap>("img/friendlistbg.png");
    background->SetWidth(width);
    background->SetHeight(height);
    highlight = Add<Sprite>();
    FillRoundRect(highlight->graphics, m_area, 0, 0x4A97D2, 0.15);

    const bool canInvite = common::SessionCtrl()->GetMyLoginType() == LOGIN_FACEBOOK;
    img = Add<Bitmap>(canInvite ? "img/noimagem_invite.png" : "img/noimagem.png");
    const auto mask = std::make_shared<Sprite>();
    FillRoundRect(mask->graphics, m_area, 0, 0xFFFFFF);
    img->SetMask(mask);

    nameText = Add<Label>("", Font("Arial Black", 12 * Main::gameScale));
    nameText->glow = GlowFilter{.color = 0x000000, .blurX = 1.3, .blurY = 1.3, .strength = 5};
    ratingText =
        std::make_shared<Label>(std::to_string(rating), Font("Arial Black", 15 * Main::gameScale, RatingColor(rating)));
    tableDetailsText = std::make_shared<Label>("", Font("Arial Black", 11, 0x555555));
    SetHover(false);
    if (m_uid)
        UpdateImage(CSession::GraphPictureUrl(*m_uid));

    buttonMode = true;
    mouseChildren = false;
    AddEventListener(Event::MOUSE_OVER, this, [this] { SetHover(true); });
    AddEventListener(Event::MOUSE_OUT, this, [this] { SetHover(false); });
    AddEventListener(Event::CLICK, this, &CFriendsListObj::OnClick);
}

uint32_t CFriendsListObj::RatingColor(int rating) {
    struct Tier {
        int below;
        uint32_t color;
    };
    for (const Tier tier : {Tier{1200, 0x28BE00}, Tier{1500, 0x00A3D9}, Tier{1800, 0x8A0BCB}, Tier{2100, 0xFF7300}})
        if (rating < tier.below)
            return tier.color;
    return 0xDF0B0B;
}

void CFriendsListObj::Update(const std::string& uid, int rating) {
    m_uid = uid;
    m_rating = rating;
    UpdateImage(CSession::GraphPictureUrl(uid));
    nameText->SetText("Challenge");
    SetHover(highlight->visible);
}

void CFriendsListObj::UpdateRating(int rating) {
    m_rating = rating;
    ratingText->SetDefaultTextFormat(Font("Arial Black", 12, RatingColor(rating)));
    ratingText->SetText(fmt::format("{} {}", server::Registry().GetPlayerType(m_uid), rating));
}

void CFriendsListObj::UpdateImage(const std::string& url) {
    if (Constants::get_enableConsole())
        ChatLine("FriendsList - UpdateImage: " + url, "886611");
    pictLdr.LoadPicture(url, [this](std::shared_ptr<BitmapData> picture) {
        if (!picture)
            return;
        img->bitmapData = std::move(picture);
        SetHover(highlight->visible);
    });
}

void CFriendsListObj::SetHover(bool over) {
    const double growth = over ? 2 : -2;
    img->SetWidth(m_area.width + growth);
    img->SetHeight(m_area.height + growth);
    CentreIn(*img, m_area);
    nameText->ShrinkToFit(m_area.width);
    nameText->SetScale(nameText->scaleX * (over ? 1.05 : 1));
    CentreIn(*nameText, m_area);
    highlight->visible = over;
}

void CFriendsListObj::OnClick() const {
    if (!Main::EXTERNAL_INTERFACE)
        return;
    if (m_uid)
        ExternalInterface::Call("Challenge", {*m_uid});
    else
        ExternalInterface::Call("Invite");
}

} // namespace brisq
