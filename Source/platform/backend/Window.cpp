#include "platform/backend/Window.h"

#include "platform/Application.h"
#include "platform/backend/Handle.h"
#include "platform/backend/InputRouter.h"
#include "platform/backend/Keyboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#if defined(__linux__)
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace brisq {
namespace backend {
namespace {

constexpr int MAX_WINDOW_SIDE = 8192;

std::string privateClipboard;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool HasDisplay() {
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "offscreen";
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// The signal that asked an on-screen program to end, or 0.
volatile std::sig_atomic_t endingSignal = 0;

void NoteEndingSignal(int signal) {
    endingSignal = signal;
    std::signal(signal, SIG_DFL); // A second one ends a program that no longer polls.
}

/// On screen, SIGINT and SIGTERM end the frame loop as closing the window does, but with 128 and the signal's number,
/// as a shell reports a process that a signal ended. Off screen they keep their default action.
class EndingSignals {
public:
    explicit EndingSignals(bool offscreen) : m_installed(!offscreen) {
        endingSignal = 0;
        for (size_t i = 0; m_installed && i < SIGNALS.size(); ++i)
            m_previous[i] = std::signal(SIGNALS[i], NoteEndingSignal);
    }
    EndingSignals(const EndingSignals&) = delete;
    ~EndingSignals() {
        for (size_t i = 0; m_installed && i < SIGNALS.size(); ++i)
            std::signal(SIGNALS[i], m_previous[i]);
    }

private:
    static constexpr std::array SIGNALS{SIGINT, SIGTERM};
    bool m_installed;
    std::array<void (*)(int), SIGNALS.size()> m_previous{};
};

struct VideoSystem {
    explicit VideoSystem(bool offscreen) : signals(offscreen) {
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("Cannot open a display");
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }

    EndingSignals signals;
};

Uint32 FlagsOf(const WindowAttributes& a) {
    const std::pair<bool, Uint32> options[] = {
        {a.allowHighDPI, SDL_WINDOW_ALLOW_HIGHDPI},
        {a.alwaysOnTop, SDL_WINDOW_ALWAYS_ON_TOP},
        {a.borderless, SDL_WINDOW_BORDERLESS},
        {a.fullscreen, SDL_WINDOW_FULLSCREEN_DESKTOP},
        {a.hidden, SDL_WINDOW_HIDDEN},
        {a.maximized, SDL_WINDOW_MAXIMIZED},
        {a.minimized, SDL_WINDOW_MINIMIZED},
        {a.resizable, SDL_WINDOW_RESIZABLE},
    };
    Uint32 flags = SDL_WINDOW_OPENGL;
    for (const auto& [wanted, flag] : options)
        flags |= wanted ? flag : 0;
    return flags;
}

void RequestContext(const ContextAttributes& context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, context.colorDepth == 16 ? 5 : 8);
    // Masks and the 3D view bring buffers of their own. One on the window would only slow a software driver down.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (!context.hardware)
        SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
}

void RequestSamples(int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

/// The next number of samples a pixel to try when the display offers no visual with `samples`: the power of two
/// below it, down to none.
int FewerSamples(int samples) {
    int fewer = 1;
    while (fewer * 2 < samples)
        fewer *= 2;
    return fewer > 1 ? fewer : 0;
}

/// Whether a window of this size at this place shows on some display. A place left to the system counts as the
/// middle of each display.
bool OnSomeDisplay(const WindowAttributes& a, int width, int height) {
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) != 0)
            continue;
        const SDL_Rect window{a.x.value_or(bounds.x + (bounds.w - width) / 2),
                              a.y.value_or(bounds.y + (bounds.h - height) / 2), width, height};
        if (SDL_HasIntersection(&window, &bounds))
            return true;
    }
    return false;
}

void HandleButton(const SDL_MouseButtonEvent& event, Application& application) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)
        return;
    if (InputRouter::Current()->Pointer() != application.StagePoint({double(event.x), double(event.y)}))
        application.MouseMove(event.x, event.y);
    const auto button = event.button == SDL_BUTTON_LEFT ? MouseButton::LEFT : MouseButton::RIGHT;
    if (event.state == SDL_PRESSED)
        application.MouseDown(button);
    else
        application.MouseUp(button);
}

