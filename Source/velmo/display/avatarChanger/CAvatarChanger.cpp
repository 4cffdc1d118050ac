#include "velmo/display/avatarChanger/CAvatarChanger.h"

#include "Main.h"
#include "platform/AssetLibrary.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"

namespace brisq {

namespace {

// At scale 1.
constexpr double WIDTH = 450, HEIGHT = 350, PICTURE_SIZE = 286, MARGIN = 10;

} // namespace

CAvatarChanger::CAvatarChanger() {
    const auto surface = Add<Sprite>();
    FillRoundRect(surface->graphics, {0, 0, WIDTH, HEIGHT}, 8, 0x000000);
    FillRoundRect(surface->graphics, {3, 3, WIDTH - 6, HEIGHT - 6}, 8, 0xDDDDDD);
    avatarBmp = surface->Add<Bitmap>();

    cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", [this] { Show(false); });
    cross->SetScale(1.2);
    cross->MoveTo(WIDTH - cross->Width() - MARGIN, MARGIN);
    okBtn = Add<CButtonImage>("img/ok.png", "img/ok_mo.png", [this] { OnOkClick(); });
    okBtn->SetScale(0.5);
    okBtn->MoveTo(WIDTH - okBtn->Width() - MARGIN, HEIGHT - okBtn->Height() - MARGIN);

    arrowL = AddArrow("img/numbox_arrowl", -1);
    arrowL->x = MARGIN;
    arrowR = AddArrow("img/numbox_arrowr", 1);
    arrowR->x = WIDTH - arrowR->Width() - MARGIN;

    femaleCheckBox = Add<CCheckBox>(0.6);
    const Rect box = femaleCheckBox->LocalBounds();
    femaleCheckBox->MoveTo(MARGIN - box.x, HEIGHT - MARGIN - box.Bottom());
    femaleCheckBox->AddEventListeners();
    // The box has toggled by the time the press bubbles up to it.
    femaleCheckBox->AddEventListener(Event::MOUSE_DOWN, this, [this] {
        ShowAvatar(Avatar::Decode(Avatar{!femaleCheckBox->bChecked, m_avatar.index}.Encode()));
    });
    const auto genderText = Add<Label>("Female", Font("Arial Bold", 20, 0x222222), MARGIN + box.width + 5);
    genderText->y = HEIGHT - MARGIN - (box.height + genderText->Height()) / 2;

    SetScale(Main::gameScale);
    MoveTo((Main::stageWidth - Width()) / 2, 0.3 * Main::stageHeight);
    visible = false;
    MakeDraggable(surface.get());
    ShieldPointer();
}

std::shared_ptr<Sprite> CAvatarChanger::AddArrow(const std::string& picture, int direction) {
    const auto released = AssetLibrary::GetBitmapData(picture + ".png");
    const auto pressed = AssetLibrary::GetBitmapData(picture + "_md.png");
    const auto arrow = Add<Sprite>();
    const auto face = arrow->Add<Bitmap>(released);
    arrow->y = (HEIGHT - arrow->Height()) / 2;
    arrow->buttonMode = true;
    arrow->AddEventListener(Event::MOUSE_DOWN, this, [this, face, pressed, direction] {
        face->bitmapData = pressed;
        ShowAvatar(m_avatar.Stepped(direction));
    });
    for (const Event::Type type : {Event::MOUSE_UP, Event::MOUSE_OUT})
        arrow->AddEventListener(type, this, [face, released] { face->bitmapData = released; });
    return arrow;
}

void CAvatarChanger::Show(bool show) {
    if (std::exchange(visible, show) == show)
        return;
    if (show) {
        ShowAvatar(Avatar::Decode(Main::clientShell->m_users.Me().avatarData));
        femaleCheckBox->Reset(!m_avatar.male);
    } else {
        cross->ResetHover();
        okBtn->ResetHover();
        ReleasePointer();
    }
}

void CAvatarChanger::ShowAvatar(Avatar avatar) {
    m_avatar = avatar;
    avatarBmp->bitmapData = AssetLibrary::GetBitmapData(avatar.Picture());
    FitInto(*avatarBmp, {(WIDTH - PICTURE_SIZE) / 2, MARGIN, PICTURE_SIZE, PICTURE_SIZE});
}

void CAvatarChanger::OnOkClick() {
    Show(false);
    Main::clientShell->SendServerAvatarData(m_avatar.Encode());
}

} // namespace brisq
