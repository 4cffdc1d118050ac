#pragma once

#include "velmo/util/CVector.h"

#include <array>

/// The one table that every table type plays on. A unit is a millimetre; x runs from the black end to the baulk end
/// and y down the screen. Nothing here depends on the window.
namespace brisq::physics {

constexpr double TABLE_WIDTH = 3769.7, TABLE_HEIGHT = 1998.7; ///< Rails included.
constexpr double BALL_RADIUS = 26.88125, BALL_DIAMETER = 2 * BALL_RADIUS;

/// The noses of the cushions.
constexpr double BED_LEFT = 110.874, BED_RIGHT = 3658.826, BED_TOP = 111.039, BED_BOTTOM = 1887.661;

constexpr double BAULK_X = 2924, CENTRE_Y = 999, D_RADIUS = 292;

/// A ball's colour code, which is also its value in snooker.
enum Colour { NO_BALL = -1, CUE_BALL, RED, YELLOW, GREEN, BROWN, BLUE, PINK, BLACK };

/// The spot of a colour from YELLOW to BLACK.
constexpr CVector Spot(int colour) {
    constexpr CVector SPOTS[] = {{BAULK_X, 707},   {BAULK_X, 1288}, {BAULK_X, CENTRE_Y},
                                 {1885, CENTRE_Y}, {996, CENTRE_Y}, {426, CENTRE_Y}};
    return SPOTS[colour - YELLOW];
}

/// Whether a ball centred there lies on or within the lines of the D.
constexpr bool InsideD(const CVector& centre) {
    return centre.x >= BAULK_X && (centre - Spot(BROWN)).Magnitude2() <= D_RADIUS * D_RADIUS;
}

/// The pockets are measured on a drawing of this size.
constexpr double DRAWING_WIDTH = 3336, DRAWING_HEIGHT = 1767;

constexpr CVector FromDrawing(double x, double y) {
    return {x / DRAWING_WIDTH * TABLE_WIDTH, y / DRAWING_HEIGHT * TABLE_HEIGHT};
}

struct Pocket {
    CVector m_pos;
    double m_radius;                ///< A ball whose centre comes this near drops.
    double m_suctionRadius = 55;    ///< The fall of the slate: a ball this near is drawn in...
    double m_suctionFactor = 0.035; ///< ...by this many units a sub-step, each sub-step.
};

/// Clockwise on the screen from the top left.
inline constexpr std::array<Pocket, 6> POCKETS = {{
    {FromDrawing(80, 80), 31},
    {FromDrawing(1667, 58), 31.5},
    {FromDrawing(3258, 86), 31},
    {FromDrawing(3258, 1686), 31},
    {FromDrawing(1667, 1707), 31.5},
    {FromDrawing(80, 1686), 31},
}};

/// The closed line that the balls rebound from, clockwise on the screen. Each pocket has four points, in the order
/// of POCKETS: a jaw, the two back corners, the other jaw.
inline constexpr std::array<CVector, 24> OUTLINE = {{
    // clang-format off
    {BED_LEFT, 179},      {25.9, 94},       {93.9, 26},       {178.9, BED_TOP},
    {1831.7, BED_TOP},    {1831.7, 20},     {1935.7, 20},     {1935.7, BED_TOP},
    {3590.8, BED_TOP},    {3675.8, 26},     {3743.8, 94},     {BED_RIGHT, 179},
    {BED_RIGHT, 1819.7},  {3743.8, 1904.7}, {3675.8, 1972.7}, {3590.8, BED_BOTTOM},
    {1935.7, BED_BOTTOM}, {1935.7, 1978.7}, {1831.7, 1978.7}, {1831.7, BED_BOTTOM},
    {178.9, BED_BOTTOM},  {93.9, 1972.7},   {25.9, 1904.7},   {BED_LEFT, 1819.7},
    // clang-format on
}};

} // namespace brisq::physics
