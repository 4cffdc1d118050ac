#pragma once

#include "local-lobby/LobbyServer.h"
#include "platform/Application.h"
#include "velmo/comms/wire/Requests.h"

#include <functional>
#include <memory>
#include <string_view>

namespace brisq {
class ApplicationMain;
}

namespace brisq::bench {

/// The real client, drawing with OpenGL offscreen in a window of 1200 x 800 or of the size that --window= asks for,
/// with a local lobby in the same process. Frames are stepped without waiting. The client's state is global, so the
/// benchmarks share the one that Get made.
class BenchClient {
public:
    struct Size {
        int width = 1200, height = 800;
    };
    /// Before Get.
    static void SetWindow(Size size);
    static Size Window();

    /// Starts the client on the first call, and waits for the title page.
    static BenchClient& Get();
    /// Whether Get has been called.
    static bool Started();
    ~BenchClient();

    Application& App() const { return Application::Current(); }
    void Step(int frames = 1);
    /// Steps until the condition holds; throws when it does not within `mostFrames`.
    void RunUntil(const std::function<bool()>& condition, std::string_view failure, int mostFrames = 3000);

    /// As a guest, without the pop-ups that greet one.
    void LogIn();
    /// Sends a join and steps until the table is on the screen, or the lobby is again for a table of -1.
    void GoTo(int tableIdx);
    void Practise();
    /// The pointer to a point of the stage, without a frame.
    void MoveTo(double x, double y);
    /// At a point of the stage.
    void Click(double x, double y);
    /// Presses the engine-drawn button with this normal image.
    void ClickTile(std::string_view image);

    /// Seconds from the start of the process until the title page had been drawn.
    double SecondsToTitlePage() const { return m_secondsToTitle; }
    /// The processor time that the process had taken by then, on all of its threads: less moved by the machine's load.
    double CpuSecondsToTitlePage() const { return m_cpuSecondsToTitle; }

private:
    BenchClient();

    lobby::LobbyServer m_server;
    std::unique_ptr<ApplicationMain> m_client;
    double m_secondsToTitle = 0, m_cpuSecondsToTitle = 0;
};

/// The largest resident size that the process has had, in MiB.
double PeakMiB();
/// The processor time of the process so far.
double CpuSeconds();

} // namespace brisq::bench
