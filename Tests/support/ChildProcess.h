#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace brisq {

/// A shell command that runs beside the test and does not outlive it.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& command) {
        const std::string line = "exec " + command;
        m_id = fork();
        if (m_id < 0)
            throw std::runtime_error("Cannot start " + command);
        if (m_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            _exit(127);
        }
    }
    ChildProcess(const ChildProcess&) = delete;

    ~ChildProcess() {
        if (m_id > 0) {
            kill(m_id, SIGTERM);
            Wait();
        }
    }

    void Signal(int number) const { kill(m_id, number); }

    /// The exit code, or -1 if a signal ended it.
    int Wait() {
        int status = 0;
        waitpid(m_id, &status, 0);
        m_id = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_id = 0;
};

} // namespace brisq
