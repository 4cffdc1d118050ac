#include "velmo/physics/Simulation.h"

#include "velmo/physics/Contacts.h"
#include "velmo/physics/Motion.h"

#include <algorithm>

namespace brisq::physics {

namespace {

/// Far more than a break-off needs. Balls that are jammed beyond this lose the rest of the sub-step.
constexpr int MAX_CONTACTS_PER_SUB_STEP = 500;

using Balls = std::span<BallState* const>;

struct Contact {
    double time = NEVER;
    BallState* ball = nullptr;
    BallState* other = nullptr; ///< Null for a cushion.
    CVector cushionNormal;
};

/// The balls on the table for the length of one sub-step, those that move before those that rest.
class BallsInPlay {
public:
    explicit BallsInPlay(Balls balls) {
        for (BallState* ball : balls.first(std::min(balls.size(), m_balls.size()))) {
            if (!ball->OnTable())
                continue;
            m_balls[m_count++] = ball;
            if (!ball->Motionless())
                std::swap(m_balls[m_moving++], m_balls[m_count - 1]);
        }
    }

    Balls All() const { return {m_balls.data(), m_count}; }
    Balls Moving() const { return {m_balls.data(), m_moving}; }

    void Wake(BallState* ball) {
        const auto end = m_balls.begin() + m_count;
        if (const auto resting = std::find(m_balls.begin() + m_moving, end, ball); resting != end)
            std::swap(m_balls[m_moving++], *resting);
    }

private:
    std::array<BallState*, MAX_BALLS> m_balls;
    size_t m_count = 0, m_moving = 0;
};

/// The earliest contact, which is exact if it comes within this sub-step.
Contact NextContact(const BallsInPlay& balls) {
    const Balls moving = balls.Moving();
    double stride = 0; // No ball gets further than this in a sub-step.
    for (const BallState* ball : moving)
        stride = std::max(stride, std::abs(ball->m_V.x) + std::abs(ball->m_V.y));
    const double reach = BALL_DIAMETER + 2 * stride;

    Contact first;
    for (size_t i = 0; i < moving.size(); ++i) {
        BallState* ball = moving[i];
        const CVector centre = ball->m_P;
        for (BallState* other : balls.All().subspan(i + 1)) {
            const CVector apart = {other->m_P.x - centre.x, other->m_P.y - centre.y};
            if (apart.x * apart.x + apart.y * apart.y > reach * reach)
                continue;
            if (const double time = TimeToTouch(apart, ball->m_V - other->m_V, BALL_DIAMETER); time < first.time)
                first = {time, ball, other, {}};
        }
        if (ClearOfCushions(centre, stride))
            continue;
        if (const CushionContact cushion = NextCushionContact(centre, ball->m_V); cushion.time < first.time)
            first = {cushion.time, ball, nullptr, cushion.normal};
    }
    return first;
}

void ResolveCushion(BallState& ball, const CVector& normal, StepResult& result) {
    result.cushionImpact = std::max(result.cushionImpact, -ball.m_V.Dot(normal));
    ReboundFromCushion(ball, normal);
    ball.m_flags |= BallState::Flg_BALL_HITCUSHION;
    if (ball.m_hitCushion < std::numeric_limits<int>::max())
        ++ball.m_hitCushion;
}

void ResolveBalls(BallState& a, BallState& b, StepResult& result) {
    const CVector normal = CVector(b.m_P.x - a.m_P.x, b.m_P.y - a.m_P.y).Normalized();
    result.ballImpact = std::max(result.ballImpact, (a.m_V - b.m_V).Dot(normal));
    Collide(a, b, normal);
    a.m_flags |= BallState::Flg_BALL_HITBALL;
    b.m_flags |= BallState::Flg_BALL_HITBALL;
    if (result.firstHit == NO_BALL && (a.m_colour == CUE_BALL || b.m_colour == CUE_BALL))
        result.firstHit = a.m_colour == CUE_BALL ? b.m_colour : a.m_colour;
}

/// Moves the balls through one sub-step, stopping at each contact to resolve it.
void Travel(BallsInPlay& balls, StepResult& result) {
    double remaining = 1;
    for (int contacts = 0; contacts < MAX_CONTACTS_PER_SUB_STEP; ++contacts) {
        const Contact contact = NextContact(balls);
        const double time = std::min(contact.time, remaining);
        for (BallState* ball : balls.Moving())
            ball->m_P += ball->m_V * time;
        if (contact.time > remaining)
            return;
        remaining -= time;

        if (contact.other) {
            ResolveBalls(*contact.ball, *contact.other, result);
            balls.Wake(contact.other);
        } else {
            ResolveCushion(*contact.ball, contact.cushionNormal, result);
        }
    }
}

void Drop(BallState& ball, int pocketIdx, Balls all) {
    if (std::ranges::none_of(all, &BallState::Potted))
        ball.m_flags |= BallState::Flg_BALL_POTTED_FIRST;
    ball.m_flags = (ball.m_flags & ~BallState::Flg_BALL_ACTIVE) | BallState::Flg_BALL_POTTED;
    ball.m_InsidePocketIdx = pocketIdx;
    ball.Stop();
}

void ApplyPockets(BallState& ball, Balls all, StepResult& result) {
    if (ClearOfCushions(ball.m_P, -BALL_RADIUS))
        return;
    if (!(ball.m_P.x >= 0 && ball.m_P.x <= TABLE_WIDTH && ball.m_P.y >= 0 && ball.m_P.y <= TABLE_HEIGHT))
        return Drop(ball, -1, all);

    for (size_t i = 0; i < POCKETS.size(); ++i) {
        const Pocket& pocket = POCKETS[i];
        const CVector inwards = {pocket.m_pos.x - ball.m_P.x, pocket.m_pos.y - ball.m_P.y};
        const double distance = inwards.Magnitude();
        if (distance < pocket.m_radius) {
            result.pocketImpact = std::max(result.pocketImpact, ball.m_V.Magnitude());
            return Drop(ball, static_cast<int>(i), all);
        }
        if (distance < pocket.m_suctionRadius)
            ball.m_V += inwards * (pocket.m_suctionFactor / distance);
    }
}

std::array<BallState*, MAX_BALLS> Pointers(Position& position) {
    std::array<BallState*, MAX_BALLS> pointers;
    std::ranges::transform(position, pointers.begin(), [](BallState& ball) { return &ball; });
    return pointers;
}

} // namespace

StepResult SubStep(std::span<BallState* const> balls) {
    BallsInPlay inPlay(balls);
    StepResult result;
    result.moved = !inPlay.Moving().empty();

    for (BallState* ball : inPlay.Moving())
        ApplyCloth(*ball);
    Travel(inPlay, result);
    for (BallState* ball : inPlay.Moving())
        ApplyPockets(*ball, balls, result);
    return result;
}

StepResult SubStep(Position& position) {
    return SubStep(Pointers(position));
}

int PlayShot(Position& position, const Strike& strike) {
    ApplyStrike(position.front(), strike);
    const auto balls = Pointers(position);
    int firstHit = NO_BALL;
    for (StepResult step = SubStep(balls); step.moved; step = SubStep(balls)) {
        if (firstHit == NO_BALL)
            firstHit = step.firstHit;
    }
    return firstHit;
}

std::optional<Prediction> Predict(const Position& position, size_t cuedSlot, const CVector& direction) {
    if (cuedSlot >= position.size())
        return std::nullopt;
    const CVector start = position[cuedSlot].m_P;
    const CVector heading = CVector(direction.x, direction.y).Normalized();

    std::optional<Prediction> first;
    double nearest = NEVER;
    for (size_t slot = 0; slot < position.size(); ++slot) {
        const BallState& ball = position[slot];
        if (slot == cuedSlot || !ball.OnTable())
            continue;
        if (const double distance = TimeToTouch(ball.m_P - start, heading, BALL_DIAMETER); distance < nearest) {
            nearest = distance;
            const CVector contact = start + heading * distance;
            first = Prediction{static_cast<int>(slot), contact, ball.m_P, (ball.m_P - contact).Normalized()};
        }
    }
    return first;
}

} // namespace brisq::physics
