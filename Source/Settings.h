#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

using LaunchParameters = std::map<std::string, std::string, std::less<>>;

std::optional<std::string> FindParameter(const LaunchParameters& parameters, std::string_view name);

/// What a launch parameter name=value may change. Base addresses have no closing slash unless one is shown.
struct Settings {
    /// A launch parameter or environment variable has a value that its setting cannot take.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The defaults, overridden by the launch parameters and, for secrets, by the environment.
    static Settings Read(const LaunchParameters& parameters);

    // Finding a server.
    std::string gateway = "http://127.0.0.1:1780";
    std::string localGateway = "http://127.0.0.1:1780"; ///< In place of `gateway` under `bLocal`.
    std::string fallbackHost = "127.0.0.1";             ///< Where a lost connection is made again.
    int fallbackPort = 1731;
    bool LOCAL_FLAG = false; ///< Connect straight to a game server on this machine, without the gateway page.
    bool bLocal = false;     ///< The gateway page and the servers are on this machine.

    // Web pages.
    std::string website = "https://www.brisq.example";
    std::string tourneySite = "https://tournaments.brisq.example";
    std::string localTourneySite = "http://127.0.0.1/tournaments"; ///< In place of `tourneySite` under `LOCAL_FLAG`.
    std::string downloadPage = "https://www.brisq.example/download";
    std::string downloadSiteName = "www.brisq.example";
    std::string communityPage = "https://community.brisq.example";
    std::string poolSite = "https://pool.brisq.example";
    std::string secondSisterSite = "https://games.brisq.example";
    std::string exchangeRates = "https://rates.brisq.example";
    std::string sharePicture = "https://www.brisq.example/images/brisq200x200.png";
    std::string screenshotPicture = "https://www.brisq.example/images/screenshots/title1200x630.jpg";

    // The social network and the game services.
    std::string socialSite = "https://www.social.example";
    std::string socialGraph = "https://graph.social.example/";
    std::string socialPoolPage = "https://www.social.example/brisqpool";
    std::string socialAppId = "0";
    std::string loadTestPicture = "https://graph.social.example/0/picture";
    std::string steamAppId = "0";

    // The application's identity.
    std::string company = "Brisq";
    std::string packageName = "example.brisq.snooker";

    std::vector<std::string> administrators; ///< Uids, given with commas between them.

    // Secrets: read from the environment only, and never printed. Empty means off.
    std::string guestPass = "000000"; ///< BRISQ_GUEST_PASS, six digits.
    std::string socialSecret;         ///< BRISQ_SOCIAL_SECRET
    std::string adminModeValue;       ///< BRISQ_ADMIN_MODE: what the launch parameter "amode" must be.
};

} // namespace brisq
