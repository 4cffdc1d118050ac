#pragma once

#include "platform/Sprite.h"

#include <string>

namespace brisq {

class Bitmap;
class CButtonImage;
class Label;

/// The lobby's right-hand panel: Find Match and Practice, above the profile of the user that the common controller's
/// `profileData` names.
class CLobbyProfileDisp : public Sprite {
public:
    CLobbyProfileDisp(double width, double height, bool enableButtons = true);

    std::shared_ptr<Label> statsName, statsLevel, statsTitles, statsValues, bioStats;
    std::shared_ptr<CButtonImage> _gameSearch_spr, _gamePractice_spr;
    const double m_width;
    double m_height;

    void Resize();
    void UpdateProfileImage();
    void UpdateStats();

    /// Dims Find Match, or makes it ready unless a search is running. Neither applies in a tournament lobby.
    void ShowGameSearch(bool show);
    void ShowPractice(bool show);
    void TourneyLobbyEnableButtons(bool enable);

private:
    void AddButtons();
    void SetSearchReady(bool ready);
    void ShowOwnDecorations(bool own);
    /// The mark on the player's own picture that says it can be pressed.
    void PlaceTouchMark();
    void ShowName(const std::string& name);
    void Layout();
    void DrawHighlights();

    std::shared_ptr<Bitmap> _background, m_picture, touchBmp;
    std::shared_ptr<Sprite> bgHighlight, profileImageBG, profileImage;
    bool bDisabledLobbyButtons = false;
};

} // namespace brisq
