#include "velmo/display/dialogs/CTableSetup.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/aiming/CPowerBar.h"
#include "velmo/display/callShots/CCallShots.h"
#include "velmo/display/chalkLines/CChalkLines.h"
#include "velmo/display/dialogs/PersonalOptions.h"
#include "velmo/display/hud/CHelperMessage.h"
#include "velmo/display/render/FontEngine.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display/widgets/CNumBox.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/display3D/CRender3D.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/uI/MouseCtrl.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <utility>

namespace brisq {
namespace {

constexpr double WIDTH = 650, HEIGHT = 550, MARGIN = 8;
constexpr double CONTROLS_X = 445, CHECK_BOX_SCALE = 0.6;
constexpr double DIMMED = 0.5;
constexpr int HINT_FRAMES = 240;

double Scaled(double length) {
    return length * Main::gameScaleBaseY;
}

void Place(Sprite& control, int rowY) {
    control.MoveTo(ToInt(Scaled(CONTROLS_X)), rowY - Scaled(8));
}

template <class Box>
void SetEnabled(Box& box, bool enabled) {
    box.SetAlpha(enabled ? 1 : DIMMED);
    // Showing the dialog gives some boxes their listeners back; a dimmed one must stay dead.
    box.mouseEnabled = box.mouseChildren = enabled;
    if (enabled)
        box.AddEventListeners();
    else
        box.RemoveEventListeners();
}

void ApplyOnClient(const PersonalOptions& options) {
    Main::g_graphicsTextures = options.textures;
    Main::g_antiAlias = options.antiAlias;
    Main::g_graphicsDetail = options.graphicsDetail;
    Main::g_shadowType = options.shadowMode;
    Main::g_bContrlType = options.controlType;
    common::SetMessageRestriction(options.messageRestriction);
}

} // namespace

std::string CTableSetup::GameTypeName(int gameType) {
    return gameType >= 0 && gameType < std::ssize(gameTypesArr) ? gameTypesArr[gameType] : "";
}

CTableSetup::CTableSetup() : texturesCheckBox(std::make_shared<CCheckBox>(CHECK_BOX_SCALE)) {
    FillRoundRect(graphics, {0, 0, Scaled(WIDTH), Scaled(HEIGHT)}, Scaled(20), 0x000000, 0.85);
    AddOptionRows();

    cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", [] { game::ShowSetupDlg(false); });
    cross->SetScale(Scaled(1));
    cross->MoveTo(Scaled(WIDTH - MARGIN) - cross->Width(), Scaled(MARGIN));

    okBtn = Add<CButtonImage>("img/ok.png", "img/ok_mo.png", [this] { OnOkClick(); });
    okBtn->SetScale(Scaled(0.5));
    okBtn->MoveTo(Scaled(WIDTH - MARGIN) - okBtn->Width(), Scaled(HEIGHT - MARGIN) - okBtn->Height());

    infoText = Add<FontEngine>(1);
    infoText->Create(Scaled(WIDTH / 2), Scaled(HEIGHT - 4) - okBtn->Height(), "Members have all options - (Shop)", 18,
                     0xDFDFDF, true);
    infoText->visible = false;

    AddEventListener(Event::REMOVED_FROM_STAGE, this, &CTableSetup::OnHidden);
    ShieldPointer();
}

void CTableSetup::AddOptionRows() {
    const int pitch = ToInt(Scaled(40));
    int rowY = ToInt(Scaled(22)) - pitch;
    const auto row = [&](std::string_view label) {
        rowY += pitch;
        AddLabel(label, rowY);
        return rowY;
    };

    antialiasCheckBox = AddCheckBox(row("Smoothing (anti-alias)"));
    graphicsDetailNumBox = AddNumBox(row("Graphics Detail"), 1, 5);
    racetoText = AddLabel("Race To", rowY += pitch);
    racetoNumBox = AddNumBox(rowY, 1, 9);
    // Snooker has no called shots, so this pair is hidden and takes no row of its own.
    callShotsText = AddLabel("Call Shots (8-Ball Only)", rowY);
    callShotsCheckBox = AddCheckBox(rowY);
    callShotsText->visible = callShotsCheckBox->visible = false;
    gametypeNumBox =
        AddNumBox(row("Game Type"), 0, std::ssize(gameTypesArr) - 1, {gameTypesArr.begin(), gameTypesArr.end()}, 200);
    tabletypeNumBox = AddNumBox(row("Table Type"), 0, 0, {"Club", "Tourney.", "Pro"}, 110);
    showframerateCheckBox = AddCheckBox(row("Show Frame Rate"));
    powerbarLeft = AddCheckBox(row("Power Bar on Left"));
    shadowModeNumBox = AddNumBox(row("Shadow Mode"), 0, PersonalOptions::MAX_SHADOW_MODE);
    rowY += pitch / 4;
    controltypeNumBox =
        AddNumBox(row("Control Type"), 0, PersonalOptions::MAX_CONTROL_TYPE, {"Basic", "Advance", "Mobile"}, 160);
    tableSecurityNumBox = AddNumBox(row("Table Security"), 0, 1, {"Public", "Private"}, 160);
    messageRestrictionNumBox = AddNumBox(row("Message Block"), 0, 1, {"None", "Guests"}, 160);

    gametypeNumBox->AddEventListener(Event::MOUSE_DOWN, this, [this] { UpdateCallShotsActive(); });
    // These two act at once and are not stored.
    showframerateCheckBox->AddEventListener(Event::CLICK, this,
                                            [this] { common::ShowFPS(showframerateCheckBox->bChecked); });
    powerbarLeft->AddEventListener(Event::CLICK, this,
                                   [this] { game::TheConsole()->powerBar->SetPositionLeft(powerbarLeft->bChecked); });
}

std::shared_ptr<FontEngine> CTableSetup::AddLabel(std::string_view text, int rowY) {
    auto label = Add<FontEngine>(1);
    label->Create(20 * Main::gameScaleBaseX, rowY, text, ToInt(Scaled(18)), 0xFFFFFF);
    return label;
}

std::shared_ptr<CCheckBox> CTableSetup::AddCheckBox(int rowY) {
    auto box = Add<CCheckBox>(CHECK_BOX_SCALE);
    Place(*box, rowY);
    return box;
}

std::shared_ptr<CNumBox> CTableSetup::AddNumBox(int rowY, int min, int max, std::vector<std::string> words,
                                                double spacing) {
    auto box = Add<CNumBox>(min, max, std::move(words));
    if (spacing > 0)
        box->UpdatePositions(Scaled(spacing));
    Place(*box, rowY);
    return box;
}

void CTableSetup::LoadOptionsWord(int32_t word) {
    const PersonalOptions options = PersonalOptions::Unpack(word);
    ApplyOnClient(options);
    Main::bTextures = false;
    shadowModeNumBox->Reset(options.shadowMode);
    ShowPersonalOptions();
}

void CTableSetup::ShowPersonalOptions() {
    antialiasCheckBox->Reset(Main::g_antiAlias != 0);
    texturesCheckBox->Reset(Main::bTextures);
    graphicsDetailNumBox->Reset(Main::g_graphicsDetail);
    showframerateCheckBox->Reset(common::ShowsFPS());
    controltypeNumBox->Reset(Main::g_bContrlType);
    messageRestrictionNumBox->Reset(common::MessageRestriction());
}

void CTableSetup::ShowTableOptions(bool callShots, int raceTo, int gameType, int tableType) {
    callShotsCheckBox->Reset(callShots);
    racetoNumBox->Reset(raceTo);
    gametypeNumBox->Reset(gameType);
    tabletypeNumBox->Reset(tableType, true);
}

void CTableSetup::AddEventListeners() {
    for (const auto& box : {antialiasCheckBox, showframerateCheckBox, powerbarLeft})
        box->AddEventListeners();
    for (const auto& box : {graphicsDetailNumBox, shadowModeNumBox})
        box->AddEventListeners();
}

void CTableSetup::RemoveEventListeners() {
    for (const auto& box : {antialiasCheckBox, showframerateCheckBox, powerbarLeft})
        box->RemoveEventListeners();
    for (const auto& box : {graphicsDetailNumBox, shadowModeNumBox})
        box->RemoveEventListeners();
}

void CTableSetup::SetActive(bool active) {
    const Users& users = server::Registry();
    const bool member = users.MemberMyself();

    racetoText->SetAlpha(active ? 1 : DIMMED);
    UpdateCallShotsActive(active);
    SetEnabled(*gametypeNumBox, active && users.MemberOrStarterPack());
    for (const auto& box : {racetoNumBox, tabletypeNumBox, tableSecurityNumBox})
        SetEnabled(*box, active && member);
    if (active)
        for (const auto& box : {shadowModeNumBox, messageRestrictionNumBox})
            SetEnabled(*box, member);
}

void CTableSetup::UpdateCallShotsActive(bool allowed) {
    const bool enabled = allowed && gametypeNumBox->GetValue() == 0;
    callShotsText->SetAlpha(enabled ? 1 : DIMMED);
    SetEnabled(*callShotsCheckBox, enabled);
}

void CTableSetup::Refresh() {
    if (common::InLobby())
        return;
    const CTable& table = *Main::tableCtrl->ShownTable();
    ShowPersonalOptions();
    ShowTableOptions(table.bCallShots, table.raceTo, table.gameType, table.tableType);
    tableSecurityNumBox->Reset(table.tableSecurity);
}

void CTableSetup::Reset(bool callShots, int raceTo, int gameType, int tableType) {
    infoText->visible = !server::Registry().MemberMyself();
    ShowTableOptions(callShots, raceTo, gameType, tableType);
    UpdateCallShotsActive();
    game::TheConsole()->drawTable->callShotsCtrl->SetCallShots(callShots && gametypeNumBox->GetValue() == 0);
}

void CTableSetup::OnOkClick() {
    if (!MayKeepGameType()) {
        ShowGameTypeHint();
        return;
    }
    Console& console = *game::TheConsole();
    const PersonalOptions options = ChosenOptions();
    SendTableDetails();

    // The shot in hand is dropped under the old control type, and made ready under the new one.
    console.mouseCtrl->ResetClick();
    // This keeps the anti-alias box too: without a 3D view nothing else would, and the next word sent would lose it.
    // With one, the view's own level replaces it just below.
    ApplyOnClient(options);
    console.drawTable->chalkLines->visible = options.graphicsDetail > 3;
    console.render3D->UpdateShadowMode(options.shadowMode);
    console.render3D->SetAntiAlias(options.antiAlias);
    console.render3D->SetDetail(options.graphicsDetail, true);
    server::Send().SendServerSetup(options.Pack());

    game::ShowSetupDlg(false);
    console.mouseCtrl->ResetClick();
    common::ScreenDisplay()->Resize();
}

bool CTableSetup::MayKeepGameType() const {
    return gametypeNumBox->GetValue() == 0 || !Main::tableCtrl->CheckHostOurself() ||
           server::Registry().MemberOrStarterPack();
}

void CTableSetup::SendTableDetails() {
    CTable* table = Main::tableCtrl->ShownTable();
    if (!Main::tableCtrl->CheckHostOurself() || table->BothPressedStart())
        return;

    Console& console = *game::TheConsole();
    const bool callShots = callShotsCheckBox->bChecked;
    const int raceTo = racetoNumBox->GetValue(), gameType = gametypeNumBox->GetValue(),
              tableType = tabletypeNumBox->GetValue();
    if (callShots == console.drawTable->callShotsCtrl->_bCallShots && raceTo == table->raceTo &&
        gameType == table->gameType && tableType == table->tableType)
        return;

    if (gameType != table->gameType) {
        table->gameType = gameType;
        console.drawTable->SetDrawBallStats(gameType);
    }
    console.ShowEndPracticeButton(false);
    server::Send().SendServerTableDetails(common::MyTableIdx(), callShots, raceTo, gameType, tableType);
}

PersonalOptions CTableSetup::ChosenOptions() const {
    return {.textures = texturesCheckBox->bChecked,
            .antiAlias = antialiasCheckBox->bChecked,
            .graphicsDetail = graphicsDetailNumBox->GetValue(),
            .shadowMode = shadowModeNumBox->GetValue(),
            .controlType = controltypeNumBox->GetValue(),
            .tableSecurity = tableSecurityNumBox->GetValue(),
            .messageRestriction = messageRestrictionNumBox->GetValue()};
}

void CTableSetup::ShowGameTypeHint() {
    gameTypeOnTimer = HINT_FRAMES;
    if (gameTypeHelperMsg)
        return;

    // It is wider than the dialog, so it lies on the content layer.
    gameTypeHelperMsg = Main::_contentLayer->Add<CHelperMessage>(
        "You must be a Member or have Starter Pack to change Game Type: " + GameTypeName(gametypeNumBox->GetValue()));
    const Point end = LocalToGlobal({okBtn->x - Scaled(20), okBtn->y + okBtn->Height() / 2});
    gameTypeHelperMsg->MoveTo(std::max(0.0, end.x - gameTypeHelperMsg->Width()),
                              end.y - gameTypeHelperMsg->Height() / 2);
    gameTypeHelperMsg->SetAlpha(0);
}

void CTableSetup::Process() {
    const double alpha = gameTypeHelperMsg ? gameTypeHelperMsg->Alpha() : 0;
    infoText->SetAlpha(1 - alpha); // The hint takes its place.
    if (!gameTypeHelperMsg)
        return;
    if (alpha < 1 && gameTypeOnTimer == HINT_FRAMES)
        gameTypeHelperMsg->SetAlpha(alpha + 0.2);
    else if (gameTypeOnTimer > 0)
        --gameTypeOnTimer;
    else if (alpha > 0)
        gameTypeHelperMsg->SetAlpha(alpha - 0.02);
    else
        Retire(gameTypeHelperMsg);
}

void CTableSetup::TakeOver(const CTableSetup& before) {
    // Call it while neither is shown: showing one gives its personal boxes their listeners.
    const auto enabledAs = [](Sprite& box, const Sprite& was) {
        box.SetAlpha(was.Alpha());
        box.mouseEnabled = was.mouseEnabled;
        box.mouseChildren = was.mouseChildren;
        box.buttonMode = was.buttonMode;
    };
    for (const auto member :
         {&CTableSetup::antialiasCheckBox, &CTableSetup::showframerateCheckBox, &CTableSetup::powerbarLeft,
          &CTableSetup::texturesCheckBox, &CTableSetup::callShotsCheckBox}) {
        const CCheckBox& was = *(before.*member);
        CCheckBox& box = *(this->*member);
        box.Reset(was.bChecked);
        if (was.buttonMode) // It listens.
            box.AddEventListeners();
        enabledAs(box, was);
    }
    for (const auto member :
         {&CTableSetup::graphicsDetailNumBox, &CTableSetup::racetoNumBox, &CTableSetup::gametypeNumBox,
          &CTableSetup::tabletypeNumBox, &CTableSetup::shadowModeNumBox, &CTableSetup::controltypeNumBox,
          &CTableSetup::tableSecurityNumBox, &CTableSetup::messageRestrictionNumBox}) {
        const CNumBox& was = *(before.*member);
        CNumBox& box = *(this->*member);
        box.Reset(was.GetValue(), true); // It was within its limits, or was put outside them on purpose.
        if (!was.mouseEnabled)
            box.RemoveEventListeners();
        enabledAs(box, was);
    }
    for (const auto member : {&CTableSetup::racetoText, &CTableSetup::callShotsText, &CTableSetup::infoText}) {
        (this->*member)->SetAlpha((before.*member)->Alpha());
        (this->*member)->visible = (before.*member)->visible;
    }
}

void CTableSetup::OnHidden() {
    Retire(gameTypeHelperMsg);
    okBtn->ResetHover();
    cross->ResetHover();
}

} // namespace brisq
