#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"

#include <memory>
#include <optional>
#include <vector>

namespace brisq {

/// What the status strips of the pool games share: a row of pictures of the balls 1 to N, each of which fades once
/// its ball has left the table. A press on the strip counts as one on the table.
class PoolBallStrip : public Sprite {
public:
    double pottedBalls_x = 0, pottedBalls_y = 0;          ///< Where the row starts.
    std::vector<std::shared_ptr<Bitmap>> pottedBalls_bmp; ///< Empty until the strip has been put on the stage.

    /// Forgets the fading.
    void Init();
    /// Builds the pictures again, e.g. for another texture setting. Nothing before the strip is first on the stage.
    void Setup();
    /// These do nothing before the strip is first on the stage.
    void Resize(double scale);
    /// One step of the fading; it also brings the pictures to their final size and spacing.
    void UpdateStats();

protected:
    static constexpr size_t EIGHT_BALL_PICTURE = 7;

    /// How the pictures stand until the first UpdateStats, after the first showing and after Setup.
    struct FirstLayout {
        double shownScale;                  ///< Times Main::_scaleFactor.
        std::optional<double> rebuiltScale; ///< Times Main::_scaleFactor; without one, Setup leaves them at 1.
        bool spacedByScaleX;                ///< Their spacing is also multiplied by Main::gameScaleX.
    };

    /// `initialStatus` is what Init gives every ball.
    PoolBallStrip(int ballCount, int gameType, double initialStatus, FirstLayout firstLayout);

    /// Whether each ball has a picture of its own, rather than one for its group.
    virtual bool Textured() const { return true; }
    virtual void OnBuilt() {}
    virtual void ShowStatus() = 0;

    std::vector<double> m_status; ///< By picture: 1 on the table, falling to 0 off it.

private:
    void Build(double scale);
    void OnMouseDown(const Event& event);

    int m_gameType;
    double m_initialStatus;
    FirstLayout m_firstLayout;
    bool bCreated = false;
};

} // namespace brisq
