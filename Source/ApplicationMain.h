#pragma once

#include "CommandLine.h"
#include "platform/Application.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brisq {

class DocumentClass;

/// One run of the client: its settings, window and assets, and the document on the stage.
class ApplicationMain {
public:
    /// Runs the client until its window is closed, and returns the exit code.
    static int main(const std::vector<std::string>& arguments);

    /// Throws Settings::Error, before any window opens, when a setting is malformed.
    explicit ApplicationMain(const CommandLine& commandLine, Application::Mode mode = Application::Mode::WINDOW);
    ~ApplicationMain();

    /// How the application names itself to the system that it is packaged for.
    static std::map<std::string, std::string> Identity();

private:
    void start(Stage& stage);

    std::unique_ptr<Application> m_application;
    std::shared_ptr<DocumentClass> m_document;
};

} // namespace brisq
