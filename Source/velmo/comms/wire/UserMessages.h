#pragma once

#include "velmo/comms/wire/Codec.h"

/// From the server: the log-in, the users and the chat. Amounts of vCash are cents; time stamps are milliseconds on
/// the server's clock.
namespace brisq::wire {

/// What the server tells about one user.
struct UserDetails {
    int32_t socketIdx = 0; ///< The server's index of the user's connection.
    std::string name, uid;
    int32_t db_memberID = 0;
    std::string sex, picture;
    int32_t tableIdx = -1, seatIdx = -1;
    int32_t rating = 1200, highestRating = 1200;
    int32_t ratingProv = 0; ///< The weekly rating x 256 + the week's high break.
    int32_t vcash = 0, money = 0;
    int32_t highestBreak = 0, streak = 0, wins = 0, losses = 0, highestStreak = 0;
    int32_t invites_sent = 0;
    int32_t level = 1, level_progress = 0;
    int32_t cueidx = 0, clothidx = 0;
    int32_t inventory = 0; ///< Bit c: cue c is owned; bit 16 + k: cloth k.
    /// Numbers of breaks. Those of the 70s and 80s travel in the log-in result only.
    int32_t _50s = 0, _60s = 0, _70s = 0, _80s = 0, _90s = 0, _100s = 0, _147s = 0;
    int32_t searchGameStatus = 0;
    int32_t loginType = 0;
    int32_t avatarData = 1; ///< The avatar's index x 2, + 1 for a male one.
    int32_t shopitems = 0, newfeatures = 0, tutorial = 0;
    std::array<int32_t, 4> cuedatalevels{}; ///< Five cues to a word; two bits each for power, spin and accuracy.
    int32_t bio_pos = 0, bio_break = 0, bio_shottime = 0, bio_safety = 0;
    float expirationts = 0, boostexpirationts = 0; ///< When the membership and the boost end.

    void Fields(auto& io) {
        io(socketIdx, name, uid, db_memberID, sex, picture, tableIdx, seatIdx);
        RecordFields(io);
        io(_50s, _60s, _90s, _100s, _147s, searchGameStatus);
        AccountFields(io);
    }

    // Two runs of fields that the log-in result has too.
    void RecordFields(auto& io) {
        io(rating, vcash, highestBreak, streak, wins, losses, highestStreak, invites_sent, level, level_progress);
        io(cueidx, clothidx, inventory, highestRating);
    }
    void AccountFields(auto& io) {
        io(loginType, avatarData, shopitems, newfeatures, cuedatalevels, money);
        io(bio_pos, bio_break, bio_shottime, bio_safety, expirationts, boostexpirationts, ratingProv, tutorial);
    }
};

struct TourneyData {
    static constexpr int ID = mSG_TOURNEYDATA_RECEIVE;
    static constexpr int32_t NONE = -1;
    int32_t tid = NONE;
    int32_t startTime = 0;
    std::string tourneyName;
    int32_t entrants = 0;

    void Fields(auto& io) { io(tid, startTime, tourneyName, entrants); }
};

/// A prize chest that waits to be opened.
struct Award {
    int32_t id = 0, type = 0, amount = 0;
    std::string message;

    void Fields(auto& io) { io(id, type, amount, message); }
};

struct LoginResult {
    static constexpr int ID = mSG_LOGIN_RESULT;
    static constexpr int32_t REFUSED = -1; ///< As the user's `socketIdx`; only `msg` follows then.
    enum NewUser : int32_t { FIRST_TIME = -1, RETURNING = 0, JUST_CREATED = 1 };

    UserDetails user; ///< Without sex, picture, table, seat and search status.
    std::string msg;  ///< Why the log-in was refused.
    int32_t textColour = 0;
    int32_t iNewUser = RETURNING;
    float lastBonusTime = 0;
    int32_t options = 0; ///< The personal options, as the client last sent them in a SetupRequest.
    std::string lobbyName;
    bool tourneyLobby = false;
    TourneyData tourney; ///< Only its `tid` travels when there is none.
    float serverTimeStamp = 0, seasonEndTimeStamp = 0;
    std::vector<int32_t> blocked; ///< Member ids.
    std::vector<Award> awards;

