#include "velmo/display/hud/CTutorial.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/aiming/DrawMiniCam.h"
#include "velmo/display/helpers/CControlsHelper.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/ChatLine.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <utility>

namespace brisq {
namespace {

constexpr int TEXT_LAYER = 6, GREETING_FRAMES = 240, PRAISE_FRAMES = 120;
constexpr int FEW_REDS = 3;
constexpr int BLUE_SLOT = 19;
constexpr double FADE_STEP = 0.1, SHADE_ALPHA = 0.9;

Console& TableScreen() {
    return *game::TheConsole();
}

int BallOn() {
    return Main::tableCtrl->rulesCtrl->rules->m_nextBall;
}

bool AnyColourOn() {
    return BallOn() == RulesSnooker::ANY_COLOUR;
}

std::string BallOnPhrase() {
    constexpr const char* NAMES[] = {"white", "red", "yellow", "green", "brown", "blue", "pink", "black"};
    if (AnyColourOn())
        return "any color";
    return std::string("the ") + (BallOn() >= 0 && BallOn() < std::ssize(NAMES) ? NAMES[BallOn()] : "none");
}

/// On the stage; nothing for a slot without a ball.
std::optional<Point> BallCentre(int slot) {
    if (!TableScreen().HasBall(slot))
        return std::nullopt;
    return TableToStage(TableScreen().balls[slot]->m_P);
}

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool InPractice() {
    return server::Registry().MyselfInPractice();
}

bool AdvancedControls() {
    return Main::g_bContrlType == Main::CONTROL_TYPE_PC_ADVANCE;
}

/// Covers everything but the power bar and the close-up.
void DrawShadeAroundShotControls(Graphics& shade) {
    const CRenderSprite& bar = TableScreen().powerBar->PowerBarImg;
    const CRenderSprite& frame = TableScreen().powerBar->PowerBarBg;
    const DrawMiniCam& closeUp = *TableScreen().drawMiniCam;
    const double left = game::OffsetX(), barRight = bar.x + bar.width, closeUpRight = left + closeUp._width;
    const double screenWidth = Main::_screenWidth, screenHeight = Main::_screenHeight, tableHeight = Main::_tableHeight;

    shade.DrawRect(0, 0, left, screenHeight);
    shade.DrawRect(left, 0, bar.x - left, tableHeight);
    shade.DrawRect(closeUpRight, tableHeight, screenWidth - closeUpRight, screenHeight - tableHeight);
    shade.DrawRect(barRight, 0, screenWidth - barRight, tableHeight);
    shade.DrawRect(bar.x, 0, bar.width, frame.y);
    shade.DrawRect(bar.x, frame.y + frame.height, bar.width, tableHeight - frame.y - frame.height);
}

} // namespace

CTutorial::CTutorial()
    : pressRings(std::make_shared<Bitmap>("img/help/pressrings.png")), shadeSpr(std::make_shared<Sprite>()) {
    pressRings->SetScale(0.4 * Main::gameScaleY);
    shadeSpr->mouseEnabled = false;
    CreateText(std::exchange(bFirstTime, false)
                   ? fmt::format("Welcome {}. Enjoy your time on Brisq Snooker", server::Registry().getName(0))
                   : fmt::format("You just joined table {}", common::MyTableIdx() + 1));
    Update();
}

CTutorial::~CTutorial() {
    disable();
}

void CTutorial::CreateText(std::string line) {
    text.emplace(std::move(line), 0, 0, Main::gameScaleY, Main::gameScaleY, TEXT_LAYER, ALIGN_LEFT, FONT_SET_SMALL, 0,
                 GREETING_FRAMES);
    text->AddToRender();
    Resize();
}

void CTutorial::Resize() {
    if (text)
        text->SetPosition(game::OffsetX() + 50 * Main::gameScale, 50 * Main::gameScale);
}

void CTutorial::Say(std::string line, double top, int fadeTimer) {
    text->RemoveFromRender();
    text->UpdateText(std::move(line), fadeTimer);
    text->SetPosition(game::OffsetX() + 50 * Main::gameScale, top * Main::gameScale);
    text->AddToRender();
}

void CTutorial::enable() {
    bTutorialOn = true;
    if (!text)
        CreateText(std::to_string(common::MyTableIdx() + 1));
    Update();
}

void CTutorial::disable() {
    bTutorialOn = false;
    pressRings->RemoveFromParent();
    shadeSpr->RemoveFromParent();
}

void CTutorial::Update() {
    const int reds = RulesSnooker::NumberOfReds();
    if (!bCompleteMessage && reds < FEW_REDS && !AnyColourOn()) {
        Complete();
        return;
    }
    if (!bTutorialOn || !text)
        return;
    if (!InPractice()) {
        text->RemoveFromRender();
        return;
    }
    if (!AdvancedControls())
        return;
    if (reds == 0) {
        Say("2. Pot " + BallOnPhrase() + " next...", 40);
        return;
    }

    switch (TableScreen().cue->select) {
    case Cue::AIMING:
        GuideAiming();
        break;
    case Cue::AIM_CHOSEN:
        GuidePotting();
        break;
    case Cue::SHOT_SET:
        Say("3. Adjust Aim or adjust Shot Power. Click Strike Ball to take shot");
        SetShadeAreaOff();
        break;
    case Cue::STRUCK:
        if (TableScreen().controlsHelper->g_myShotCount == 1)
            Say("Great Job..", 50, PRAISE_FRAMES);
        else
            text->RemoveFromRender();
        SetShadeAreaOff();
        break;
    }
}

void CTutorial::Complete() {
    constexpr int TUTORIAL_BIT = 1;
    Users& users = server::Registry();
    bCompleteMessage = true;
    ChatLine("Tutorial Complete!! Try clearing the rest. End Practice anytime.", "997711");
    server::Send().SendServerTutorialStatus(users.Me().uid, Main::tableCtrl->GetGameType(), 1);
    users.setFirstTimeUser(0, false);
    users.setTutorial(0, TUTORIAL_BIT, true);
    SetShadeAreaOff();
    disable();
}

void CTutorial::GuideAiming() {
    if (RulesSnooker::NumberOfReds() > FEW_REDS)
        Say("1. Click on the Cue-Ball (white ball) to begin your shot");
    else if (AnyColourOn())
        Say("Next Ball (top) tells you what you can shoot next. Click the Cue-Ball.");
    else
        Say("Select Cue-Ball.");

    if (const auto cueBall = BallCentre(0))
        SetShadeAreaOn(cueBall->x, cueBall->y);
}

void CTutorial::GuidePotting() {
    constexpr double BEYOND_BALL = 250;
    const bool anyRed = !AnyColourOn() && RulesSnooker::NumberOfReds() > 1;
    Say("2. Pot " + (anyRed ? "a red" : BallOnPhrase()) +
        ". Adjust the sightline to a pocket. Click again to set the shot");

    UpdateNextBall();
    const auto cueBall = BallCentre(0), target = BallCentre(nextBallIdx);
    if (!cueBall || !target)
        return;
    const CVector beyond = CVector(target->x - cueBall->x, target->y - cueBall->y).Normalized() * BEYOND_BALL;
    SetShadeAreaOn(target->x + beyond.x, target->y + beyond.y);
}

/// The blue when a colour is on, and otherwise whichever of the first three reds is nearest the screen's centre.
void CTutorial::UpdateNextBall() {
    if (AnyColourOn()) {
        nextBallIdx = BLUE_SLOT;
        return;
    }
    const Point screenCentre{Main::_screenWidth / 2, Main::_screenHeight / 2};
    double nearest = std::numeric_limits<double>::infinity();
    for (int slot = 1; slot <= FEW_REDS; ++slot) {
        if (const auto centre = BallCentre(slot); centre && Distance(*centre, screenCentre) < nearest) {
            nearest = Distance(*centre, screenCentre);
            nextBallIdx = slot;
        }
    }
}

void CTutorial::SetShadeAreaOn(double x, double y) {
    zoneTarget = {x, y};
    if (!zone)
        zone = zoneTarget;
}

bool CTutorial::insideZoneTarget(double x, double y) const {
    return Distance({x, y}, zoneTarget) < ZONE_RADIUS;
}

void CTutorial::Process() {
    if (TableScreen().bActiveSim) {
        shadeSpr->SetAlpha(shadeSpr->Alpha() - FADE_STEP);
        pressRings->SetAlpha(pressRings->Alpha() - FADE_STEP);
        if (RulesSnooker::NumberOfReds() <= FEW_REDS && AnyColourOn())
            disable();
        return;
    }
    if (!InPractice()) {
        if (text)
            text->RemoveFromRender();
        return;
    }
    if (!AdvancedControls())
        return;

    if (text)
        text->Process();
    if (bTutorialOn && zone)
        UpdateShadeArea();
    if (zone && TableScreen().cue->select <= Cue::AIM_CHOSEN)
        MoveZone();
}

void CTutorial::UpdateShadeArea() {
    if (!pressRings->Parent()) {
        Main::_contentLayer->AddChild(pressRings);
        Main::_contentLayer->AddChild(shadeSpr);
        m_pulsePhase = 0;
    }
    pressRings->MoveTo(zone->x - pressRings->Width() / 2, zone->y - pressRings->Height() / 2);
    pressRings->SetAlpha(bPressRingsOn ? std::abs(std::cos(m_pulsePhase)) : 0);
    m_pulsePhase += 0.02;

    Graphics& shade = shadeSpr->graphics;
    shade.Clear();
    shade.BeginFill(0x000000, 0.8);
    if (TableScreen().cue->select <= Cue::AIM_CHOSEN) {
        shade.DrawRect(0, 0, Main::_screenWidth, Main::_screenHeight);
        shade.DrawCircle(zone->x, zone->y, ZONE_RADIUS);
    } else {
        DrawShadeAroundShotControls(shade);
    }
    // The instruction is a tile, and so lies beneath the shade.
    if (text && text->IsDrawn())
        shade.DrawRoundRect(text->x - 8, text->y - 4, text->tw + 16, text->th + 8, 12);
    shade.EndFill();
    shadeSpr->SetAlpha(SHADE_ALPHA);
}

void CTutorial::MoveZone() {
    const auto within = [this](double reach) {
        return std::abs(zoneTarget.x - zone->x) < reach && std::abs(zoneTarget.y - zone->y) < reach;
    };
    zone->x += (zoneTarget.x - zone->x) / 10;
    zone->y += (zoneTarget.y - zone->y) / 10;
    if (within(0.1))
        zone = zoneTarget;
    bPressRingsOn = within(50);
}

} // namespace brisq
