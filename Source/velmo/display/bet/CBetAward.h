#pragma once

#include "platform/Sprite.h"

namespace brisq {

/// The pile of coins that flies to the winner's name at the end of a match.
class CBetAward : public Sprite {
public:
    /// Starts the flight; the amount is in cents.
    void Create(int amount, double startX, double startY, double endX, double endY);
    /// Once a frame. On arrival it has the common controller remove it.
    void Process();
    void Destroy();

private:
    void CreateAward(int amount);

    Point m_end, m_velocity;
    bool _bActive = false;
};

} // namespace brisq
