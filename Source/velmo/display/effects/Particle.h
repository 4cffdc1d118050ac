#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"

#include <string>

namespace brisq {

/// A tinted copy of an atlas tile that flies and spins.
class Particle : public Sprite {
public:
    /// Pixels and degrees, per frame.
    struct Motion {
        Point pos, vel, gravity, friction;
        double rot = 0, rotv = 0;
    };

    Particle(const std::string& imageName, const Motion& motion, const ColorTransform& tint, bool centreX,
             bool centreY);

    /// Starts over. With the same image it keeps its old tint.
    void Respawn(const std::string& newImageName, const Motion& motion, const ColorTransform& tint);
    void Process();
    /// Whether it is beyond a side from which gravity will not bring it back.
    bool OutOfBounds(double left, double top, double right, double bottom) const;
    /// Sets the alpha, and clears the particle once it is too faint to see.
    void Fade(double alpha);
    void Clear();
    bool Empty() const { return !active; }

private:
    void SetPicture(const std::string& name, const ColorTransform& tint);

    std::shared_ptr<Sprite> spr;
    std::shared_ptr<Bitmap> bitmap;
    std::string imageName;
    Motion m_motion;
    bool active = true;
};

} // namespace brisq
