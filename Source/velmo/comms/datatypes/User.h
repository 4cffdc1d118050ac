#pragma once

#include <array>
#include <string>

namespace brisq {

/// How a user logged in.
enum LoginKind : int {
    LOGIN_NONE = -1,
    LOGIN_GUEST = 0,
    LOGIN_FACEBOOK = 1,
    LOGIN_GOOGLE_PLAY = 2,
    LOGIN_AWAITING_TOKEN = 4, ///< A guest identity that stands in until the social network has confirmed the player.
    LOGIN_GAME_CENTER = 6,
};

/// What the client knows about one user of the lobby. The numbers are the server's and can be anything.
struct User {
    static constexpr int FREE = -1;
    static constexpr int STARTER_INVENTORY = 0x10001; ///< Cue 0 and cloth 0.

    bool InUse() const { return socketIdx != FREE; }

    int socketIdx = FREE; ///< The server's index of the user's connection.
    std::string name, uid;
    int member_id = -1;
    int loginType = LOGIN_GUEST;
    int tableIdx = -1; ///< -1 in the lobby.
    int seatIdx = -1;  ///< 0 or 1; -1 when not seated.
    int searchGameStatus = 0;

    int rating = 1200, highestRating = 1200;
    int ratingOld = 1200;  ///< Before the last finished game.
    int ratingProv = 1200; ///< The weekly rating x 256 + the week's high break.
    int vcash = 0;         ///< Cents.
    int vcashOld = 0;      ///< Before the last change.
    int money = 0;
    int level = 1, level_progress = 0;
    int streak = 0, highestStreak = 0, wins = 0, losses = 0;
    int highestBreak = 0;
    int _50s = 0, _60s = 0, _70s = 0, _80s = 0, _90s = 0, _100s = 0, _147s = 0; ///< Numbers of breaks.
    int biopos = 0, biobreak = 0, bioshottime = 0, biosafety = 0;
    int invites_sent = 0;

    int cueIdx = 0, clothIdx = 0;
    int inventory = STARTER_INVENTORY;                ///< Bit c: cue c is owned; bit 16 + k: cloth k.
    std::array<int, 4> cuedatalevels{};               ///< See Users::GetCueDataLevel.
    int avatarData = 1;                               ///< The avatar's index x 2, + 1 for a male one.
    int shopitems = 0, newfeatures = 0, tutorial = 0; ///< Bit masks.
    bool bFirstTimeUser = false;

    double expirationts = 0, boostexpirationts = 0; ///< Ends of membership and boost: server's clock, milliseconds.
    bool bMember = false;
    std::string playerType = "T"; ///< Once registered, "|R|" for a member and "|T|" for anyone else.
};

} // namespace brisq
