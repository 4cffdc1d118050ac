#include "velmo/rules/Referee.h"

#include "velmo/rules/Spotting.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <span>

namespace brisq::rules {

using namespace physics;

namespace {

constexpr int MIN_PENALTY = 4;

/// 0 for whatever is not an object ball.
int ValueOf(int colour) {
    return colour >= RED && colour <= BLACK ? colour : 0;
}

std::span<const BallState> ObjectBalls(const Position& balls) {
    return std::span(balls).subspan(1);
}

bool Dropped(const BallState& ball) {
    return ball.Potted() && !ball.OnTable();
}

/// NO_BALL on a cleared table.
int LowestBall(const Position& balls) {
    int lowest = NO_BALL;
    for (const BallState& ball : ObjectBalls(balls)) {
        if (ball.OnTable() && ValueOf(ball.m_colour) > 0 && (lowest == NO_BALL || ball.m_colour < lowest))
            lowest = ball.m_colour;
    }
    return lowest;
}

/// Of several fouls in one stroke the dearest counts, and of equal ones the first.
void CallFoul(Verdict& verdict, Foul foul, int ballOn, int ball = NO_BALL) {
    const int penalty = std::max({MIN_PENALTY, ValueOf(ballOn), ValueOf(ball)});
    if (verdict.foul != Foul::NONE && penalty <= verdict.points)
        return;
    verdict.foul = foul;
    verdict.foulBall = ball;
    verdict.points = penalty;
}

/// Finds the foul and its penalty, or else the points scored.
void Assess(const Frame& played, int firstHit, Verdict& verdict) {
    // Hitting a colour is the only way to nominate it.
    const int ballOn = played.ballOn == ANY_COLOUR && IsOn(firstHit, ANY_COLOUR) ? firstHit : played.ballOn;

    if (ValueOf(firstHit) == 0)
        CallFoul(verdict, Foul::NO_BALL_HIT, ballOn);
    else if (firstHit != ballOn)
        CallFoul(verdict, Foul::WRONG_BALL_FIRST, ballOn, firstHit);

    if (const BallState& cueBall = played.balls.front(); !cueBall.OnTable())
        CallFoul(verdict, cueBall.m_InsidePocketIdx < 0 ? Foul::OFF_THE_TABLE : Foul::CUE_BALL_POTTED, ballOn,
                 CUE_BALL);

    int potted = 0;
    for (const BallState& ball : ObjectBalls(played.balls)) {
        if (!Dropped(ball))
            continue;
        if (ball.m_InsidePocketIdx < 0)
            CallFoul(verdict, Foul::OFF_THE_TABLE, ballOn, ball.m_colour);
        else if (ball.m_colour != ballOn)
            CallFoul(verdict, Foul::WRONG_BALL_POTTED, ballOn, ball.m_colour);
        else
            potted += ValueOf(ball.m_colour);
    }
    if (verdict.foul == Foul::NONE)
        verdict.points = potted;
}

void Score(Verdict& verdict) {
    Frame& frame = verdict.next;
    Player &striker = frame.players[frame.striker], &opponent = frame.players[1 - frame.striker];
    if (verdict.BreakGoesOn()) {
        striker.score = SaturatingAdd(striker.score, verdict.points);
        striker.currentBreak = SaturatingAdd(striker.currentBreak, verdict.points);
    } else if (!frame.practice) {
        opponent.score = SaturatingAdd(opponent.score, verdict.points);
    }
    striker.highBreak = std::max(striker.highBreak, striker.currentBreak);
}

void EndVisit(Frame& frame) {
    frame.players[frame.striker].currentBreak = 0;
    if (!frame.practice)
        frame.striker = 1 - frame.striker;
}

/// After the first pot or foul with only the black left.
void SettleFrame(Verdict& verdict) {
    Frame& frame = verdict.next;
    const int first = frame.players[0].score, second = frame.players[1].score;
    if (first == second && !frame.practice) {
        verdict.blackRespotted = verdict.ballInHand = true;
        frame.balls[SlotOf(BLACK)].m_flags = 0;
        EndVisit(frame);
        return;
    }
    verdict.frameOver = true;
    if (!frame.practice)
        verdict.winner = first > second ? 0 : 1;
}

/// Goes from the assessed stroke to the start of the next.
void Conclude(Verdict& verdict) {
    Frame& frame = verdict.next;
    const int ballOn = frame.ballOn;
    Score(verdict);

    const bool decisive = verdict.BreakGoesOn() || (verdict.foul != Foul::NONE && !frame.practice);
    if (ballOn == BLACK && decisive)
        SettleFrame(verdict);
    else if (!verdict.BreakGoesOn())
        EndVisit(frame);

    if (verdict.frameOver)
        frame.ballOn = NO_BALL;
    else if (ballOn == RED && verdict.BreakGoesOn())
        frame.ballOn = ANY_COLOUR;
    else if (ballOn < YELLOW || ballOn > BLACK)
        frame.ballOn = CountReds(frame.balls) > 0 ? RED : YELLOW;
    else if (verdict.BreakGoesOn() && ballOn != BLACK)
        frame.ballOn = ballOn + 1;

    verdict.ballInHand = !verdict.frameOver && (verdict.ballInHand || !frame.balls.front().OnTable());
    frame.balls = Restore(frame.balls, frame.ballOn, verdict.ballInHand);
}

int PointsLeft(const Frame& frame, size_t seat) {
    int points = frame.ballOn == ANY_COLOUR && seat == frame.striker ? BLACK : 0;
    for (const BallState& ball : ObjectBalls(frame.balls)) {
        if (ball.OnTable())
            points += ball.m_colour == RED ? RED + BLACK : ValueOf(ball.m_colour);
    }
    return points;
}

} // namespace

Verdict Judge(const Frame& played, int firstHit) {
    Verdict verdict{played};
    verdict.next.players[played.striker].timeFouls = 0;
    Assess(played, firstHit, verdict);
    Conclude(verdict);
    return verdict;
}

Verdict JudgeTimeUp(const Frame& frame) {
    Verdict verdict{frame};
    CallFoul(verdict, Foul::TIME_UP, frame.ballOn);
    if (++verdict.next.players[frame.striker].timeFouls < MAX_TIME_FOULS) {
        Conclude(verdict);
    } else {
        Score(verdict);
        verdict.frameOver = true;
        verdict.winner = 1 - frame.striker;
        verdict.next.ballOn = NO_BALL;
    }
    return verdict;
}

Position Restore(Position balls, int ballOn, bool ballInHand) {
    if (ballInHand)
        balls.front().m_flags = 0; // A ball in hand blocks no spot.
    if (ballOn >= RED)
        SpotColours(balls, ballOn <= BLACK ? std::max<int>(ballOn, YELLOW) : YELLOW);
    if (!balls.front().OnTable())
        ReturnCueBall(balls);
    for (BallState& ball : balls)
        ball.ClearPotted();
    return balls;
}

bool IsOn(int colour, int ballOn) {
    return ballOn == ANY_COLOUR ? ValueOf(colour) > RED : colour == ballOn;
}

int CountReds(const Position& balls) {
    const auto isRed = [](const BallState& ball) { return ball.OnTable() && ball.m_colour == RED; };
    return static_cast<int>(std::ranges::count_if(ObjectBalls(balls), isRed));
}

int SnookersRequired(const Frame& frame, size_t seat) {
    const int deficit = SaturatingSub(frame.players[1 - seat].score, frame.players[seat].score);
    const int beyond = SaturatingSub(deficit, PointsLeft(frame, seat));
    if (frame.practice || beyond <= 0)
        return 0;
    return (beyond - 1) / std::max(MIN_PENALTY, LowestBall(frame.balls)) + 1;
}

} // namespace brisq::rules
