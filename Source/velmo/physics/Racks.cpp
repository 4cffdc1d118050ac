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
        rack.Red(place, rack.GetRandFromLut());
}

void RedBlack(RackBuilder& rack, size_t reds) {
    constexpr Scatter REDS[] = {
        {{550, Y0 - 200}, {100, 100}}, {{700, Y0 - 250}, {100, 100}}, {{850, Y0 - 200}, {100, 100}},
        {{550, Y0 + 200}, {100, 100}}, {{700, Y0 + 250}, {100, 100}}, {{850, Y0 + 200}, {100, 100}},
        {{200, Y0}, {50, 50}},         {{350, Y0}, {50, 50}},         {{1150, Y0}, {50, 50}},
        {{1300, Y0}, {50, 50}},
    };
    for (const Scatter& red : std::span(REDS).first(reds))
        rack.ScatteredRed(red.centre, red.spread, rack.GetRandFromLut());
}

void Scattered(RackBuilder& rack, double centreX, double spreadX) {
    for (int i = 0; i < MAX_REDS; ++i)
        rack.ScatteredRed({centreX, Y0}, {spreadX, 800}, rack.GetRandFromLut());
}

void RackUpSnooker15Reds(RackBuilder& rack) {
    Triangle(rack, {1, 2, 3, 4, 5});
    rack.Colours();
}

void RackUpSnooker10Reds(RackBuilder& rack) {
    Triangle(rack, {1, 2, 3, 4});
    rack.Colours();
}

void RackUpSnooker6Reds(RackBuilder& rack) {
    Triangle(rack, {1, 2, 3});
    rack.Colours();
}

void RackUpSnookerColours(RackBuilder& rack) {
    rack.Colours();
}

void RackUpSnookerBlackBall(RackBuilder& rack) {
    rack.Place(SlotOf(BLACK), BLACK, Spot(BLACK), rack.GetRandFromLut());
}

void RackUpSnookerSingleRed(RackBuilder& rack) {
    rack.Red({2000, Y0}, rack.GetRandFromLut());
    rack.Colours();
}

void RackUpSnookerRedBlack6Reds(RackBuilder& rack) {
    RedBlack(rack, 6);
    rack.Colours();
}

void RackUpSnookerRedBlack8Reds(RackBuilder& rack) {
    RedBlack(rack, 8);
    rack.Colours();
}

void RackUpSnookerRedBlack10Reds(RackBuilder& rack) {
    RedBlack(rack, 10);
    rack.Colours();
}

void RackUpSnookerScatteredRedsI(RackBuilder& rack) {
    Scattered(rack, 1585, 1700);
    rack.Colours();
}

void RackUpSnookerScatteredRedsII(RackBuilder& rack) {
    Scattered(rack, 996, 1000);
    rack.Colours();
}

void RackUpSnookerLineUp(RackBuilder& rack) {
    for (const double x : {200, 300, 540, 650, 760, 870, 1100, 1210, 1320, 1430, 1540, 1650, 1760, 2000, 2110})
        rack.ScatteredRed({x, Y0}, {25, 15}, rack.GetRandFromLut());
    rack.Colours();
}

void RackUpSnookerGroups(RackBuilder& rack) {
    constexpr CVector CORNERS[] = {{700, Y0 - 400}, {1400, Y0}, {700, Y0 + 400}};
    constexpr CVector CELLS[] = {{0, 0}, {2.1 * R, 0}, {0, 2 * R}, {2.1 * R, 2 * R}};
    const double shiftX = 100 * rack.GetRandFromLut();
    const double shiftY = 100 * rack.GetRandFromLut();
    for (const CVector& corner : CORNERS) {
        for (const CVector& cell : CELLS)
            rack.Red(corner + CVector(shiftX, shiftY) + cell, rack.GetRandFromLut());
    }
    rack.Colours();
}

