#include "velmo/physics/Racks.h"

#include "velmo/physics/RackBuilder.h"
#include "velmo/util/CUtils.h"

#include <span>

// No call below has two arguments that draw, since C++ leaves their order open.
namespace brisq::physics {

namespace {

constexpr double Y0 = CENTRE_Y, R = RACK_RADIUS;
constexpr CVector CUE_BALL_15_REDS = {3012, 858}, CUE_BALL_OTHERS = {3022, 868};
constexpr int MAX_REDS = 15;
/// The challenges move some reds by this many times the usual jitter.
constexpr double LOOSE = 10;

struct Scatter {
    CVector centre, spread;
};

void Triangle(RackBuilder& rack, std::initializer_list<int> rowLengths) {
    for (const CVector& place : PackPlaces(rowLengths, 1.75))
        rack.Red(place, rack.Draw());
}

void RedBlack(RackBuilder& rack, size_t reds) {
    constexpr Scatter REDS[] = {
        {{550, Y0 - 200}, {100, 100}}, {{700, Y0 - 250}, {100, 100}}, {{850, Y0 - 200}, {100, 100}},
        {{550, Y0 + 200}, {100, 100}}, {{700, Y0 + 250}, {100, 100}}, {{850, Y0 + 200}, {100, 100}},
        {{200, Y0}, {50, 50}},         {{350, Y0}, {50, 50}},         {{1150, Y0}, {50, 50}},
        {{1300, Y0}, {50, 50}},
    };
    for (const Scatter& red : std::span(REDS).first(reds))
        rack.ScatteredRed(red.centre, red.spread, rack.Draw());
}

void Scattered(RackBuilder& rack, double centreX, double spreadX) {
    for (int i = 0; i < MAX_REDS; ++i)
        rack.ScatteredRed({centreX, Y0}, {spreadX, 800}, rack.Draw());
}

void LineUp(RackBuilder& rack) {
    for (const double x : {200, 300, 540, 650, 760, 870, 1100, 1210, 1320, 1430, 1540, 1650, 1760, 2000, 2110})
        rack.ScatteredRed({x, Y0}, {25, 15}, rack.Draw());
}

void Groups(RackBuilder& rack) {
    constexpr CVector CORNERS[] = {{700, Y0 - 400}, {1400, Y0}, {700, Y0 + 400}};
    constexpr CVector CELLS[] = {{0, 0}, {2.1 * R, 0}, {0, 2 * R}, {2.1 * R, 2 * R}};
    const double shiftX = 100 * rack.Draw();
    const double shiftY = 100 * rack.Draw();
    for (const CVector& corner : CORNERS) {
        for (const CVector& cell : CELLS)
            rack.Red(corner + CVector(shiftX, shiftY) + cell, rack.Draw());
    }
}

void Cushions(RackBuilder& rack) {
    for (const double y : {450, 730, 1010, 1290, 1570})
        rack.ScatteredRed({165, y}, {20, 20}, rack.Draw());
    for (const double y : {175, 1795}) {
        for (const double x : {400, 700, 1000, 1300, 1600})
            rack.ScatteredRed({x, y}, {50, 20}, rack.Draw());
    }
}

void ToughTable(RackBuilder& rack) {
    constexpr Scatter REDS[] = {
        {{3600, 740}, {5, 8}},
        {{3600, 1330}, {5, 8}},
        {{180, 700}, {5, 8}},
        {{180, 1330}, {5, 8}},
        {{2800, 170}, {8, 8}},
        {{1500, 170}, {8, 8}},
        {{600, 170}, {8, 8}},
        {{2800, 1830}, {8, 8}},
        {{1500, 1830}, {8, 8}},
        {{600, 1830}, {8, 8}},
        {{1400, Y0}, {8, 8}},
        {{620, Y0}, {8, 8}},
        {{900, Y0}, {8, 8}},
        {{900 - 2 * R, Y0 + 1.2 * R}, {2, 2}},
        {{900 - 2 * R, Y0 - 1.2 * R}, {2, 2}},
    };
    const double offset = rack.Draw();
    for (const Scatter& red : REDS)
        rack.ScatteredRed(red.centre, red.spread, offset);
}

void Spiral(RackBuilder& rack) {
    for (int k = 0; k < MAX_REDS; ++k) {
        const double radius = 32 * (k + 1), radians = 60 * k;
        rack.Red(Spot(BLUE) + CVector(CUtils::Sin(radians), CUtils::Cos(radians)) * radius, LOOSE * rack.Draw());
    }
}

void TDrill(RackBuilder& rack) {
    for (const double across : {-400, -300, -200, -100, 100, 200, 300, 400})
        rack.Red(Spot(PINK) + CVector(0, across), LOOSE * rack.Draw());
    for (const double x : {526, 626, 726, 826})
        rack.Red({x, Y0}, LOOSE * rack.Draw());
    const double offset = LOOSE * rack.Draw();
    rack.Red({1985, Y0}, offset);
    for (const double y : {700, 1330})
        rack.ScatteredRed({180, y}, {5, 8}, offset);
}

void SplitSixReds(RackBuilder& rack) {
    Triangle(rack, {1, 2, 3});
    for (const double across : {-400, -200, 200, 400})
        rack.Red(Spot(BLACK) + CVector(0, across), LOOSE * rack.Draw());
    for (const double across : {-200, 200})
        rack.Red(Spot(PINK) + CVector(0, across), LOOSE * rack.Draw());
    for (const double x : {1685, 1485, 1285})
        rack.Red({x, Y0}, LOOSE * rack.Draw());
}

void PlaceReds(RackBuilder& rack, GameType gameType) {
    switch (gameType) {
        // clang-format off
    case GAME_15_REDS:                  return Triangle(rack, {1, 2, 3, 4, 5});
    case GAME_10_REDS:                  return Triangle(rack, {1, 2, 3, 4});
    case GAME_6_REDS:                   return Triangle(rack, {1, 2, 3});
    case GAME_SINGLE_RED:               return rack.Red({2000, Y0}, rack.Draw());
    case GAME_RED_BLACK_I:              return RedBlack(rack, 6);
    case GAME_RED_BLACK_II:             return RedBlack(rack, 8);
    case GAME_RED_BLACK_III:            return RedBlack(rack, 10);
    case GAME_SCATTERED_I:              return Scattered(rack, 1585, 1700);
    case GAME_SCATTERED_II:             return Scattered(rack, 996, 1000);
    case GAME_LINE_UP:                  return LineUp(rack);
    case GAME_GROUPS:                   return Groups(rack);
    case GAME_CUSHIONS:                 return Cushions(rack);
    case GAME_CHALLENGE_TOUGH_TABLE:    return ToughTable(rack);
    case GAME_CHALLENGE_SPIRAL:         return Spiral(rack);
    case GAME_CHALLENGE_T_DRILL:        return TDrill(rack);
    case GAME_CHALLENGE_SPLIT_SIX_REDS: return SplitSixReds(rack);
    default:                            return;
        // clang-format on
    }
}

} // namespace

std::optional<Position> RackUp(int gameType, int startIndex) {
    if (gameType < 0 || gameType >= GAME_TYPE_COUNT)
        return std::nullopt;

    RackBuilder rack(startIndex, gameType == GAME_15_REDS ? CUE_BALL_15_REDS : CUE_BALL_OTHERS);
    PlaceReds(rack, static_cast<GameType>(gameType));
    if (gameType == GAME_RESPOT_BLACK)
        rack.Place(SlotOf(BLACK), BLACK, Spot(BLACK), rack.Draw());
    else if (gameType == GAME_CHALLENGE_SPIRAL)
        rack.Colours({750, Y0}); // The blue makes way for the centre of the spiral.
    else
        rack.Colours();
    return rack.position;
}

int FirstBallOn(int gameType) {
    return gameType == GAME_COLOURS ? YELLOW : gameType == GAME_RESPOT_BLACK ? BLACK : RED;
}

Position RackUpSnookerTutorial(int startIndex) {
    RackBuilder rack(startIndex, {1390, 468});
    const double offset = rack.Draw();
    for (const CVector& red : {CVector(2600, Y0 - 250), CVector(1500, Y0 - 180), CVector(1260, Y0 + 350)})
        rack.Red(red, offset);
    rack.Colours();
    return rack.position;
}

Position RackUpTestBalls() {
    RackBuilder rack(0, {});
    for (int slot = 0; slot < MAX_BALLS; ++slot)
        rack.Place(static_cast<size_t>(slot), slot, {80.0 + 84 * slot, 510}, 0);
    return rack.position;
}

} // namespace brisq::physics
