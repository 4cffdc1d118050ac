#pragma once

#include <memory>

namespace brisq {

class DebugConsole;

/// The severities of trace lines, and the console that a developer's build may put up for them.
struct Debugger {
    enum Flags { FLAGS_TRACE = 1, FLAGS_WARNING = 2, FLAGS_ERROR = 4, FLAGS_FATAL = 8, FLAGS_ALL = 15 };

    static inline std::weak_ptr<DebugConsole> console;
};

} // namespace brisq
