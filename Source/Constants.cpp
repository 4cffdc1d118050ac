#include "Constants.h"

namespace brisq {

void Constants::Read(const LaunchParameters& parameters) {
    _enableConsole = FindParameter(parameters, "debugger") == "true";
    _postTest = FindParameter(parameters, "posttest") == "true";
    _amode = FindParameter(parameters, "amode").value_or("");
}

} // namespace brisq
