#pragma once

#include "velmo/physics/Racks.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace brisq::physics {

/// Lays out a rack ball by ball. The order of its draws from the jitter table is part of each layout.
class RackBuilder {
public:
    RackBuilder(int startIndex, const CVector& cueBall);

    Position position;

    /// The next jitter value, between -0.7752 and 0.752.
    double GetRandFromLut();

    /// The offset moves the ball by the same amount along x and y.
    void Place(size_t slot, int colour, const CVector& centre, double offset);
    /// In the next free slot.
    void Red(const CVector& centre, double offset) { Place(m_nextRed++, RED, centre, offset); }
    /// Draws for x and then for y, and moves the red by those multiples of `spread`.
    void ScatteredRed(const CVector& centre, const CVector& spread, double offset);
    /// All six, with one draw each.
    void Colours(const CVector& blue = Spot(BLUE));

private:
    int64_t m_index;
    size_t m_nextRed = 1;
};

/// The places of a pack that points at the baulk end, row by row and then down the screen.
std::vector<CVector> PackPlaces(std::initializer_list<int> rowLengths, double rowSpacingInRadii);

} // namespace brisq::physics