void RackUpSnookerCushions(RackBuilder& rack) {
    for (const double y : {450, 730, 1010, 1290, 1570})
        rack.ScatteredRed({165, y}, {20, 20}, rack.GetRandFromLut());
    for (const double y : {175, 1795}) {
        for (const double x : {400, 700, 1000, 1300, 1600})
            rack.ScatteredRed({x, y}, {50, 20}, rack.GetRandFromLut());
    }
    rack.Colours();
}

void RackUpSnookerChallengeToughTable(RackBuilder& rack) {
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
    const double offset = rack.GetRandFromLut();
    for (const Scatter& red : REDS)
        rack.ScatteredRed(red.centre, red.spread, offset);
    rack.Colours();
}

void RackUpSnookerChallengeSpiral(RackBuilder& rack) {
    for (int k = 0; k < MAX_REDS; ++k) {
        const double radius = 32 * (k + 1), radians = 60 * k;
        rack.Red(Spot(BLUE) + CVector(CUtils::Sin(radians), CUtils::Cos(radians)) * radius,
                 LOOSE * rack.GetRandFromLut());
    }
    rack.Colours({750, Y0}); // The blue makes way for the centre of the spiral.
}

void RackUpSnookerChallengeTDrill(RackBuilder& rack) {
    for (const double across : {-400, -300, -200, -100, 100, 200, 300, 400})
        rack.Red(Spot(PINK) + CVector(0, across), LOOSE * rack.GetRandFromLut());
    for (const double x : {526, 626, 726, 826})
        rack.Red({x, Y0}, LOOSE * rack.GetRandFromLut());
    const double offset = LOOSE * rack.GetRandFromLut();
    rack.Red({1985, Y0}, offset);
    for (const double y : {700, 1330})
        rack.ScatteredRed({180, y}, {5, 8}, offset);
    rack.Colours();
}

void RackUpSnookerChallengeSplitSixReds(RackBuilder& rack) {
    Triangle(rack, {1, 2, 3});
    for (const double across : {-400, -200, 200, 400})
        rack.Red(Spot(BLACK) + CVector(0, across), LOOSE * rack.GetRandFromLut());
    for (const double across : {-200, 200})
        rack.Red(Spot(PINK) + CVector(0, across), LOOSE * rack.GetRandFromLut());
    for (const double x : {1685, 1485, 1285})
        rack.Red({x, Y0}, LOOSE * rack.GetRandFromLut());
    rack.Colours();
}

/// By GameType.
constexpr std::array RACKS = {
    RackUpSnooker15Reds,          RackUpSnooker10Reds,          RackUpSnooker6Reds,
    RackUpSnookerColours,         RackUpSnookerBlackBall,       RackUpSnookerSingleRed,
    RackUpSnookerRedBlack6Reds,   RackUpSnookerRedBlack8Reds,   RackUpSnookerRedBlack10Reds,
    RackUpSnookerScatteredRedsI,  RackUpSnookerScatteredRedsII, RackUpSnookerLineUp,
    RackUpSnookerGroups,          RackUpSnookerCushions,        RackUpSnookerChallengeToughTable,
    RackUpSnookerChallengeSpiral, RackUpSnookerChallengeTDrill, RackUpSnookerChallengeSplitSixReds,
};
static_assert(RACKS.size() == GAME_TYPE_COUNT);

} // namespace

std::optional<Position> RackUp(int gameType, int startIndex) {
    if (gameType < 0 || gameType >= GAME_TYPE_COUNT)
        return std::nullopt;

    RackBuilder rack(startIndex, gameType == GAME_15_REDS ? CUE_BALL_15_REDS : CUE_BALL_OTHERS);
    RACKS[static_cast<size_t>(gameType)](rack);
    return rack.position;
}

int FirstBallOn(int gameType) {
    return gameType == GAME_COLOURS ? YELLOW : gameType == GAME_RESPOT_BLACK ? BLACK : RED;
}

Position RackUpSnookerTutorial(int startIndex) {
    RackBuilder rack(startIndex, {1390, 468});
    const double offset = rack.GetRandFromLut();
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
