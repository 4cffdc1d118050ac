#include "support/Player.h"

#include "support/Client.h"
#include "velmo/display/aiming/Angles.h"
#include "velmo/display/aiming/CMobileStrike.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/physics/Simulation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace brisq::test {

namespace {

constexpr double AIM_TOLERANCE = 1e-6; ///< Radians.
constexpr int AIM_ATTEMPTS = 10;

void Require(bool condition, const char* failure) {
    if (!condition)
        throw std::runtime_error(failure);
}

bool Uses(Main::ControlType type) {
    return Main::g_bContrlType == type;
}

/// The farthest point along a line, up to `reach`, that is still over the bed.
CVector WithinBed(const CVector& from, const CVector& direction, double reach) {
    using namespace physics;
    const Rect bed{BED_LEFT - 30, BED_TOP - 30, BED_RIGHT - BED_LEFT + 60, BED_BOTTOM - BED_TOP + 60};
    CVector point = from + direction * reach;
    while (!bed.Contains(point.x, point.y) && reach > 0)
        point = from + direction * (reach -= 5);
    return point;
}

/// Whether the shot hits a ball of that slot's colour first, and pots that ball alone.
bool PotsCleanly(const Shot& shot, int slot) {
    physics::Position position = GetPosition(Player::Table());
    const auto onTable = [&] { return std::ranges::count_if(position, &physics::BallState::OnTable); };
    const auto before = onTable();
    const int firstHit = physics::PlayShot(position, {position[0].m_P, shot.target, double(shot.power), shot.tip});
    return firstHit == position[slot].m_colour && !position[slot].OnTable() && onTable() == before - 1;
}

} // namespace

Console& Player::Table() {
    return *Main::gameCtrl->console;
}

CVector Player::BallAt(int slot) {
    return Table().balls.at(slot)->m_P;
}

CVector Player::ContactPoint(int slot, const CVector& towards) {
    return BallAt(slot) - (towards - BallAt(slot)).Normalized() * physics::BALL_DIAMETER;
}

std::optional<Shot> Player::FindPot() {
    struct Pot {
        int slot;
        CVector contact;
        double ease;
    };
    std::vector<Pot> pots;
    for (int slot = 1; slot < physics::MAX_BALLS; ++slot) {
        if (!Table().balls[slot]->OnTable() || !Main::tableCtrl->rulesCtrl->IsTargetLegal(slot))
            continue;
        for (const physics::Pocket& pocket : physics::POCKETS) {
            const CVector contact = ContactPoint(slot, pocket.m_pos);
            const CVector approach = contact - BallAt(0), run = pocket.m_pos - BallAt(slot);
            const auto hit = physics::Predict(GetPosition(Table()), 0, approach);
            if (hit && hit->ballIdx == slot && approach.Dot(run) > 0)
                pots.push_back({slot, contact, approach.Dot(run) / approach.Magnitude2() / run.Magnitude2()});
        }
    }
    std::ranges::sort(pots, std::greater(), &Pot::ease);
    for (const Pot& pot : pots) {
        for (const int power : {20, 35, 55}) {
            if (const Shot shot{pot.contact, power}; PotsCleanly(shot, pot.slot))
                return shot;
        }
    }
    return std::nullopt;
}

void Player::Arrange(std::initializer_list<Placed> balls) {
    for (const auto& ball : Table().balls) {
        if (ball->m_colour == physics::RED)
            ball->PotBall();
    }
    for (const Placed& placed : balls) {
        Ball& ball = *Table().balls.at(placed.slot);
        ball.Init(placed.position.x, placed.position.y, 0, ball.m_colour);
    }
    m_client.Step();
}

void Player::Play(const Shot& shot) {
    Strike(shot);
    WaitForRest();
}

void Player::Strike(const Shot& shot) {
    Deliver(shot);
    Require(m_client.RunUntil([] { return Table().SimStage != Console::SIM_IDLE; }, 600), "The shot was not played.");
}

void Player::Deliver(const Shot& shot) {
    if (Uses(Main::CONTROL_TYPE_PC_BASIC)) {
        m_client.Click(TipPoint(shot.tip));
        Aim(shot.target);
        PullAndRelease(shot.power);
    } else {
        Uses(Main::CONTROL_TYPE_MOBILE) ? Aim(shot.target) : SetShot(shot.target);
        SetPowerOnBar(shot.power);
        m_client.Drag(TipPoint({}), TipPoint(shot.tip));
    }
}

