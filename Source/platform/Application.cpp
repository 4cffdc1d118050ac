#include "platform/Application.h"

#include "platform/Assert.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/backend/InputRouter.h"
#include "platform/backend/Renderer.h"
#include "platform/backend/Services.h"
#include "platform/backend/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace brisq {
namespace {

/// When drawing is slow, up to this many frames run between two pictures, so that the game keeps its speed.
constexpr int MAX_FRAMES_PER_PICTURE = 6;

Application* current = nullptr;

} // namespace

struct Application::Impl {
    std::optional<backend::Window> window;
    std::optional<backend::Renderer> renderer;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    backend::InputRouter input{*stage};

    double frameMs = 0;
    int designWidth = 0, designHeight = 0;
    /// In the window's own units, as the system measures it.
    int windowWidth = 1, windowHeight = 1;
    /// Window units to a stage pixel.
    double scale = 1;
    DisplayState displayState = DisplayState::NORMAL; ///< The window's; the stage holds the one asked for.
    std::optional<int> exitCode;
    int turnDepth = 0;

    /// One event or frame. What was retired meanwhile is destroyed when the outermost turn ends.
    class Turn {
    public:
        explicit Turn(Impl& impl) : m_depth(++impl.turnDepth) {}
        Turn(const Turn&) = delete;
        ~Turn() {
            if (--m_depth == 0)
                ReleaseRetired();
        }

    private:
        int& m_depth;
    };

    bool OnScreen() const { return window && !window->Offscreen(); }

    void TakeWindowSize() {
        const auto size = window->GetSize();
        SetWindowSize(size.width, size.height);
    }

    /// Sizes the stage for a window of this size. A window without area changes nothing, since layouts divide by the
    /// stage's size.
    bool SetWindowSize(int width, int height) {
        if (width < 1 || height < 1)
            return false;
        windowWidth = width;
        windowHeight = height;
        scale = 1;
        if (designWidth > 0 && designHeight > 0)
            scale = std::max(1.0, std::min(double(width) / designWidth, double(height) / designHeight));
        // A hair below a whole pixel is taken as the whole one, so that 1080 / 1.35 comes to 800 and not 799.
        constexpr double ROUNDING = 1e-6;
        const auto side = [&](int window) {
            return std::clamp(int(std::floor(window / scale + ROUNDING)), 1, BitmapData::MAX_SIDE);
        };
        stage->m_width = side(width);
        stage->m_height = side(height);
        stage->m_pixelScale = scale * DisplayRatio();
        return true;
    }

    /// The display's own pixels to a unit of the window.
    double DisplayRatio() const {
        if (!OnScreen())
            return 1;
        const auto size = window->GetSize();
        return size.width > 0 ? double(window->SizeInPixels().width) / size.width : 1;
    }

    void FollowDisplayState() {
        if (displayState == stage->GetDisplayState())
            return;
        displayState = stage->GetDisplayState();
        if (OnScreen()) {
            window->SetFullScreen(displayState == DisplayState::FULL_SCREEN);
            TakeWindowSize();
        }
        stage->DispatchEvent({Event::FULL_SCREEN});
        stage->DispatchEvent({Event::RESIZE});
    }

    /// Returns whether the picture differs from the last one drawn.
    bool Compose() {
        if (!OnScreen())
            return renderer->Compose(*stage, windowWidth, windowHeight, scale);
        const auto pixels = window->SizeInPixels();
        return renderer->Compose(*stage, pixels.width, pixels.height, scale * DisplayRatio());
    }

    void Show() {
        renderer->Draw();
        if (OnScreen())
            window->Present();
    }
};

Application::Application(const WindowAttributes& attributes, Mode mode) {
    BRISQ_ASSERT(!current);
    m_impl = std::make_unique<Impl>();
    m_impl->frameMs = 1000.0 / std::max(attributes.frameRate, 1);
    m_impl->displayState = attributes.fullscreen ? DisplayState::FULL_SCREEN : DisplayState::NORMAL;
    m_impl->designWidth = attributes.designWidth;
    m_impl->designHeight = attributes.designHeight;

    Stage& stage = GetStage();
    stage.color = attributes.context.background.value_or(0x000000);
    m_impl->SetWindowSize(std::max(attributes.width, 1), std::max(attributes.height, 1));
    stage.m_displayState = m_impl->displayState;

    if (mode != Mode::HEADLESS) {
        try {
            m_impl->window.emplace(attributes, mode == Mode::OFFSCREEN);
            m_impl->renderer.emplace(m_impl->window->Offscreen());
        } catch (const std::runtime_error& error) {
            throw NoWindow(error.what());
        }
    }
    if (m_impl->OnScreen())
        m_impl->TakeWindowSize();
    if (mode == Mode::WINDOW)
        backend::OpenSpeakers();
    current = this;
}

