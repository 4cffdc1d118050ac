#pragma once

#include "platform/Geometry.h"
#include "velmo/display/render/CRenderText.h"

#include <memory>
#include <optional>
#include <string>

namespace brisq {

class Bitmap;
class Sprite;

/// Guides the first shots of a practice under the advanced control type: an instruction line, a pulsing ring where
/// to click, and a shade over the rest. Its owner calls Update when the shot state changes and Process every frame.
class CTutorial {
public:
    static constexpr double ZONE_RADIUS = 150;
    static inline bool bFirstTime = true; ///< Only the first tutorial of a run greets the player by name.

    CTutorial();
    ~CTutorial();

    void enable();
    void disable();
    bool isTutorialOn() const { return bTutorialOn; }

    /// Chooses the instruction and where the clear zone goes.
    void Update();
    void Process();
    void Resize();
    /// Drops the instruction line.
    void Destroy() { text.reset(); }

    /// Null once destroyed.
    const CRenderText* Instruction() const { return text ? &*text : nullptr; }
    bool insideZoneTarget(double x, double y) const;
    double getZoneTargetX() const { return zoneTarget.x; }
    double getZoneTargetY() const { return zoneTarget.y; }
    void SetShadeAreaOn(double x, double y);
    void SetShadeAreaOff() { bPressRingsOn = false; }

private:
    void CreateText(std::string line);
    void Say(std::string line, double top = 50, int fadeTimer = -1);
    void Complete();
    void GuideAiming();
    void GuidePotting();
    void UpdateNextBall();
    void UpdateShadeArea();
    void MoveZone();

    bool bTutorialOn = false, bPressRingsOn = false, bCompleteMessage = false;
    std::optional<CRenderText> text;
    std::shared_ptr<Bitmap> pressRings;
    std::shared_ptr<Sprite> shadeSpr;
    double m_pulsePhase = 0;   ///< Radians.
    std::optional<Point> zone; ///< Follows zoneTarget.
    Point zoneTarget{-1, -1};
    int nextBallIdx = 1;
};

} // namespace brisq
