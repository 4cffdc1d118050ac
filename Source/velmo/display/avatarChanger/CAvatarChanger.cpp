#include "velmo/display/avatarChanger/CAvatarChanger.h"

#include "platform/AssetLibrary.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"

#include <cmath>
#include <limits>
#include <utility>

namespace brisq {

namespace {

// Before the scale.
constexpr double WIDTH = 450, HEIGHT = 350, PICTURE_SIDE = 300;

} // namespace

CAvatarChanger::CAvatarChanger(AvatarChooserHost host) : m_host(std::move(host)), m_scale(m_host.scale) {
    const double s = m_scale, sx = m_host.scaleX, sy = m_host.scaleY;
    const double width = WIDTH * s, height = HEIGHT * s;
    const auto surface = Add<Sprite>();
    FillRoundRect(surface->graphics, {0, 0, width, height}, 8 * s, 0x000000);
    FillRoundRect(surface->graphics, {3 * s, 3 * s, width - 6 * s, height - 6 * s}, 8 * s, 0xDDDDDD);

    cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", [this] { m_host.close(); });
    cross->SetScale(1.2 * s);
    cross->MoveTo(width - cross->Width() - 10 * s, 10 * s);
    okBtn = Add<CButtonImage>("img/avatarok.png", "img/avatarok_mo.png", [this] { OnOkClick(); });
    okBtn->SetScale(2 * s);
    okBtn->MoveTo(width - okBtn->Width() - 20 * s, height - okBtn->Height() - 10 * s);

    femaleCheckBox = Add<CCheckBox>(0.6);
    const Rect box = femaleCheckBox->LocalBounds();
    // The box is centred on its origin; its left edge keeps the margin, inside the dialog's border.
    femaleCheckBox->MoveTo(10 * sx - box.x, height - box.Bottom() - 10 * sy);
    femaleCheckBox->AddEventListeners();
    // The box has toggled by the time the press bubbles up to it.
    femaleCheckBox->AddEventListener(Event::MOUSE_DOWN, this, [this] {
        UpdateAvatarImage(Avatar::Decode(Avatar{!femaleCheckBox->bChecked, m_avatar.index}.Encode()));
    });
    genderText = Add<Label>("Female", Font("Arial Bold", std::trunc(20 * s), 0x222222), 10 * sx + box.width + 5 * sx);
    genderText->y = femaleCheckBox->y + box.y + (box.height - genderText->Height()) / 2;

    visible = false;
    MakeDraggable(surface.get());
    ShieldPointer();
    AddEventListener(Event::ADDED_TO_STAGE, this, &CAvatarChanger::OnAddedToStage);
}

/// Once, when it is first shown; its owner places it again at each change of the window.
void CAvatarChanger::OnAddedToStage() {
    RemoveEventListener(Event::ADDED_TO_STAGE, this, &CAvatarChanger::OnAddedToStage);
    const double s = m_scale, sx = m_scale, width = WIDTH * s, height = HEIGHT * s;
    Place();
    avatarBmp = std::make_shared<Bitmap>();
    AddChildAt(avatarBmp, 1); // Over the background, under the buttons.
    UpdateAvatarImage(m_avatar);
    avatarBmp->MoveTo(width / 2 - avatarBmp->Width() / 2, height / 2 - avatarBmp->Height() / 2);
    // The label beside the check box would reach over the picture's lower corner: it stands below the picture
    // instead, inside the dialog's border.
    const Rect picture{avatarBmp->x, avatarBmp->y, avatarBmp->Width(), avatarBmp->Height()};
    if (picture.Intersects({genderText->x, genderText->y, genderText->Width(), genderText->Height()})) {
        genderText->ShrinkToFit(std::numeric_limits<double>::infinity(), height - 3 * s - picture.Bottom());
        genderText->y = picture.Bottom();
    }

    arrowL = AddArrow(ArrowButton::LEFT);
    arrowL->x = 10 * sx;
    arrowR = AddArrow(ArrowButton::RIGHT);
    arrowR->x = width - arrowR->Width() - 10 * sx;
}

std::shared_ptr<Sprite> CAvatarChanger::AddArrow(ArrowButton::Direction direction) {
    auto arrow = Add<ArrowButton>(direction);
    arrow->SetScale(m_scale);
    arrow->y = HEIGHT * m_scale / 2 - arrow->Height() / 2;
    arrow->AddEventListener(Event::MOUSE_DOWN, this,
                            [this, direction] { UpdateAvatarImage(m_avatar.Stepped(direction)); });
    return arrow;
}

void CAvatarChanger::Show(bool show) {
    if (std::exchange(visible, show) == show)
        return;
    if (show) {
        UpdateAvatarData();
    } else {
        cross->ResetHover();
        okBtn->ResetHover();
        ReleasePointer();
    }
}

void CAvatarChanger::Place() {
    const Point stage = m_host.stageSize();
    MoveTo(stage.x / 2 - WIDTH * m_scale / 2, stage.y * 0.3);
}

void CAvatarChanger::TakeOver(const CAvatarChanger& old) {
    UpdateAvatarImage(old.m_avatar);
    femaleCheckBox->Reset(!m_avatar.male);
}

void CAvatarChanger::UpdateAvatarData() {
    UpdateAvatarImage(Avatar::Decode(m_host.avatarData()));
    femaleCheckBox->Reset(!m_avatar.male);
}

void CAvatarChanger::UpdateAvatarImage(Avatar avatar) {
    m_avatar = avatar;
    if (!avatarBmp)
        return;
    avatarBmp->bitmapData = AssetLibrary::GetBitmapData(avatar.Picture());
    // Whatever the picture's own size, and at the scale that the dialog was made at, which later changes of the
    // window leave as it is: at the stage's scale of the moment the picture would stand off its middle.
    const Rect own = avatarBmp->LocalBounds();
    avatarBmp->scaleX = own.width > 0 ? PICTURE_SIDE * m_scale / own.width : 0;
    avatarBmp->scaleY = own.height > 0 ? PICTURE_SIDE * m_scale / own.height : 0;
}

void CAvatarChanger::OnOkClick() {
    m_host.close();
    m_host.save(m_avatar.Encode());
}

} // namespace brisq