void HandleWindowEvent(const SDL_WindowEvent& event, Application& application) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        application.Resize(event.data1, event.data2);
    else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        application.SetActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    else if (event.event == SDL_WINDOWEVENT_LEAVE)
        application.MouseLeave();
}

} // namespace

struct Window::Impl {
    explicit Impl(bool offscreen) : video(offscreen) {}

    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
    std::array<Handle<SDL_Cursor, SDL_FreeCursor>, 3> cursors;
    Cursor cursor = Cursor::ARROW;
};

Window::Window(const WindowAttributes& attributes, bool offscreen) : m_impl(std::make_unique<Impl>(offscreen)) {
    // SDL falls back to drawing nowhere without a word.
    if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER); !HasDisplay() && !(chosen && *chosen))
        throw std::runtime_error("There is no display to open the window on.");

    if (const auto name = attributes.identity.find("name"); name != attributes.identity.end())
        SDL_SetHint(SDL_HINT_APP_NAME, name->second.c_str());
    RequestContext(attributes.context);
    const auto side = [](int wanted) { return HasDisplay() ? std::clamp(wanted, 1, MAX_WINDOW_SIDE) : 1; };
    const int width = side(attributes.width), height = side(attributes.height);

    // A value that parses but that the display cannot meet gives way to what the display offers, with one line.
    std::optional<int> x = attributes.x, y = attributes.y;
    if ((x || y) && HasDisplay() && !OnSomeDisplay(attributes, width, height)) {
        const std::string place = x && y ? fmt::format("x {}, y {}", *x, *y)
                                  : x    ? fmt::format("x {}", *x)
                                         : fmt::format("y {}", *y);
        fmt::print(stderr, "The window at {} would lie off every display: it opens in the middle of one.\n", place);
        x = y = std::nullopt;
    }
    const int asked = attributes.context.antialiasing;
    for (int samples = asked;; samples = FewerSamples(samples)) {
        RequestSamples(samples);
        m_impl->window.reset(SDL_CreateWindow(attributes.title.c_str(), x.value_or(SDL_WINDOWPOS_CENTERED),
                                              y.value_or(SDL_WINDOWPOS_CENTERED), width, height,
                                              HasDisplay() ? FlagsOf(attributes) : FlagsOf({})));
        if (m_impl->window && samples != asked)
            fmt::print(stderr, "The display offers no antialiasing with {} samples a pixel: the window has {}.\n",
                       asked, samples > 1 ? std::to_string(samples) : "none");
        if (m_impl->window || samples <= 1)
            break;
    }
    if (!m_impl->window)
        Fail("Cannot open the window");
    SDL_SetWindowMinimumSize(m_impl->window.get(), std::max(attributes.minimumWidth, 1),
                             std::max(attributes.minimumHeight, 1));
    m_impl->context.reset(SDL_GL_CreateContext(m_impl->window.get()));
    if (!m_impl->context)
        Fail("Cannot start OpenGL 3.3");
    SDL_GL_SetSwapInterval(attributes.context.vsync);

    m_impl->cursors[size_t(Cursor::ARROW)].reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    m_impl->cursors[size_t(Cursor::HAND)].reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    m_impl->cursors[size_t(Cursor::TEXT)].reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM));
}

Window::~Window() = default;

bool Window::Offscreen() const {
    return !HasDisplay();
}

bool Window::Visible() const {
    return !(SDL_GetWindowFlags(m_impl->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

Window::Size Window::GetSize() const {
    Size size;
    SDL_GetWindowSize(m_impl->window.get(), &size.width, &size.height);
    return size;
}

Window::Size Window::SizeInPixels() const {
    Size size;
    SDL_GL_GetDrawableSize(m_impl->window.get(), &size.width, &size.height);
    return size;
}

bool Window::PollEvents(Application& application) {
    Keyboard keyboard(application);
    bool stale = false;
    if (endingSignal != 0)
        application.Quit(128 + endingSignal);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        keyboard.Handle(event);
        switch (event.type) {
        case SDL_QUIT:
            application.Quit();
            break;
        case SDL_MOUSEMOTION:
            application.MouseMove(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleButton(event.button, application);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.y != 0)
                application.MouseWheel(event.wheel.y);
            break;
        case SDL_WINDOWEVENT:
            stale = true;
            if (!Offscreen())
                HandleWindowEvent(event.window, application);
            break;
        }
    }
    keyboard.Flush();
    return stale;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_impl->window.get());
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(m_impl->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetCursor(Cursor cursor) {
    if (std::exchange(m_impl->cursor, cursor) != cursor)
        SDL_SetCursor(m_impl->cursors[size_t(cursor)].get());
}

std::string ClipboardText() {
    if (!HasDisplay())
        return privateClipboard;
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    if (HasDisplay())
        SDL_SetClipboardText(text.c_str());
    else
        privateClipboard = text;
}

} // namespace backend

namespace {

// The box's font is the system's, and cannot be asked for its size. Its letters average under 8 pixels, and the
// message takes at most two thirds of the screen, which leaves room for wide letters and the box's margins.
constexpr int BOX_LETTER_WIDTH = 8;
constexpr int MIN_BOX_COLUMNS = 20, MAX_BOX_COLUMNS = 100;

bool BeginsLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t Letters(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), BeginsLetter));
}

