#include "velmo/display/effects/Particle.h"

#include "velmo/display/render/CRenderEngine.h"

namespace brisq {

Particle::Particle(const std::string& imageName, const Motion& motion, const ColorTransform& tint, bool centreX,
                   bool centreY)
    : spr(Add<Sprite>()), bitmap(spr->Add<Bitmap>()), m_motion(motion) {
    mouseEnabled = mouseChildren = false;
    SetPicture(imageName, tint);
    bitmap->MoveTo(centreX ? -bitmap->Width() / 2 : 0, centreY ? -bitmap->Height() / 2 : 0);
}

void Particle::Respawn(const std::string& newImageName, const Motion& motion, const ColorTransform& tint) {
    m_motion = motion;
    active = true;
    if (newImageName != imageName)
        SetPicture(newImageName, tint);
    AddChild(spr);
}

void Particle::SetPicture(const std::string& name, const ColorTransform& tint) {
    imageName = name;
    const auto picture = CRenderEngine::Current().CopyTile(name);
    picture->ApplyColorTransform(picture->Bounds(), tint);
    bitmap->bitmapData = picture;
}

void Particle::Process() {
    if (!active)
        return;
    auto& [pos, vel, gravity, friction, rot, rotv] = m_motion;
    pos = {pos.x + vel.x, pos.y + vel.y};
    vel = {(vel.x + gravity.x) * friction.x, (vel.y + gravity.y) * friction.y};
    rot += rotv;
    spr->rotation = rot;
    MoveTo(pos.x, pos.y);
}

bool Particle::OutOfBounds(double left, double top, double right, double bottom) const {
    const Point& gravity = m_motion.gravity;
    return (x < left && gravity.x <= 0) || (y < top && gravity.y <= 0) || (x > right && gravity.x >= 0) ||
           (y > bottom && gravity.y >= 0);
}

void Particle::Fade(double alpha) {
    SetAlpha(alpha);
    if (alpha <= 0.02)
        Clear();
}

void Particle::Clear() {
    SetAlpha(1);
    active = false;
    RemoveChild(spr);
}

} // namespace brisq
