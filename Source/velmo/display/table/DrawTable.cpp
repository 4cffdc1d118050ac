#include "velmo/display/table/DrawTable.h"

#include "Main.h"
#include "platform/Sprite.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/CMobileStrike.h"
#include "velmo/display/aiming/Cue.h"
#include "velmo/display/callShots/CCallShots.h"
#include "velmo/display/chalkLines/CChalkLines.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/hud/CScoreStats.h"
#include "velmo/display/hud/DrawSnookerStats.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/HueColorMatrixFilter.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/CueBallMarker.h"
#include "velmo/display/table/TableArea.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/display/widgets/FeatureBadge.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CShotTimer.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/general/PopUpStack.h"
#include "velmo/physics/Table.h"
#include "velmo/uI/MouseCtrl.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <algorithm>

namespace brisq {
namespace {

constexpr int MAX_NAME_LENGTH = 17;
constexpr double NAME_INSET = 0.155, TURN_ARROW_INSET = 0.35; // Shares of the table's width.
// From the table's edge on the seat's side to the button's centre, and the button's size, at a height scale of 1.
constexpr double STAND_INSET = 120, SIT_1_INSET = 125, SIT_2_INSET = 124;
constexpr double SEAT_BUTTON_WIDTH = 75, SEAT_BUTTON_HEIGHT = 26;
/// At least, as a share of the plate's width, between each end of a seat button's label and the plate's.
constexpr double SEAT_LABEL_ROOM = 0.1;
/// At least, at a height scale of 1, between a seat's name and its STAND.
constexpr double NAME_ROOM = 8;
constexpr int HOP_INTERVAL = 200; // Frames.

const User& Me() {
    return server::Registry().Me();
}

/// Of the leave and options icons, on a narrow table smaller.
double OptionsIconScale() {
    return Main::_tableWidth <= Main::narrowTableWidth ? 0.75 : 1;
}

/// The x of something of this width that lies `inset` from the table's edge on that seat's side.
double SeatSideX(int seat, double inset, double width) {
    return TableOrigin().x + (seat == 0 ? inset : Main::_tableWidth - inset - width);
}

double TableBottom() {
    return TableOrigin().y + Main::_tableHeight;
}

} // namespace

DrawTable::DrawTable(Console& console)
    : chalkLines(std::make_shared<CChalkLines>(console)), callShotsCtrl(std::make_shared<CCallShots>(console)),
      mobileBallStrike(std::make_unique<CMobileStrike>(console)), marker(std::make_unique<CueBallMarker>()),
      drawBallStats(std::make_shared<Sprite>()), cross_spr("cross.png", 44, 44, 5, "cross_mo.png"),
      options_spr("settings.png", 44, 44, 5, "settings_mo.png"), imgTurnP1("turn_p1.png", 32, 29, 5),
      imgTurnP2("turn_p2.png", 32, 29, 5), m_console(console), tableRSprite("table1699x900.png", 1699, 900, 4),
      m_leftSurround("surround_left.png", 64, 256, 0), m_rightSurround("surround_right.png", 64, 256, 0),
      newFeature(std::make_unique<FeatureBadge>(CNewFeature::NEW_FEATURE_OPTIONS)) {}

DrawTable::~DrawTable() = default;

// Coming and going.

void DrawTable::InitRenderEngine() {
    SetTableColour();
    tableRSprite.SetDrawn(!(Main::bTextures && Main::b3D));
    drawSnookerStats = std::make_unique<DrawSnookerStats>();
    _gameType = 0;
    if (!Main::_contentLayer->Contains(drawBallStats))
        Main::_contentLayer->AddChild(drawBallStats);
    drawBallStats->RemoveChildren();
    _scoreStats = std::make_unique<CScoreStats>();
    for (CRenderSprite* icon : {&cross_spr, &options_spr}) {
        icon->SetScale(OptionsIconScale(), OptionsIconScale());
        icon->AddToRender();
    }

    callShotsCtrl->Init();
    Main::_contentLayer->AddChild(chalkLines);
    Main::_contentLayer->AddChild(callShotsCtrl);
    bounce_x = bounce_vx = 0;
}

void DrawTable::DestroyRender() {
    for (CRenderSprite* tile : {&tableRSprite, &m_leftSurround, &m_rightSurround, &cross_spr, &options_spr, &imgTurnP1,
                                &imgTurnP2, &marker->imgArrow})
        tile->RemoveFromRender();
    for (auto& name : playerNames)
        name.reset();
    DestroySitStandButtons();
    mobileBallStrike->Hide();
    newFeature->Hide();
    chalkLines->ClearChalkLines();
    chalkLines->RemoveFromParent();
    callShotsCtrl->RemoveFromParent();
}

void DrawTable::CreateSitStandButtons() {
    const auto make = [](const char* label) {
        const double scale = Main::gameScaleY;
        auto button = std::make_unique<CButtonRender>(label, SEAT_BUTTON_WIDTH * scale, SEAT_BUTTON_HEIGHT * scale,
                                                      ToInt(15 * scale), 4);
        // A low window draws the plate smaller but not its label, and the word must not fill the plate from end to
        // end.
        button->SetLabelRoom(SEAT_LABEL_ROOM);
        button->Show(false);
        return button;
    };
    standButton = make("STAND");
    sit1PButton = make("SIT");
    sit2PButton = make("SIT");
}

void DrawTable::DestroySitStandButtons() {
    standButton.reset();
    sit1PButton.reset();
    sit2PButton.reset();
}

void DrawTable::InitTableSpr() {
    if (!common::InLobby())
        tableRSprite.SetDrawn(!(Main::bTextures && Main::b3D));
}

void DrawTable::SetTableColour() {
    if (!common::InLobby())
        Main::renderEngine->UpdateTableCloth(common::ClothColorTransform(), common::ClothFilter().get_Filter());
}

// Layout.

void DrawTable::Resize() {
    if (!game::CreatedRenderEngine())
        return;
    tableRSprite.SetSize(Main::_tableWidth, Main::_tableHeight);
    tableRSprite.SetPosition(TableOrigin().x, TableOrigin().y);
    LayOutSurround();
    mobileBallStrike->Resize();
    chalkLines->Resize();
    callShotsCtrl->ReSize();
    _scoreStats->Resize();
    const bool full = Main::_bFullScreenMode;
    drawBallStats->MoveTo(Main::_tableWidth * 0.5 + TableOrigin().x + (full ? 50 : 30), full ? 4 : 0);
    drawSnookerStats->Resize();
    LayOutIcons();
    UpdateTableButtons();

    imgTurnP1.SetScale(0.75 * Main::gameScaleY, 0.75 * Main::gameScaleY);
    imgTurnP2.SetScale(0.75 * Main::gameScaleY, 0.75 * Main::gameScaleY);
    PlaceTurnArrows();
}

void DrawTable::LayOutSurround() {
    const double margin = TableOrigin().x;
    for (CRenderSprite* side : {&m_leftSurround, &m_rightSurround}) {
        side->SetDrawn(margin > 0);
        side->SetSize(margin, Main::_screenHeight);
    }
    m_rightSurround.SetPosition(margin + Main::_tableWidth, 0);
}

void DrawTable::LayOutIcons() {
    const double scale = Main::gameScaleY;
    cross_spr.SetScale(scale, scale);
    // The room right of the table is the margin on that side alone: with both margins counted, a cross that fitted
    // them together stood on the table's top right pocket, from 1060 in a window of 1100 x 700 where the table ends
    // at 1079.
    if (Main::_screenWidth - (TableOrigin().x + Main::_tableWidth) >= cross_spr.width) {
        cross_spr.SetPosition(Main::_screenWidth - cross_spr.width, 0);
    } else {
        cross_spr.SetScale(0.75 * scale, 0.75 * scale);
        cross_spr.SetPosition(SeatSideX(1, 60 * scale, cross_spr.width), 0);
    }

    // As large as on a table entered at this size.
    options_spr.SetScale(OptionsIconScale(), OptionsIconScale());
    options_spr.SetPosition(TableOrigin().x + 40 * scale, 0);
    newFeature->ShowOn(options_spr);
}

// The seats.

void DrawTable::UpdateTableButtons() {
    if (!standButton)
        return;
    const CTable* table = Main::tableCtrl->Table(Me().tableIdx);
    if (!table)
        return;
    const int mySeat = Me().seatIdx;
    const bool mayStand = CTableCtrl::IsSeat(mySeat) && !table->BothPressedStart();
    const bool maySit = mySeat == -1 && !table->IsPractice();
    ShowSeatButton(*standButton, mayStand, mySeat, STAND_INSET);
    ShowSeatButton(*sit1PButton, maySit && !table->seat1P_uid, 0, SIT_1_INSET);
    ShowSeatButton(*sit2PButton, maySit && !table->seat2P_uid, 1, SIT_2_INSET);
    UpdateTableName(0, table->seat1P_uid);
    UpdateTableName(1, table->seat2P_uid);
}

Rect DrawTable::TopMiddlePocket() {
    // The picture's hole is 52 around the pocket's centre, and its leather lines it 7 further out, in table units.
    constexpr double DRAWN_RADIUS = 52 + 7;
    const CVector centre = physics::POCKETS[1].m_pos;
    const double perUnitX = Main::_tableWidth / physics::TABLE_WIDTH,
                 perUnitY = Main::_tableHeight / physics::TABLE_HEIGHT;
    const Point origin = TableOrigin();
    return {origin.x + (centre.x - DRAWN_RADIUS) * perUnitX, origin.y + (centre.y - DRAWN_RADIUS) * perUnitY,
            2 * DRAWN_RADIUS * perUnitX, 2 * DRAWN_RADIUS * perUnitY};
}

double DrawTable::SecondSeatButtonsRight() {
    const double nearest = std::min(STAND_INSET, SIT_2_INSET) - SEAT_BUTTON_WIDTH / 2;
    return SeatSideX(1, nearest * Main::gameScaleY, 0);
}

void DrawTable::ShowSeatButton(CButtonRender& button, bool show, int seat, double inset) {
    // A hidden button cannot be placed, and the seat's dialogs and coins go by its place.
    const double scale = Main::gameScaleY;
    button.Show(true);
    button.SetSize(SEAT_BUTTON_WIDTH * scale, SEAT_BUTTON_HEIGHT * scale);
    button.SetPosition(SeatSideX(seat, inset * scale, 0) - button.width / 2, TableBottom() - button.height);
    button.MouseMove(mx, my);
    button.Show(show);
}

void DrawTable::UpdateTableName(int seat, const std::optional<std::string>& uid) {
    const double scale = 0.75 * Main::gameScaleY;
    const std::string text = uid ? utf8::Left(server::Registry().GetUserFromUID(*uid), MAX_NAME_LENGTH) : "";
    CRenderText& name = playerNames[seat].emplace(text, 0, 0, scale, scale, 5, ALIGN_LEFT, FONT_SET_MEDIUM);
    // On a table narrow for the height scale the seat's STAND reaches the name's place: the name then keeps clear of
    // it.
    const double inset =
        std::max(NAME_INSET * Main::_tableWidth, (STAND_INSET + SEAT_BUTTON_WIDTH / 2 + NAME_ROOM) * Main::gameScaleY);
    name.SetPosition(SeatSideX(seat, inset, name.tw), TableBottom() - name.th - 3);
    (seat == 0 ? _namePlayer1Xpos : _namePlayer2Xpos) = name.x;
    (seat == 0 ? _namePlayer1Ypos : _namePlayer2Ypos) = name.y;
    if (uid)
        name.AddToRender();
}

// The frame.

void DrawTable::Process() {
    mobileBallStrike->Process();
    marker->Process(m_console);
    Hop();
    if (m_console.bActiveSim)
        return;
    ProcessTurnArrows();
    if (_updateStatsTimer > 0) {
        --_updateStatsTimer;
        UpdateDrawBallStats();
    }
}

void DrawTable::UpdateDrawBallStats() {
    if (drawSnookerStats)
        drawSnookerStats->UpdateStats();
}

void DrawTable::SetDrawBallStats(int gameType) {
    _gameType = gameType;
    drawBallStats->RemoveChildren();
}

void DrawTable::DestroyStats() {
    if (Main::_contentLayer->Contains(drawBallStats))
        Main::_contentLayer->RemoveChild(drawBallStats);
}

void DrawTable::Hop() {
    const double gravity = 0.2 * Main::_scaleFactor;
    if (!m_console.bActiveSim && ++ticker >= HOP_INTERVAL) {
        ticker = 0;
        bounce_vx = -2.8 * Main::_scaleFactor;
    }
    if (bounce_x == 0 && bounce_vx == 0)
        return;

    bounce_vx = (bounce_vx + gravity) * 0.9;
    bounce_x += bounce_vx;
    if (bounce_x >= 0) {
        bounce_x = 0;
        bounce_vx = bounce_vx > gravity ? -bounce_vx : 0;
    }
    PlaceTurnArrows();
}

void DrawTable::PlaceTurnArrows() {
    const double inset = TURN_ARROW_INSET * Main::_tableWidth - imgTurnP1.width - 5 * Main::gameScale + bounce_x;
    const double top = TableBottom() - imgTurnP1.height - 2 * Main::gameScaleY;
    imgTurnP1.SetPosition(SeatSideX(0, inset, imgTurnP1.width), top);
    imgTurnP2.SetPosition(SeatSideX(1, inset, imgTurnP2.width), top);
}

void DrawTable::ProcessTurnArrows() {
    const CTable* table = Main::tableCtrl->ShownTable();
    if (!table)
        return;
    CShotTimer& clock = *game::ShotTimer();
    clock.x = SeatSideX(table->bTurn1P ? 0 : 1, Main::gameScale, clock.width);
    clock.y = TableBottom() - 80 * Main::gameScaleY;

    const bool playing = table->IsPractice() || table->BothPressedStart();
    const bool turn1P = table->IsPractice() ? table->bTurn1P : Main::tableCtrl->rulesCtrl->IsTurn1P();
    imgTurnP1.SetDrawn(playing && turn1P);
    imgTurnP2.SetDrawn(playing && !turn1P);
}

// Ball in hand.

void DrawTable::ToggleBallInHand(bool off) {
    m_console.bBallInHandPrev = m_console.bBallInHand;
    if (off) {
        BallInHandOff();
    } else {
        m_console.bBallInHand = true;
        m_console.mouseCtrl->ResetClick();
    }
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE && m_console.SimStage == Console::SIM_IDLE)
        m_console.mouseCtrl->SelectCueBall();
}

