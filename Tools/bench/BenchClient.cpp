#include "bench/BenchClient.h"

#include "ApplicationMain.h"
#include "Main.h"
#include "local-lobby/Accounts.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace brisq::bench {
namespace {

BenchClient* started = nullptr;
BenchClient::Size window;

/// Seconds since the process began, from the kernel's record of its start.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command, which is in parentheses and may hold spaces; the start time is the 22nd field.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;
    const double startTicks = std::stod(field);
    std::ifstream uptime("/proc/uptime");
    double upSeconds = 0;
    uptime >> upSeconds;
    return upSeconds - startTicks / double(sysconf(_SC_CLK_TCK));
}

lobby::Options LobbyOptions() {
    return {.gatewayPort = 0, .port = 0, .seed = 1, .errorFactor = 0.0F};
}

} // namespace

BenchClient& BenchClient::Get() {
    static BenchClient client;
    return client;
}

void BenchClient::SetWindow(Size size) {
    window = size;
}

BenchClient::Size BenchClient::Window() {
    return window;
}

bool BenchClient::Started() {
    return started != nullptr;
}

BenchClient::BenchClient() : m_server(LobbyOptions()) {
    started = this;
    SeedRandom(1);
    const std::vector<std::string> arguments{
        fmt::format("--window-width={}", window.width), fmt::format("--window-height={}", window.height),
        "gateway=" + m_server.Gateway(), fmt::format("fallbackPort={}", m_server.Port())};
    m_client = std::make_unique<ApplicationMain>(CommandLine(arguments), Application::Mode::OFFSCREEN);
    RunUntil([] { return Main::titlePage != nullptr; }, "The title page did not appear.", 10);
    App().DrawAndFinish();
    m_secondsToTitle = SecondsSinceProcessStart();
    m_cpuSecondsToTitle = CpuSeconds();
}

BenchClient::~BenchClient() {
    m_client.reset();
    started = nullptr;
}

void BenchClient::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_server.Poll();
        App().Step();
    }
}

void BenchClient::RunUntil(const std::function<bool()>& condition, std::string_view failure, int mostFrames) {
    for (int i = 0; !condition(); ++i) {
        if (i == mostFrames)
            throw std::runtime_error(std::string(failure));
        Step();
    }
}

void BenchClient::LogIn() {
    if (Main::clientShell && Main::clientShell->bLoggedIn)
        return;
    ClickTile("loginguestbtn.png");
    m_server.GetAccounts().Open({.name = "Guest", .uid = Main::fbProfileData->fbUID}, false).awards.clear();
    const auto loggedIn = [] { return Main::clientShell && Main::clientShell->bLoggedIn; };
    // The log-in waits on the gateway page and the lobby, which answer between frames.
    for (int i = 0; i < 600 && !loggedIn(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    RunUntil(loggedIn, "The client did not log in.", 1);
    Step(8);
    Main::commonCtrl->DestroyPromoDlg();
    Main::commonCtrl->DestroyAward();
    Step();
}

void BenchClient::GoTo(int tableIdx) {
    if (tableIdx < 0) {
        Main::clientShell->SendServerTableExit();
        RunUntil([] { return Main::commonCtrl->InLobby(); }, "The client did not leave the table.");
    } else {
        Main::clientShell->SendServerTableJoin(tableIdx, 0, false);
        RunUntil([] { return !Main::commonCtrl->InLobby(); }, "The client did not reach the table.");
    }
}

void BenchClient::Practise() {
    GoTo(wire::ANY_PRACTICE_TABLE);
    Step(8);
}

void BenchClient::MoveTo(double x, double y) {
    const Point inWindow = App().WindowPoint({x, y});
    App().MouseMove(inWindow.x, inWindow.y);
}

void BenchClient::Click(double x, double y) {
    MoveTo(x, y);
    Step();
    App().MouseDown();
    Step();
    App().MouseUp();
    Step();
}

void BenchClient::ClickTile(std::string_view image) {
    for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
        if (const auto* tile = dynamic_cast<const CRenderSprite*>(handle); tile && tile->image == image)
            return Click(tile->x + tile->width / 2, tile->y + tile->height / 2);
    throw std::runtime_error(fmt::format("\"{}\" is not on the screen.", image));
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace brisq::bench
