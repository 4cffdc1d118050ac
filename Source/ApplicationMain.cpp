#include "ApplicationMain.h"

#include "DocumentClass.h"
#include "ManifestResources.h"
#include "platform/AssetLibrary.h"
#include "velmo/display/render/GlyphSets.h"
#include "velmo/display/title/CTitlePage.h"

#include <fmt/format.h>

namespace brisq {

namespace {

// The codes that the README gives.
constexpr int EXIT_BAD_SETTING = 2, EXIT_NO_WINDOW = 3, EXIT_ERROR = -1;

} // namespace

int ApplicationMain::main(const std::vector<std::string>& arguments) {
    try {
        const CommandLine commandLine(arguments);
        if (!commandLine.notice.empty())
            fmt::print(stderr, "{}\n", commandLine.notice);
        const ApplicationMain client{commandLine};
        return client.m_application->Run();
    } catch (const Settings::Error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_BAD_SETTING;
    } catch (const Application::NoWindow& error) {
        // Said in a box where there is a display to show one, as any other error that ends the program.
        ShowErrorBox(error.what());
        return EXIT_NO_WINDOW;
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    } catch (...) {
        ShowErrorBox("null");
    }
    return EXIT_ERROR;
}

ApplicationMain::ApplicationMain(const CommandLine& commandLine, Application::Mode mode) {
    Main::settings = Settings::Read(commandLine.parameters);
    Main::launchParameters = commandLine.parameters;
    ManifestResources::init();
    // The title page's pictures are decoded while the window and its drawing context are made.
    AssetLibrary::DecodeAhead({GlyphSets::PICTURE, CTitlePage::ATLAS});
    WindowAttributes window = commandLine.window;
    window.identity = Identity();
    m_application = std::make_unique<Application>(window, mode);
    start(m_application->GetStage());
}

ApplicationMain::~ApplicationMain() {
    // The client's objects go while the stage and the drawing context are still there.
    Retire(m_document);
    ReleaseRetired();
}

std::map<std::string, std::string> ApplicationMain::Identity() {
    return {{"build", "18002"},
            {"company", Main::settings.company},
            {"file", "rezovedazuzaduro"},
            {"name", "brisq snooker game"},
            {"packageName", Main::settings.packageName},
            {"version", "1.8.003"}};
}

void ApplicationMain::start(Stage& stage) {
    m_document = stage.Add<DocumentClass>();
    stage.DispatchEvent({Event::RESIZE});
    if (stage.GetDisplayState() == DisplayState::FULL_SCREEN) {
        Main::displayState = DisplayState::FULL_SCREEN;
        stage.DispatchEvent({Event::FULL_SCREEN});
    }
}

} // namespace brisq
