#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace brisq::test {

/// The state of play as a client shows it. Every client at a table must come to show the same.
struct Standing {
    struct Ball {
        int32_t slot = 0;
        float x = 0, y = 0;

        bool operator==(const Ball&) const = default;
        void Fields(auto& io) { io(slot, x, y); }
    };

    bool inPlay = false;
    int32_t shots = 0;   ///< In this frame.
    int32_t turn = -1;   ///< The seat that the arrow points to.
    int32_t ballOn = -1; ///< From the strip: a colour, rules::ANY_COLOUR, or -1 when it is empty.
    std::array<int32_t, 2> scores{}, frames{};
    std::array<std::string, 2> breaks, snookers; ///< Empty while hidden.
    std::vector<Ball> balls;                     ///< Those on the table.

    bool operator==(const Standing&) const = default;
    void Fields(auto& io) { io(inPlay, shots, turn, ballOn, scores, frames, breaks, snookers, balls); }
};

/// What a test needs to know of a client in another process.
struct TableView {
    /// Of this process's client.
    static TableView Take();

    bool loggedIn = false;
    int32_t tableIdx = -1, seat = -1;
    bool rolling = false;  ///< The balls move.
    bool unjudged = false; ///< From a strike's echo to its verdict.
    bool ballInHand = false;
    bool foulDialog = false, timeUpDialog = false;
    Standing standing;

    void Fields(auto& io) {
        io(loggedIn, tableIdx, seat, rolling, unjudged, ballInHand, foulDialog, timeUpDialog, standing);
    }
};

std::ostream& operator<<(std::ostream& out, const Standing& standing);
std::ostream& operator<<(std::ostream& out, const TableView& view);

} // namespace brisq::test
