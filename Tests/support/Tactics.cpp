#include "support/Tactics.h"

#include "Main.h"
#include "support/Player.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/RulesSnooker.h"
#include "velmo/physics/Simulation.h"
#include "velmo/rules/Referee.h"

#include <numbers>
#include <random>
#include <vector>

namespace brisq::test {

namespace {

CVector Towards(double turns) {
    return Player::BallAt(0) + CVector{500, 0}.RotateXY(2 * std::numbers::pi * turns);
}

Shot WildShot() {
    static std::mt19937 random(1);
    const auto between = [](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    return {Towards(between(0, 1)), int(between(40, 100)), {between(-0.4, 0.4), between(-0.4, 0.4)}};
}

/// The likeliest first.
std::vector<Shot> Candidates(Intent intent, const rules::Frame& frame) {
    std::vector<Shot> shots;
    if (intent == Intent::IN_OFF) {
        for (const physics::Pocket& pocket : physics::POCKETS)
            shots.push_back({pocket.m_pos, 40});
    } else if (intent != Intent::MISS) {
        for (const physics::BallState& ball : frame.balls)
            if (ball.OnTable() && rules::IsOn(ball.m_colour, frame.ballOn))
                shots.push_back({ball.m_P, 55});
    }
    constexpr int DIRECTIONS = 72;
    for (int i = 0; i < DIRECTIONS; ++i)
        shots.push_back({Towards(double(i) / DIRECTIONS), intent == Intent::MISS ? 5 : 55});
    return shots;
}

bool Serves(Intent intent, const Shot& shot, rules::Frame frame) {
    const int firstHit = physics::PlayShot(frame.balls, {frame.balls[0].m_P, shot.target, double(shot.power)});
    const rules::Verdict verdict = rules::Judge(frame, firstHit);
    switch (intent) {
    case Intent::MISS:
        return verdict.foul == rules::Foul::NO_BALL_HIT && !verdict.ballInHand;
    case Intent::IN_OFF:
        return !frame.balls[0].OnTable();
    default:
        return verdict.foul == rules::Foul::NONE && (intent == Intent::SCORE || verdict.points == 0);
    }
}

} // namespace

Shot ChooseShot(Intent intent) {
    if (intent == Intent::WILD)
        return WildShot();
    if (const auto pot = intent == Intent::SCORE ? Player::FindPot() : std::nullopt)
        return *pot;

    const rules::Frame frame{GetPosition(Player::Table()), Main::tableCtrl->rulesCtrl->rules->m_nextBall};
    for (const Shot& shot : Candidates(intent, frame))
        if (Serves(intent, shot, frame))
            return shot;
    return WildShot();
}

} // namespace brisq::test
