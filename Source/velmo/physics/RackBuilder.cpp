#include "velmo/physics/RackBuilder.h"

namespace brisq::physics {

namespace {

constexpr std::array rand_lut = {-969, 150, 453,  -876, 121,  95,   659, -298, 210,  940, -676, -29, 811,  616,
                                 -123, 432, -511, -499, 754,  -291, 375, 700,  -741, 13,  -911, 654, -321, 123,
                                 617,  590, -35,  -97,  -112, 912,  515, -423, 765,  492, -201, 94,  779,  321};
constexpr double JITTER_SCALE = 0.0008;

} // namespace

RackBuilder::RackBuilder(int startIndex, const CVector& cueBall) : m_index(startIndex) {
    for (size_t slot = 1; slot < SlotOf(YELLOW); ++slot)
        position[slot].m_colour = RED;
    for (int colour = YELLOW; colour <= BLACK; ++colour)
        position[SlotOf(colour)].m_colour = colour;
    Place(0, CUE_BALL, cueBall, 0);
}

double RackBuilder::GetRandFromLut() {
    // No modulo: every client must treat a start index outside the table alike.
    if (++m_index >= std::ssize(rand_lut))
        m_index -= std::ssize(rand_lut);
    return m_index >= 0 && m_index < std::ssize(rand_lut) ? rand_lut[static_cast<size_t>(m_index)] * JITTER_SCALE : 0;
}

void RackBuilder::Place(size_t slot, int colour, const CVector& centre, double offset) {
    BallState& ball = position.at(slot);
    ball.m_P = {centre.x + offset, centre.y + offset};
    ball.m_colour = colour;
    ball.m_flags = BallState::Flg_BALL_ACTIVE;
}

void RackBuilder::ScatteredRed(const CVector& centre, const CVector& spread, double offset) {
    const double jx = GetRandFromLut();
    const double jy = GetRandFromLut();
    Red({centre.x + spread.x * jx, centre.y + spread.y * jy}, offset);
}

void RackBuilder::Colours(const CVector& blue) {
    for (int colour = YELLOW; colour <= BLACK; ++colour)
        Place(SlotOf(colour), colour, colour == BLUE ? blue : Spot(colour), GetRandFromLut());
}

std::vector<CVector> PackPlaces(std::initializer_list<int> rowLengths, double rowSpacingInRadii) {
    std::vector<CVector> places;
    int row = 0;
    for (const int length : rowLengths) {
        for (int k = 0; k < length; ++k) {
            places.emplace_back(RACK_APEX.x - rowSpacingInRadii * RACK_RADIUS * row,
                                RACK_APEX.y + RACK_RADIUS * (2 * k - (length - 1)));
        }
        ++row;
    }
    return places;
}

} // namespace brisq::physics
