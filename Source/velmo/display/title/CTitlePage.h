#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <optional>

namespace brisq {

/// The first screen: a picture, the version, and the two ways to log in.
class CTitlePage {
public:
    static constexpr const char* ATLAS = "img/tilesets/tileset_menu.png";

    CTitlePage();

    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void Resize();

    /// Shows one line about the progress of a log-in.
    void UpdateDebugInfo(const std::string& text);
    void ShowFacebookLoginButton();
    /// Takes the page off the screen for good.
    void Destroy();

    std::string debugInfoStr;

private:
    void LogInAsGuest();
    void AddWelcomeLine();
    void PlaceWelcome();

    CRenderSprite backgroundRSprite, loginFacebookRSprite, loginGuestRSprite;
    CRenderText messagec;
    std::optional<CRenderText> message;
    int welcomeText_uid = -1;
    bool m_destroyed = false;
};

} // namespace brisq