void DrawTable::BallInHandOff() {
    m_console.bBallInHand = false;
    if (m_console.HasBall(0))
        m_console.balls[0]->CancelGrab();
}

void DrawTable::SetArrowType(int type) {
    if (m_console.cue->select == Cue::AIMING)
        marker->Show(type != 0);
}

// The pointer.

bool DrawTable::MouseDown(double x, double y) {
    const auto pressed = [&](const std::unique_ptr<CButtonRender>& button) {
        return button && button->MouseDown(x, y);
    };
    // The options icon reaches over the jaws of a pocket, where the cue ball must stay playable.
    const bool onCueBall = Main::g_bMouseOverCueBall && Main::tableCtrl->MyShot();
    if (pressed(sit1PButton)) {
        ClickSit(0);
    } else if (pressed(sit2PButton)) {
        ClickSit(1);
    } else if (pressed(standButton)) {
        ClickStand();
    } else if (cross_spr.MouseDown(x, y)) {
        OnCrossClick();
    } else if (!onCueBall && options_spr.MouseDown(x, y)) {
        OnOptionsClick();
    } else {
        mobileBallStrike->MouseDown(x, y);
        return false;
    }
    return true;
}

void DrawTable::MouseMove(double x, double y) {
    mx = x;
    my = y;
    for (CButtonRender* button : {sit1PButton.get(), sit2PButton.get(), standButton.get()}) {
        if (button)
            button->MouseMove(x, y);
    }
    cross_spr.MouseMove(x, y);
    options_spr.MouseMove(x, y);
    mobileBallStrike->MouseMove(x, y);
}

void DrawTable::MouseUp(double, double) {
    if (Main::g_bContrlType == Main::CONTROL_TYPE_MOBILE)
        mobileBallStrike->MouseUp();
}

void DrawTable::ClickSit(int seat) {
    if (Me().tableIdx != -1)
        server::Send().SendServerTableSit(seat, Me().tableIdx);
}

void DrawTable::ClickStand() {
    if (!common::InLobby() && Me().seatIdx != -1)
        server::Send().SendServerTableStand(Me().seatIdx, common::MyTableIdx());
}

void DrawTable::OnCrossClick() {
    const CTable* table = Main::tableCtrl->ShownTable();
    // A question asked is answered first, and the cue chooser, which covers the table, is closed by its own cross.
    if (!table || common::PopUps().Shown() || game::CueChangerEx()->bCreated)
        return;
    if (Me().seatIdx != -1 && (table->BothPressedStart() || table->IsPractice()))
        common::CreateExitTableDlg();
    else
        game::OnTableExitPressed();
}

void DrawTable::OnOptionsClick() {
    if (common::InLobby())
        return;
    game::OnTableSetupPressed();
    newFeature->MarkSeen();
}

} // namespace brisq