Application::~Application() {
    backend::DropPostedCalls();
    ReleaseRetired();
    backend::CloseSoundDevice();
    current = nullptr;
    m_impl.reset();
    ReleaseRetired();
}

Application& Application::Current() {
    BRISQ_ASSERT(current);
    return *current;
}

Stage& Application::GetStage() {
    return *m_impl->stage;
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(m_impl->frameMs));

    auto& window = m_impl->window;
    for (auto due = Clock::now(); !QuitRequested(); std::this_thread::sleep_until(due)) {
        const bool stale = window && window->PollEvents(*this);
        const auto now = Clock::now();
        due = std::max(due, now - (MAX_FRAMES_PER_PICTURE - 1) * period);
        for (; due <= now && !QuitRequested(); due += period)
            Step();
        if (window && window->Visible()) {
            window->SetCursor(m_impl->input.CursorShape());
            if (m_impl->Compose() || stale)
                m_impl->Show();
        }
    }
    return *m_impl->exitCode;
}

void Application::Quit(int exitCode) {
    if (!QuitRequested())
        m_impl->exitCode = exitCode;
}

bool Application::QuitRequested() const {
    return m_impl->exitCode.has_value();
}

void Application::PollWindow() {
    if (m_impl->window)
        m_impl->window->PollEvents(*this);
}

void Application::Step() {
    {
        const Impl::Turn turn(*m_impl);
        m_impl->FollowDisplayState();
        backend::RunPostedCalls();
        backend::PollSockets();
        backend::PollTransfers();
        Timer::AdvanceAll(m_impl->frameMs);
    }
    // A turn of its own, so that what a message has retired sees no further frame.
    const Impl::Turn turn(*m_impl);
    m_impl->input.OnFrame();
    EventDispatcher::BroadcastEnterFrame();
}

bool Application::Compose() {
    return m_impl->renderer && m_impl->Compose();
}

void Application::Draw() {
    if (!m_impl->renderer)
        return;
    m_impl->Compose();
    m_impl->Show();
}

void Application::DrawAndFinish() {
    Draw();
    if (m_impl->renderer)
        m_impl->renderer->Finish();
}

std::shared_ptr<BitmapData> Application::Screenshot() {
    BRISQ_ASSERT(m_impl->renderer);
    m_impl->Compose();
    m_impl->renderer->Draw();
    auto picture = m_impl->renderer->ReadBack();
    if (m_impl->OnScreen())
        m_impl->window->Present();
    return picture;
}

std::shared_ptr<BitmapData> Application::StageScreenshot() {
    BRISQ_ASSERT(m_impl->renderer);
    const Stage& stage = GetStage();
    m_impl->renderer->Compose(stage, stage.StageWidth(), stage.StageHeight(), 1);
    m_impl->renderer->Draw();
    return m_impl->renderer->ReadBack();
}

int Application::DrawCalls() const {
    return m_impl->renderer ? m_impl->renderer->DrawCalls() : 0;
}

void Application::Post(std::weak_ptr<void> owner, std::function<void()> call) {
    backend::Post(std::move(owner), std::move(call));
}

void Application::MouseMove(double x, double y) {
    const Impl::Turn turn(*m_impl);
    m_impl->input.MouseMove({x / m_impl->scale, y / m_impl->scale});
}

void Application::MouseDown(MouseButton button) {
    const Impl::Turn turn(*m_impl);
    m_impl->input.MouseDown(button);
}

void Application::MouseUp(MouseButton button) {
    const Impl::Turn turn(*m_impl);
    m_impl->input.MouseUp(button);
}

void Application::MouseWheel(int delta) {
    const Impl::Turn turn(*m_impl);
    m_impl->input.MouseWheel(delta);
}

void Application::MouseLeave() {
    const Impl::Turn turn(*m_impl);
    m_impl->input.MouseLeave();
}

void Application::KeyDown(int keyCode, int charCode, bool ctrl, bool shift) {
    const Impl::Turn turn(*m_impl);
    m_impl->input.KeyDown(
        {.type = Event::KEY_DOWN, .keyCode = keyCode, .charCode = charCode, .ctrlKey = ctrl, .shiftKey = shift});
}

void Application::KeyUp(int keyCode, int charCode) {
    const Impl::Turn turn(*m_impl);
    m_impl->input.KeyUp({.type = Event::KEY_UP, .keyCode = keyCode, .charCode = charCode});
}

void Application::Resize(int width, int height) {
    if (!m_impl->SetWindowSize(width, height))
        return;
    const Impl::Turn turn(*m_impl);
    GetStage().DispatchEvent({Event::RESIZE});
}

double Application::StageScale() const {
    return m_impl->scale;
}

void Application::SetActive(bool active) {
    const Impl::Turn turn(*m_impl);
    GetStage().DispatchEvent({active ? Event::ACTIVATE : Event::DEACTIVATE});
}

Cursor Application::CursorShape() const {
    return m_impl->input.CursorShape();
}

} // namespace brisq