    void Fields(auto& io) {
        io(user.socketIdx, user.db_memberID);
        if (user.socketIdx == REFUSED)
            return io(msg);
        io(user.name, user.uid, textColour);
        user.RecordFields(io);
        io(user._50s, user._60s, user._70s, user._80s, user._90s, user._100s, user._147s);
        user.AccountFields(io);
        io(iNewUser, lastBonusTime, options, lobbyName, tourneyLobby, tourney.tid);
        if (tourney.tid != TourneyData::NONE)
            io(tourney.startTime, tourney.tourneyName, tourney.entrants);
        io(serverTimeStamp, seasonEndTimeStamp, blocked, awards);
    }
};

/// Hands on the token that the social network's log-in dialog gave to the website.
struct AccessToken {
    static constexpr int ID = mSG_ACCESSTOKEN_RECEIVE;
    std::string uid, token;

    void Fields(auto& io) { io(uid, token); }
};

struct UserLogin {
    static constexpr int ID = mSG_USER_LOGIN;
    UserDetails user;

    void Fields(auto& io) { io(user); }
};

struct UserLogout {
    static constexpr int ID = mSG_USER_LOGOUT;
    int32_t socketIdx = 0;
    std::string name, uid;

    void Fields(auto& io) { io(socketIdx, name, uid); }
};

/// One user who was there before the player.
struct UserPresent {
    static constexpr int ID = mSG_USER_DETAILS;
    UserDetails user;

    void Fields(auto& io) { io(user); }
};

struct UserGroup {
    static constexpr int ID = mSG_USER_DETAILS_GRP;
    std::vector<UserDetails> users;

    void Fields(auto& io) { io(users); }
};

struct RoomLine {
    static constexpr int ID = mSG_MSGROOM_RECEIVE;
    int32_t roomIdx = 0;
    std::string uid_from, msg;
    std::string col; ///< Six hexadecimal digits.

    void Fields(auto& io) { io(roomIdx, uid_from, msg, col); }
};

struct InstantMessage {
    static constexpr int ID = mSG_MSGIM_RECEIVE;
    std::string uid_to, uid_from, msg, col;

    void Fields(auto& io) { io(uid_to, uid_from, msg, col); }
};

struct RatingUpdate {
    static constexpr int ID = mSG_USER_UPDATE_RECEIVE;
    int32_t socketIdx = 0, rating = 0;

    void Fields(auto& io) { io(socketIdx, rating); }
};

struct SearchStatus {
    static constexpr int ID = mSG_GAME_SEARCH_RECEIVE;
    std::string uid;
    int32_t searchGameStatus = 0;

    void Fields(auto& io) { io(uid, searchGameStatus); }
};

/// The reward for inviting friends.
struct InvitesReward {
    static constexpr int ID = mSG_INVITES_RECEIVE;
    std::string uid;
    int32_t vcash = 0;        ///< The new balance.
    int32_t invites_sent = 0; ///< This time.
    int32_t invites = 0;      ///< In all.

    void Fields(auto& io) { io(uid, vcash, invites_sent, invites); }
};

struct AccountChanged {
    static constexpr int ID = mSG_ACCOUNT_CHANGED_RECEIVE;
    int32_t memberID = 0, vcash = 0;

    void Fields(auto& io) { io(memberID, vcash); }
};

struct AvatarChanged {
    static constexpr int ID = mSG_AVATAR_DATA_RECEIVE;
    std::string uid;
    int32_t avatarData = 0;

    void Fields(auto& io) { io(uid, avatarData); }
};

struct BlockResult {
    static constexpr int ID = mSG_BLOCK_RECEIVE;
    enum Result : int32_t { REFUSED, BLOCKED, UNBLOCKED };
    int32_t blockedResult = REFUSED;
    int32_t count = 0, limit = 0; ///< How many users the player has blocked, and may block.
    int32_t blockedID = 0;        ///< A member id.

    void Fields(auto& io) { io(blockedResult, count, limit, blockedID); }
};

} // namespace brisq::wire
