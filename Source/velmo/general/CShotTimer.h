#pragma once

#include "velmo/display/render/CRenderText.h"
#include "velmo/general/CTable.h"

#include <optional>

namespace brisq {

/// The shot clock beside the player to play. It only shows the time: the server decides when that is up.
class CShotTimer {
public:
    static constexpr int SHOT_TIME = CTable::DEFAULT_SHOT_TIME; ///< Seconds, unless the table has a clock of its own.

    double x = 0, y = 0; ///< Writing them takes effect with the next tick or ReSize.
    double width = 30, height = 24;

    int ShotTime() const { return shotTime; }
    bool IsRunning() const { return bTimerStarted; }
    bool IsShown() const { return bShow; }

    /// To the whole time of the table on screen.
    void Reset();
    void SetShotTime(int seconds);
    /// Also shows the clock.
    void Start();
    /// The number stays on the screen.
    void Stop() { bTimerStarted = false; }
    void Show(bool show);
    void SecondTick();
    void ReSize();

private:
    int shotTime = SHOT_TIME;
    bool bTimerStarted = false, bShow = true;
    std::optional<CRenderText> timerRText; ///< From the first tick at a table to the first in the lobby.
};

} // namespace brisq
