#include "velmo/display/table/Console.h"

#include "Main.h"
#include "velmo/display/aiming/AimError.h"
#include "velmo/display/aiming/Angles.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/aiming/DrawSightLine.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/display/table/CCushionError.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/physics/Simulation.h"

#include <algorithm>
#include <cmath>

namespace brisq {
namespace {

// Table units.
constexpr double GHOST_DISTANCE = 60; ///< From the ball that is hit: a little more than touching, so both show whole.
constexpr double UNHAMPERED_ROOM = 250;

constexpr double MAX_SPREAD = 50;

} // namespace

void Console::ResetCueUpdate() {
    if (powerBar->g_mouseDown || SimStage == SIM_RUNNING)
        return;
    cue->ProcessTriggered();
    if (cue->select == Cue::AIM_CHOSEN && !common::CueBallGrab())
        TestBall(ScreenDisplay().AimPoint());
}

void Console::RedrawAim() {
    if (!drawSightLineCueBall->IsShowing())
        return;
    cue->UpdateCue(ScreenDisplay().AimPoint(), false);
    TestBall(ScreenDisplay().AimPoint());
}

void Console::TestBall(Point aim) {
    if (cue->select == Cue::STRUCK || !HasBall(cue->ball_select) || !PlayersTurn())
        return;
    StartPos = balls[cue->ball_select]->m_P;
    const auto hit = physics::Predict(GetPosition(*this), cue->ball_select, StartPos - StageToTable(aim));
    if (hit) {
        EndPos = hit->objectPos;
        m_departure = hit->departure;
        m_strikeDist = (EndPos - StartPos).Magnitude();
        ShowGhostBall(Main::tableCtrl->rulesCtrl->IsTargetLegal(hit->ballIdx));
    } else {
        m_strikeDist = 0;
        HideGhostBall();
    }
    TestBallQuick();
}

void Console::TestBallQuick() {
    CalculateError();
    if (m_strikeDist == 0 || cue->ball_select != 0) {
        drawSightLineObjectBall->Show(false);
        return;
    }
    const Point start = TableToArea(EndPos);
    const double spread = std::min(m_cueError * (m_strikeDist / 13 + 5), MAX_SPREAD);
    drawSightLineObjectBall->UpdateSightLine(start, AngleOf(start - TableToArea(EndPos + m_departure)), spread);
}

void Console::CalculateError() {
    cushionErr = CCushionError(UNHAMPERED_ROOM).GetError(balls[0]->m_P, cue->vectd);
    m_cueError = m_strikeDist == 0 ? 0
                                   : AimError({.toObject = EndPos - StartPos,
                                               .departure = m_departure,
                                               .power = powerBar->powerPercent,
                                               .cushionError = cushionErr,
                                               .cueMultiplier = game::CueChangerEx()->GetCueErrorMultiplier(),
                                               .sideError = drawMiniCam->SideError()});
}

std::optional<CVector> Console::DetectLineTraget(const CVector& start, const CVector& direction, const CVector& target,
                                                 double radius) {
    const CVector apart{start.x - target.x, start.y - target.y}, step{direction.x, direction.y};
    const auto times = SolveQuadratic(step.Magnitude2(), 2 * apart.Dot(step), apart.Magnitude2() - 4 * radius * radius);
    if (!times || times->first < 0)
        return std::nullopt;
    return start + step * times->first;
}

std::optional<std::pair<double, double>> Console::SolveQuadratic(double a, double b, double c) {
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0 || a == 0)
        return std::nullopt;
    const double root = std::sqrt(discriminant);
    return std::pair{(-b - root) / (2 * a), (root - b) / (2 * a)};
}

void Console::ShowGhostBall(bool legal) {
    ghostBall_spr.SetDrawn(legal);
    ghostBallNo_spr.SetDrawn(!legal);
    CRenderSprite& ghost = legal ? ghostBall_spr : ghostBallNo_spr;
    const Point centre = TableToStage(EndPos - m_departure * GHOST_DISTANCE);
    ghost.SetPosition(centre.x - ghost.width / 2, centre.y - ghost.height / 2);
}

void Console::HideGhostBall() {
    ghostBall_spr.RemoveFromRender();
    ghostBallNo_spr.RemoveFromRender();
}

void Console::HideSightLines() {
    drawSightLineCueBall->Show(false);
    drawSightLineObjectBall->Show(false);
}

} // namespace brisq
