#pragma once

#include "support/ChildProcess.h"

#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace brisq {

/// An X server of 1600 x 1000 with a window manager. It becomes the display of this process and its children.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (!Eventually("wmctrl -m"))
            throw std::runtime_error("The window manager did not start");
    }

    /// Repeats a shell command until it succeeds. The limit only keeps a failing test from hanging.
    static bool Eventually(const std::string& command) {
        for (int attempt = 0; attempt < 600; ++attempt) {
            if (ChildProcess(fmt::format("sh -c '{}' >/dev/null 2>&1", command)).Wait() == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    /// The server picks a free display number, and writes it to a pipe once it is ready.
    struct Server {
        struct Pipe {
            Pipe() {
                if (pipe(ends) != 0)
                    throw std::runtime_error("Cannot make a pipe");
            }
            ~Pipe() { close(ends[0]); }
            int ends[2];
        };

        Server() {
            close(ready.ends[1]);
            std::string name = ":";
            for (char digit = 0; read(ready.ends[0], &digit, 1) == 1 && digit != '\n';)
                name += digit;
            if (name == ":")
                throw std::runtime_error("Xvfb did not start");
            setenv("DISPLAY", name.c_str(), true);
            setenv("SDL_VIDEODRIVER", "x11", true);
            setenv("ALSOFT_DRIVERS", "null", true);
        }

        Pipe ready;
        ChildProcess process{fmt::format("Xvfb -displayfd {} -noreset -screen 0 1600x1000x24", ready.ends[1])};
    };

    Server m_server;
    ChildProcess m_windowManager{"openbox >/dev/null 2>&1"};
};

} // namespace brisq
