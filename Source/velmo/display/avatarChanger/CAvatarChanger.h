#pragma once

#include "velmo/display/avatarChanger/Avatar.h"
#include "velmo/display/widgets/ArrowButton.h"
#include "velmo/display/widgets/Panel.h"

namespace brisq {

class CButtonImage;
class CCheckBox;
class Label;

/// The lobby's dialog for picking an avatar. It is made listening and hidden, and lays itself out for the stage's
/// scale when it first comes on stage; a stage of another size has it made again.
class CAvatarChanger : public Panel {
public:
    CAvatarChanger();

    std::shared_ptr<CButtonImage> cross, okBtn;
    std::shared_ptr<Sprite> arrowL, arrowR;
    std::shared_ptr<CCheckBox> femaleCheckBox;

    /// It opens in mid-screen, on the avatar in the player's record. Does nothing when it is in that state already.
    void Show(bool show);
    int GetAvatarIdx() const { return m_avatar.index; }
    /// Mid-stage across, at three tenths of its height.
    void Place();
    /// Shows the avatar that the player has come to in `old`, a chooser made for another stage.
    void TakeOver(const CAvatarChanger& old);

private:
    void OnAddedToStage();
    std::shared_ptr<Sprite> AddArrow(ArrowButton::Direction direction);
    void UpdateAvatarData();
    void UpdateAvatarImage(Avatar avatar);
    void OnOkClick();

    const double m_scale; ///< Main::gameScale when it was made, which its layout keeps.
    Avatar m_avatar;
    std::shared_ptr<Bitmap> avatarBmp;
    std::shared_ptr<Label> genderText;
};

} // namespace brisq
