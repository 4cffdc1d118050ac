#pragma once

#include "velmo/display/widgets/Panel.h"

#include <optional>
#include <string>
#include <string_view>

namespace brisq {

class Bitmap;
class CButton;
class CPlayerList;
class CRankingsBtn;
class Label;

/// The profile pop-up beside the player list at a table, with Message, Invite and Block. It shows the user in the
/// common controller's `profileData.mouseoverUID`, and keeps `bMouseOver` for the list, which closes it.
class CListProfileDisp : public Panel {
public:
    /// The size of a pop-up at the present scale.
    /// Where it opens: beside the player list, left of it, and wholly above the stage's bottom edge.
    static Point BesideList(const CPlayerList& list);
    static double pWidth();
    static double pHeight();

    /// Builds the whole pop-up; UpdateProfileImage, UpdateStats and UpdateBlockButton fill it.
    CListProfileDisp();

    std::shared_ptr<Label> statsName, statsLevel, statsTitles, statsValues;
    std::shared_ptr<Sprite> pictureSquare;
    std::shared_ptr<CButton> im_btn, invite_btn, block_btn;

    /// Shows the picture of that row of the player list.
    void UpdateProfileImage(int row);
    /// Also decides which buttons are offered.
    void UpdateStats();
    void UpdateBlockButton(const std::string& uid);
    void UpdateBlockedBtnLabel(std::string_view label);
    void RefreshInviteButton();

private:
    void AddButtons();
    void OnIMButtonMouseDown();
    void OnInviteButtonMouseDown();
    void OnBlockButtonMouseDown();

    const double m_scale;
    std::shared_ptr<Bitmap> profileImage;
    std::shared_ptr<Label> statsRatingProv;
    std::shared_ptr<CRankingsBtn> rankings_btn;
    std::optional<std::string> im_UID; ///< Whom the buttons act on.
};

} // namespace brisq
