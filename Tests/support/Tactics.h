#pragma once

namespace brisq::test {

struct Shot;

enum class Intent {
    SCORE,  ///< Pot a ball if one goes, else at least hit a ball that is on.
    SAFE,   ///< Hit a ball that is on, and pot nothing.
    MISS,   ///< Hit nothing.
    IN_OFF, ///< Pot the cue ball.
    WILD,   ///< Hard, anywhere, and with spin.
};

/// A shot for the table that this process's client shows, found by trying shots out. A wild one if none does.
Shot ChooseShot(Intent intent);

} // namespace brisq::test
