#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace brisq {

/// A platform's game service, as far as a log-in needs it. This base is the desktop's: the service is not there, so
/// nobody is signed in and no request is answered. A port puts its own in place of the two instances.
class GameService {
public:
    struct Player {
        std::string id, name;
    };
    enum Status { NOT_SIGNED_IN = -1, SIGNED_IN = 1 };

    static std::shared_ptr<GameService> googlePlay, gameCenter;

    virtual ~GameService() = default;

    virtual std::optional<Player> SignedInPlayer() const { return std::nullopt; }
    virtual void SignIn() {}
    virtual void RequestPlayerImage(const std::string& /*id*/) {}

    // The answers; the service calls those that are set.
    std::function<void(int status)> onSignIn;
    std::function<void(const std::string& id, const std::string& address)> onPlayerImage;
};

inline std::shared_ptr<GameService> GameService::googlePlay = std::make_shared<GameService>();
inline std::shared_ptr<GameService> GameService::gameCenter = std::make_shared<GameService>();

} // namespace brisq
