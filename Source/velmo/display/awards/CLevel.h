#pragma once

#include "platform/Sprite.h"

namespace brisq {

class Label;

/// A bar of the player's experience towards the next level. No screen shows it at present.
class CLevel : public Sprite {
public:
    CLevel();

    std::shared_ptr<Label> level_tf;

    /// Shows what the player's record holds.
    void Init();
    /// Adds experience, with at most one level-up.
    void LevelProgress(int points);

private:
    double Maximum() const;
    void Redraw();

    std::shared_ptr<Sprite> m_bar, background;
    int level = 0;
    double level_progress = 0;
};

} // namespace brisq
