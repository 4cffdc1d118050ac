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
    double narrowest = 0, widest = 0;
    uint32_t backdrop = 0;
    int minimumWidth = 1, minimumHeight = 1;
    /// In the window's own units, as the system measures it.
    int windowWidth = 1, windowHeight = 1;
    /// Window units to a stage pixel.
    double scale = 1;
    /// The stage's top left corner in the window, in whole units of it: not at the corner only where the window's
    /// shape lies beyond the stage's.
    int originX = 0, originY = 0;
    /// The buttons whose press fell beyond the stage, so that their release goes nowhere either.
    bool ignoredLeft = false, ignoredRight = false;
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
    /// stage's size; one below the smallest, which the system may not keep to, shows the top left of the smallest.
    bool SetWindowSize(int windowWidthNow, int windowHeightNow) {
        if (windowWidthNow < 1 || windowHeightNow < 1)
            return false;
        windowWidth = windowWidthNow;
        windowHeight = windowHeightNow;
        const int width = std::max(windowWidth, minimumWidth), height = std::max(windowHeight, minimumHeight);
        scale = 1;
        if (designWidth > 0 && designHeight > 0)
            scale = std::max(1.0, std::min(double(width) / designWidth, double(height) / designHeight));
        // A hair below a whole pixel is taken as the whole one, so that 1080 / 1.35 comes to 800 and not 799.
        constexpr double ROUNDING = 1e-6;
        const auto side = [&](int window) {
            return std::clamp(int(std::floor(window / scale + ROUNDING)), 1, BitmapData::MAX_SIDE);
        };
        int stageWidth = side(width), stageHeight = side(height);
        // Beyond its shapes the stage keeps the side that sets the scale and is cut to the nearest shape on the other.
        if (widest > 0 && stageWidth > stageHeight * widest + ROUNDING)
            stageWidth = std::max(1, int(std::floor(stageHeight * widest + ROUNDING)));
        else if (narrowest > 0 && stageWidth < stageHeight * narrowest - ROUNDING)
            stageHeight = std::max(1, int(std::floor(stageWidth / narrowest + ROUNDING)));
        const bool cut = stageWidth != side(width) || stageHeight != side(height);
        originX = cut ? int(std::floor((width - stageWidth * scale) / 2)) : 0;
        originY = cut ? int(std::floor((height - stageHeight * scale) / 2)) : 0;
        stage->m_width = stageWidth;
        stage->m_height = stageHeight;
        stage->m_pixelScale = scale * DisplayRatio();
        return true;
    }

    /// Where the stage is drawn in a picture of the window at this many pixels a window unit: the whole picture
    /// unless the stage was cut to its shapes.
    backend::PixelRect StageArea(int pictureWidth, int pictureHeight, double ratio) const {
        if (originX == 0 && originY == 0)
            return {0, 0, pictureWidth, pictureHeight};
        const int left = int(std::lround(originX * ratio)), top = int(std::lround(originY * ratio));
        return {left, top, std::min(pictureWidth, left + int(std::lround(stage->m_width * scale * ratio))),
                std::min(pictureHeight, top + int(std::lround(stage->m_height * scale * ratio)))};
    }

    bool OnStage(Point point) const {
        return point.x >= 0 && point.y >= 0 && point.x < stage->m_width && point.y < stage->m_height;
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
            return renderer->Compose(*stage, windowWidth, windowHeight, scale,
                                     {StageArea(windowWidth, windowHeight, 1), backdrop});
        const auto pixels = window->SizeInPixels();
        const double ratio = DisplayRatio();
        return renderer->Compose(*stage, pixels.width, pixels.height, scale * ratio,
                                 {StageArea(pixels.width, pixels.height, ratio), backdrop});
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
    m_impl->narrowest = attributes.narrowestStage;
    m_impl->widest = attributes.widestStage;
    m_impl->backdrop = attributes.backdrop;
    m_impl->minimumWidth = std::max(attributes.minimumWidth, 1);
    m_impl->minimumHeight = std::max(attributes.minimumHeight, 1);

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
    m_impl->input.MouseMove(StagePoint({x, y}));
}

// A press beyond the stage, on the window's backdrop, goes nowhere, and so does its release; a drag that began on the
// stage still ends where the button is let go.
void Application::MouseDown(MouseButton button) {
    const Impl::Turn turn(*m_impl);
    bool& ignored = button == MouseButton::LEFT ? m_impl->ignoredLeft : m_impl->ignoredRight;
    ignored = !m_impl->OnStage(m_impl->input.Pointer());
    if (!ignored)
        m_impl->input.MouseDown(button);
}

void Application::MouseUp(MouseButton button) {
    const Impl::Turn turn(*m_impl);
    if (!std::exchange(button == MouseButton::LEFT ? m_impl->ignoredLeft : m_impl->ignoredRight, false))
        m_impl->input.MouseUp(button);
}

void Application::MouseWheel(int delta) {
    const Impl::Turn turn(*m_impl);
    if (m_impl->OnStage(m_impl->input.Pointer()))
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

Point Application::StagePoint(Point window) const {
    return {(window.x - m_impl->originX) / m_impl->scale, (window.y - m_impl->originY) / m_impl->scale};
}

Point Application::WindowPoint(Point stage) const {
    return {stage.x * m_impl->scale + m_impl->originX, stage.y * m_impl->scale + m_impl->originY};
}

void Application::SetActive(bool active) {
    const Impl::Turn turn(*m_impl);
    GetStage().DispatchEvent({active ? Event::ACTIVATE : Event::DEACTIVATE});
}

Cursor Application::CursorShape() const {
    return m_impl->input.CursorShape();
}

} // namespace brisq
