#pragma once

#include "Main.h"

#include <string>

namespace brisq {

/// The product's identity on Steam, which offers no log-in.
struct CSteamWorks {
    std::string appID = Main::settings.steamAppId;
};

} // namespace brisq
