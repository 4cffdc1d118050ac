#pragma once

#include "velmo/display/avatarChanger/Avatar.h"
#include "velmo/display/widgets/ArrowButton.h"
#include "velmo/display/widgets/Panel.h"

#include <functional>

namespace brisq {

class CButtonImage;
class CCheckBox;
class Label;

/// What the avatar chooser needs of the game, handed in by its owner.
struct AvatarChooserHost {
    double scale = 1, scaleX = 1, scaleY = 1; ///< The stage's scales when the chooser is made.
    std::function<Point()> stageSize;         ///< The stage's width and height of the moment.
    std::function<int()> avatarData;          ///< The avatar in the player's record.
    std::function<void()> close;              ///< Hides the chooser.
    std::function<void(int avatarData)> save; ///< Sends the avatar chosen.
};

/// The lobby's dialog for picking an avatar. It is made listening and hidden, and lays itself out for the stage's
/// scale when it first comes on stage; a stage of another size has it made again.
class CAvatarChanger : public Panel {
public:
    explicit CAvatarChanger(AvatarChooserHost host);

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

    const AvatarChooserHost m_host;
    const double m_scale; ///< The stage's scale when it was made, which its layout keeps.
    Avatar m_avatar;
    std::shared_ptr<Bitmap> avatarBmp;
    std::shared_ptr<Label> genderText;
};

} // namespace brisq
