#pragma once

namespace brisq {

/// The result of one practice, for a practice history.
struct CPracticeData {
    int gameType = 0;
    int highBreak = 0;
    int time = 0; ///< Seconds since 1 January 1970.

    void Set(int newGameType, int newHighBreak, int newTime) { *this = {newGameType, newHighBreak, newTime}; }
};

} // namespace brisq
