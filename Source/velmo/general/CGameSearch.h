#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/FontEngineEx.h"

namespace brisq {

/// The search for an opponent: the "Finding Game..." banner with its cross, and the requests that go with it.
class CGameSearch {
public:
    CGameSearch();

    /// Sizes the banner for the window as it is now; at the table Resize only moves it.
    void StartSearch();
    /// Tells the server even when no search is running.
    void StopSearch();
    void Process();
    void Resize();
    /// Takes the banner off the screen; the search goes on.
    void Destroy();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    /// Whether the banner is drawn over this point.
    bool Covers(double px, double py) const;

private:
    /// `share` of its size, with its label drawn that much smaller.
    void SizeBanner(double share);
    void OnOneSecondTimer();
    void OnCrossClick();

    CRenderSprite background, cross;
    FontEngineEx SearchInfoText;
    bool bTimerOn = false;
    bool m_statusSent = false;
    int frames = 0;
    int searchcycle = 0; ///< Dots shown.
    int checkServer = 0; ///< Rounds of dots since the last request.
    double m_width;      ///< Of the banner, for the window that the game started in.
    double m_labelScale = 1;
    double m_labelTop = 4; ///< Of the label, below the banner's top.
};

} // namespace brisq
