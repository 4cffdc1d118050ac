#pragma once

#include "platform/Lifetime.h"

#include <optional>
#include <string>
#include <string_view>

namespace brisq {

/// Takes the player's identity and users' pictures from Google Play Games.
class CGooglePlay : public Receiver {
public:
    /// Listens for the service's answers; it asks nothing yet.
    void Login();
    /// Asks the service to sign the player in.
    void GooglePlayGamesLogin();
    /// Asks again, unless that has succeeded.
    void OnLoginTimer();
    /// `status` is a GameService::Status. The first success starts the session; a failure starts a sign-in.
    void GooglePlayLoginCallback(int status);
    /// The answer goes to CSession::ReturnPicture.
    void GetPicture(const std::string& id);

    /// The id from its first digit on.
    static std::string GooglePlayerIDFix(std::string_view id);
    /// The last 16 characters of that.
    static std::string GooglePlayerIDFix16(std::string_view id);

private:
    void DeviceLogin(const std::string& id, const std::string& name);
    void onLoadPlayerImage(const std::string& id, const std::string& address);

    std::optional<std::string> m_myID; ///< Set once the player is signed in.
};

} // namespace brisq