void Player::WaitForRest() {
    Require(m_client.RunUntil([] { return Table().SimStage == Console::SIM_IDLE; }), "The shot was not judged.");
    m_client.Settle();
}

void Player::Aim(const CVector& target) {
    if (Uses(Main::CONTROL_TYPE_PC_ADVANCE) && Table().cue->select == Cue::AIMING)
        m_client.Click(TableToStage(BallAt(0)));
    Uses(Main::CONTROL_TYPE_MOBILE) ? AimWithFinger(target) : AimWithMouse(target);
    Require(Table().cue->select == Cue::AIM_CHOSEN && std::abs(TurnTo(target)) < AIM_TOLERANCE,
            "The cue could not be aimed.");
}

double Player::TurnTo(const CVector& target) {
    const CVector present = -Table().cue->vectd, wanted = TableToStage(target) - TableToStage(BallAt(0));
    return std::atan2(present.Cross(wanted).z, present.Dot(wanted));
}

void Player::AimWithMouse(const CVector& target) {
    m_pointer = TableToStage(WithinBed(BallAt(0), (target - BallAt(0)).Normalized(), 500));
    const Point farSide = TableToStage({StageToTable(m_pointer).x < physics::TABLE_WIDTH / 2 ? 3300.0 : 500.0, 400});
    // Small movements are damped, so the pointer comes from afar. What earlier damping has left between the aim and
    // the pointer wears off as it moves about.
    for (int attempt = 0; attempt < AIM_ATTEMPTS; ++attempt) {
        m_client.MoveTo(farSide);
        m_client.Step(10);
        for (int move = 0; move < 200 * attempt; ++move) {
            const Point inWindow = m_client.App().WindowPoint({farSide.x, farSide.y + 100 + move % 2});
            m_client.App().MouseMove(inWindow.x, inWindow.y);
        }
        m_client.MoveTo(m_pointer);
        if (std::abs(TurnTo(target)) < AIM_TOLERANCE)
            return;
    }
}

void Player::AimWithFinger(const CVector& target) {
    const Point start = TableToStage({1200, 1600});
    for (int attempt = 0; attempt < AIM_ATTEMPTS; ++attempt) {
        const double turn = TurnTo(target);
        const double swipe = std::pow(std::abs(turn) * Main::gameScaleY * 100000, 1 / 2.8);
        m_client.MoveTo(start);
        m_client.Press();
        m_client.MoveTo(start + CVector{std::copysign(swipe, turn), 0});
        m_client.Release();
        if (std::abs(TurnTo(target)) < AIM_TOLERANCE)
            return;
    }
}

void Player::SetShot(const CVector& target) {
    Aim(target);
    m_client.Press();
    m_client.Release();
    Require(Table().cue->select == Cue::SHOT_SET, "The shot was not set.");
}

void Player::PullAndRelease(int power) {
    // Across the line of the shot, where the cue ball cannot be in the way.
    m_client.Press();
    m_client.MoveTo(m_pointer + LeftOf(Table().cue->vectd) * (power * Main::_screenHeight / 200));
    m_client.Release();
}

void Player::SetPowerOnBar(int power) {
    const CPowerBar& bar = *Table().powerBar;
    const CRenderSprite& frame = bar.PowerBarBg;
    const double share = std::min((power + 0.5) / bar.MAX_POWER_AVAILABLE, 1.0);
    m_client.Click({frame.x + frame.width / 2, frame.y + frame.height * (1 - share)});
}

Point Player::TipPoint(const CVector& tip) {
    const CVector share = CVector{tip.x / 0.75, -tip.y / 0.73} * 0.48;
    if (Uses(Main::CONTROL_TYPE_MOBILE))
        return Table().drawTable->mobileBallStrike->Centre() + share * (256 * Main::gameScaleY);
    return Table().drawMiniCam->Centre() + share * Table().drawMiniCam->_width;
}

void Player::PlaceCueBall(const CVector& position) {
    const MouseButton button = Uses(Main::CONTROL_TYPE_PC_ADVANCE) ? MouseButton::RIGHT : MouseButton::LEFT;
    m_client.MoveTo(TableToStage(BallAt(0)));
    m_client.Press(button);
    m_client.MoveTo(TableToStage(position));
    m_client.Release(button);
    m_client.Settle();
}

} // namespace brisq::test
