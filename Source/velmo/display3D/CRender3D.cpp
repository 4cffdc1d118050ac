#include "velmo/display3D/CRender3D.h"

#include "Main.h"
#include "platform/Regex.h"
#include "platform/Stage3D.h"
#include "platform/View3D.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/table/DrawTable.h"
#include "velmo/display/widgets/CCheckBox.h"
#include "velmo/display3D/CSphere.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/gui/CMessageCtrl.h"

#include <fmt/format.h>

namespace brisq {
namespace {

void RecordDriver(int slot, const Context3D* context) {
    Main::debugMsg.resize(std::max<size_t>(Main::debugMsg.size(), slot + 1));
    Main::debugMsg[slot] = context ? fmt::format("context3D.driverInfo[{}]: {}", slot, context->driverInfo)
                                   : "ERROR: no context3D - video driver problem?";
}

bool IsHardware(const Context3D* context) {
    return context && !Regex("(?i)software").Match(context->driverInfo);
}

} // namespace

CRender3D::CRender3D() {
    AddEventListener(Event::ADDED_TO_STAGE, this, &CRender3D::OnAddedToStage);
}

CRender3D::~CRender3D() = default;

void CRender3D::OnAddedToStage() {
    RemoveEventListener(Event::ADDED_TO_STAGE, this, &CRender3D::OnAddedToStage);
    game::TheConsole()->SetTextures(false);
}

void CRender3D::JoinTable() {
    if (!bSupports3D) {
        bReady = true;
    } else if (!Main::b3D && !m_asking) {
        InitEngine();
        visible = true;
    }
}

void CRender3D::ExitTable() {
    if (!bSupports3D || !Main::b3D)
        return;
    Clear();
    Destroy();
}

void CRender3D::DeInitEngine() {
    Retire(view);
}

void CRender3D::InitEngine() {
    m_asking = true;
    Stage3D::RequestContext(m_contextSlot, *this, [this](auto context) { OnContext3DCreate(std::move(context)); });
}

void CRender3D::OnContext3DCreate(std::shared_ptr<const Context3D> context) {
    m_asking = false;
    RecordDriver(m_contextSlot, context.get());
    if (IsHardware(context.get())) {
        m_context = std::move(context);
        Main::b3D = Main::b3D_HW = bSupports3D = true;
        view = Add<View3D>();
        view->antiAlias = 1;
        const CScreenDisplay& screen = *common::ScreenDisplay();
        UpdateDisplaySize(screen._tableViewWidth, screen._tableViewHeight);
        AddEventListener(Event::ENTER_FRAME, this, &CRender3D::OnEnterFrame);
    } else if (++m_contextSlot < Stage3D::SlotCount()) {
        return InitEngine();
    } else {
        FallBackTo2D();
    }
    FinishSetup();
}

void CRender3D::FallBackTo2D() {
    Main::b3D = Main::b3D_HW = Main::bTextures = bSupports3D = false;
    CCheckBox& textures = *game::TableSetupDlg()->texturesCheckBox;
    textures.Reset(false);
    textures.RemoveEventListeners();
    textures.SetAlpha(0.5);
}

void CRender3D::FinishSetup() {
    Console& console = *game::TheConsole();
    console.Setup();
    console.drawTable->InitTableSpr();
    console.Enable3D(Main::bTextures);
    console.SetTextures(Main::bTextures);
    bReady = true;
    game::SetGameReady(true);
}

void CRender3D::OnEnterFrame() {
    if (!Main::b3D || !bSupports3D || !OnStage() || common::InLobby())
        return;
    if (m_context->driverInfo != Context3D::DISPOSED) {
        if (view)
            view->Render();
        return;
    }
    common::MessageCtrl()->Message("context3D.driverInfo = Disposed", "004499");
    Destroy();
    InitEngine();
}

void CRender3D::Destroy() {
    RemoveEventListener(Event::ENTER_FRAME, this, &CRender3D::OnEnterFrame);
    m_balls = {};
    Retire(view);
    m_context.reset();
    Main::b3D = bReady = false;
}

void CRender3D::UpdateDisplaySize(double width, double height) {
    if (!view)
        return;
    view->viewWidth = width;
    view->viewHeight = height;
    view->projectionHeight = Main::VPTableHeight;
    view->MoveTo(game::OffsetX(), game::OffsetY());
}

void CRender3D::ShowView(bool show) {
    if (view)
        view->visible = show;
}

void CRender3D::Clear() {
    if (!view)
        return;
    for (const auto& sphere : m_balls)
        if (sphere)
            sphere->Show(false);
    view->Render();
    ShowView(false);
}

} // namespace brisq
