#pragma once

#include "Main.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"

namespace brisq::test {

/// The controllers of the client under test, for tests that look into their parts.
inline CCommonCtrl& Common() {
    return *Main::commonCtrl;
}

inline CGameCtrl& Game() {
    return *Main::gameCtrl;
}

} // namespace brisq::test
