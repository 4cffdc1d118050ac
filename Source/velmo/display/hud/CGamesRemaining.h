#pragma once

#include "platform/Sprite.h"

namespace brisq {

class Label;

/// A panel with the player's level and vCash, which count towards their values, and a button for inviting friends.
/// It slides in while a game or a practice runs at the player's table.
class CGamesRemaining : public Sprite {
public:
    CGamesRemaining();

    bool AddedToStage() const { return OnStage(); }
    /// Puts the panel in or out at once.
    void Reset(bool show = false);
    void Process();

    // These read the player's record anew.
    void UpdateLevel();
    void UpdateVCash();
    void UpdateFriendsStats();

private:
    void Slide(bool in);
    void CountFigures();

    std::shared_ptr<Sprite> surface; ///< The part that slides.
    std::shared_ptr<Label> level_tf, friendscount_tf, vcash_tf, invites_desc_tf;
    double pos_vx = 0;
    int level = 0, level_target = 0;
    int vCash = 0, vCash_target = 0;
};

} // namespace brisq
