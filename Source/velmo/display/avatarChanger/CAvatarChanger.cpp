#include "velmo/display/avatarChanger/CAvatarChanger.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CLobbyCtrl.h"

#include <algorithm>

namespace brisq {

namespace {

// At scale 1.
constexpr double WIDTH = 450, HEIGHT = 350, MARGIN = 10;
constexpr Rect PICTURE{87, 18, 276, 276};

} // namespace

CAvatarChanger::CAvatarChanger() {
    const auto surface = Add<Sprite>();
    FillRoundRect(surface->graphics, {0, 0, WIDTH, HEIGHT}, 8, 0x000000);
    FillRoundRect(surface->graphics, {3, 3, WIDTH - 6, HEIGHT - 6}, 8, 0xDDDDDD);
    avatarBmp = surface->Add<Bitmap>();

    cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", [] { Main::lobbyCtrl->ShowAvatarChanger(false); });
    cross->SetScale(1.2);
    cross->MoveTo(WIDTH - cross->Width() - MARGIN, MARGIN);
    okBtn = Add<CButtonImage>("img/ok.png", "img/ok_mo.png", [this] { OnOkClick(); });
    okBtn->SetScale(0.5);
    okBtn->MoveTo(WIDTH - okBtn->Width() - MARGIN, HEIGHT - okBtn->Height() - MARGIN);

    arrowL = AddArrow(ArrowButton::LEFT);
    arrowL->x = MARGIN;
    arrowR = AddArrow(ArrowButton::RIGHT);
    arrowR->x = WIDTH - arrowR->Width() - MARGIN;

    femaleCheckBox = Add<CCheckBox>(0.6);
    const Rect box = femaleCheckBox->LocalBounds();
    femaleCheckBox->MoveTo(MARGIN - box.x, HEIGHT - MARGIN - box.Bottom());
    femaleCheckBox->AddEventListeners();
    // The box has toggled by the time the press bubbles up to it.
    femaleCheckBox->AddEventListener(Event::MOUSE_DOWN, this, [this] {
        UpdateAvatarImage(Avatar::Decode(Avatar{!femaleCheckBox->bChecked, m_avatar.index}.Encode()));
    });
    const auto genderText = Add<Label>("Female", Font("Arial Bold", 20, 0x222222), MARGIN + box.width + 5);
    genderText->y = HEIGHT - MARGIN - (box.height + genderText->Height()) / 2;

    visible = false;
    MakeDraggable(surface.get());
    ShieldPointer();
}

std::shared_ptr<Sprite> CAvatarChanger::AddArrow(ArrowButton::Direction direction) {
    auto arrow = Add<ArrowButton>(direction);
    arrow->y = PICTURE.y + (PICTURE.height - arrow->Height()) / 2;
    arrow->AddEventListener(Event::MOUSE_DOWN, this,
                            [this, direction] { UpdateAvatarImage(m_avatar.Stepped(direction)); });
    return arrow;
}

void CAvatarChanger::Show(bool show) {
    if (std::exchange(visible, show) == show)
        return;
    if (show) {
        SetScale(std::min(Main::gameScale, 0.6 * Main::stageHeight / HEIGHT));
        MoveTo((Main::stageWidth - Width()) / 2, 0.3 * Main::stageHeight);
        UpdateAvatarData();
    } else {
        cross->ResetHover();
        okBtn->ResetHover();
        ReleasePointer();
    }
}

void CAvatarChanger::UpdateAvatarData() {
    UpdateAvatarImage(Avatar::Decode(Main::clientShell->m_users.Me().avatarData));
    femaleCheckBox->Reset(!m_avatar.male);
}

void CAvatarChanger::UpdateAvatarImage(Avatar avatar) {
    m_avatar = avatar;
    avatarBmp->bitmapData = AssetLibrary::GetBitmapData(avatar.Picture());
    FitInto(*avatarBmp, PICTURE);
}

void CAvatarChanger::OnOkClick() {
    Main::lobbyCtrl->ShowAvatarChanger(false);
    Main::clientShell->SendServerAvatarData(m_avatar.Encode());
}

} // namespace brisq
