#pragma once

#include "Settings.h"

namespace brisq {

/// The developers' launch switches.
class Constants {
public:
    static void Read(const LaunchParameters& parameters);

    /// Whether diagnostic lines are shown: the launch parameter debugger=true.
    static bool get_enableConsole() { return _enableConsole; }

    static inline bool _postTest = false; ///< posttest=true offers a new user the share pop-up.
    static inline std::string _amode;     ///< The launch parameter "amode"; see Settings::adminModeValue.

private:
    static inline bool _enableConsole = false;
};

} // namespace brisq