/// As many bytes as the first `count` letters take.
size_t LeadingBytes(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t letters = 0; end < text.size(); ++end)
        if (BeginsLetter(text[end]) && letters++ == count)
            break;
    return end;
}

volatile std::sig_atomic_t errorBoxShown = 0;

void EndAtOnce(int signal) {
    std::_Exit(128 + signal);
}

/// While it lives, SIGINT and SIGTERM end the process with 128 and the signal's number, as a shell reports a process
/// that a signal ended. A modal box would keep them waiting, and nothing would close it but its button.
class SignalsEndTheBox {
public:
    SignalsEndTheBox() {
        for (size_t i = 0; i < SIGNALS.size(); ++i)
            m_previous[i] = std::signal(SIGNALS[i], EndAtOnce);
        errorBoxShown = 1;
    }
    SignalsEndTheBox(const SignalsEndTheBox&) = delete;
    ~SignalsEndTheBox() {
        errorBoxShown = 0;
        for (size_t i = 0; i < SIGNALS.size(); ++i)
            std::signal(SIGNALS[i], m_previous[i]);
    }

private:
    static constexpr std::array SIGNALS{SIGINT, SIGTERM};
    std::array<void (*)(int), SIGNALS.size()> m_previous{};
};

#if defined(__linux__)
pid_t boxParent = 0;

void NoteBoxParent() {
    boxParent = getpid();
}

void FollowBoxParent() {
    if (errorBoxShown && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != boxParent))
        _exit(EXIT_FAILURE);
}
#endif

} // namespace

std::string WrapForErrorBox(std::string_view text, int screenWidth) {
    const auto columns = size_t(std::clamp(screenWidth * 2 / 3 / BOX_LETTER_WIDTH, MIN_BOX_COLUMNS, MAX_BOX_COLUMNS));
    std::string wrapped;
    size_t column = 0;
    const auto newLine = [&] {
        wrapped += '\n';
        column = 0;
    };
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string_view word = text.substr(start, end - start);
        if (column > 0 && column + 1 + Letters(word) > columns) {
            newLine();
        } else if (column > 0) {
            wrapped += ' ';
            ++column;
        }
        // A word longer than a line, such as a path, is cut where the line ends.
        while (Letters(word) > columns - column) {
            const size_t head = LeadingBytes(word, columns - column);
            wrapped += word.substr(0, head);
            word.remove_prefix(head);
            newLine();
        }
        wrapped += word;
        column += Letters(word);
        if (end < text.size() && text[end] == '\n')
            newLine();
        start = end + 1;
    }
    return wrapped;
}

void ShowErrorBox(std::string_view text) {
    fmt::print(stderr, "{}\n", text);
    const bool startedHere = !SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (backend::HasDisplay()) {
        // A screen that cannot be measured gets the narrowest box.
        SDL_Rect screen{};
        SDL_GetDisplayUsableBounds(0, &screen);
        const std::string message = WrapForErrorBox(text, screen.w);
#if defined(__linux__)
        // SDL draws the box in a child process under X11. Ending the parent would leave the box on the screen, so
        // the child ends with it.
        [[maybe_unused]] static const int followed = pthread_atfork(NoteBoxParent, nullptr, FollowBoxParent);
#endif
        const SignalsEndTheBox ending;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", message.c_str(), nullptr);
    }
    if (startedHere)
        SDL_Quit();
}

} // namespace brisq
