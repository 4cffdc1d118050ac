#pragma once

#include "velmo/comms/wire/GameMessages.h"
#include "velmo/comms/wire/ShopMessages.h"

/// From the client. See GameMessages.h for those that the server relays unchanged.
namespace brisq::wire {

// The shapes that several requests share.

template <int Id>
struct EmptyRequest {
    static constexpr int ID = Id;

    void Fields(auto&) {}
};

template <int Id>
struct NumberRequest {
    static constexpr int ID = Id;
    int32_t value = 0;

    void Fields(auto& io) { io(value); }
};

template <int Id>
struct TextRequest {
    static constexpr int ID = Id;
    std::string text;

    void Fields(auto& io) { io(text); }
};

template <int Id>
struct SeatRequest {
    static constexpr int ID = Id;
    std::string uid;
    int32_t tableIdx = 0, seatIdx = -1;

    void Fields(auto& io) { io(uid, tableIdx, seatIdx); }
};

template <int Id>
struct BetRequest {
    static constexpr int ID = Id;
    int32_t tableIdx = 0, seatIdx = 0, bet = 0;

    void Fields(auto& io) { io(tableIdx, seatIdx, bet); }
};

// The session and the chat.

struct LoginRequest {
    static constexpr int ID = mSG_LOGIN_DETAILS;
    std::string version, name, pass, uid, sex, picture;
    int32_t loginType = 0;

    void Fields(auto& io) { io(version, name, pass, uid, sex, picture, loginType); }
};

using PingRequest = EmptyRequest<mSG_PING_SEND>;
using CloseRequest = EmptyRequest<mSG_CLOSE_SEND>;

struct RoomLineRequest {
    static constexpr int ID = mSG_MSGROOM_SEND;
    int32_t roomIdx = 0;
    std::string msg, col;

    void Fields(auto& io) { io(roomIdx, msg, col); }
};

struct InstantMessageRequest {
    static constexpr int ID = mSG_MSGIM_SEND;
    std::string uid_to, msg, col;

    void Fields(auto& io) { io(uid_to, msg, col); }
};

struct ChangeRoomRequest {
    static constexpr int ID = mSG_CHANGE_ROOM;
    int32_t roomIdx = 0;
    std::string name;

    void Fields(auto& io) { io(roomIdx, name); }
};

using TextColourRequest = NumberRequest<mSG_TEXTCOLOR_CHANGE>;

struct BlockRequest {
    static constexpr int ID = mSG_BLOCK_SEND;
    int32_t memberID = 0;
    bool block = false;

    void Fields(auto& io) { io(memberID, block); }
};

// The account.

using AllTimeRanksRequest = TextRequest<mSG_RANK_DATA_SEND>; ///< Around this uid.
using WeeklyRanksRequest = TextRequest<mSG_PRANK_DATA_SEND>; ///< For this uid.
using NewFeaturesRequest = NumberRequest<mSG_NEW_FEATURES_SEND>;
using AwardRedeemedRequest = NumberRequest<mSG_AWARD_REDEEMED_SEND>; ///< The award's id.
using AvatarRequest = NumberRequest<mSG_AVATAR_DATA_SEND>;

struct TutorialRequest {
    static constexpr int ID = mSG_TUTORIAL_SEND;
    static constexpr int32_t RESET = 100; ///< Added to a tutorial's index to have it shown again.
    std::string uid;
    int32_t tutorial = 0, state = 0;

    void Fields(auto& io) { io(uid, tutorial, state); }
};

struct DailyResultsRequest {
    static constexpr int ID = mSG_DAILY_RESULTS_SEND;
    std::string uid;
    int32_t first = 0, count = 0;

    void Fields(auto& io) { io(uid, first, count, uid); }
};

struct FriendsRatingsRequest {
    static constexpr int ID = mSG_FRIENDS_RATING_REQUEST;
    int32_t firstIdx = 0; ///< The first uid's place in the player's list of friends.
    std::vector<std::string> uids;

    void Fields(auto& io) {
        const int32_t count = io.Count(uids);
        io(firstIdx);
        io.Rows(uids, count);
    }
};

struct UpdateStatsRequest {
    static constexpr int ID = mSG_GAME_UPDATE_STATS;
    int32_t vcash = 0, gamesRemaining = 0;

    void Fields(auto& io) { io(vcash, gamesRemaining); }
};

struct ChangeCueRequest {
    static constexpr int ID = mSG_GAME_CHANGE_CUE_SEND;
    int32_t cueidx = 0;
    int32_t price = 0; ///< What the shop showed; 0 selects a cue.
    int32_t upgrade = UPGRADE_NONE;

    void Fields(auto& io) { io(cueidx, price, upgrade); }
};

struct ChangeClothRequest {
    static constexpr int ID = mSG_GAME_CHANGE_CLOTH_SEND;
    int32_t clothidx = 0, price = 0;

    void Fields(auto& io) { io(clothidx, price); }
};

struct SetupRequest {
    static constexpr int ID = mSG_GAME_SETUP_SEND;
    int32_t options = 0; ///< The personal options, packed.
    int32_t tableIdx = -1;

    void Fields(auto& io) { io(options, tableIdx); }
};

// Tables.

/// A JoinRequest for this table asks for any free one to practise on.
constexpr int32_t ANY_PRACTICE_TABLE = 99;

using JoinRequest = SeatRequest<mSG_TABLE_JOIN_SEND>;
using SitRequest = SeatRequest<mSG_TABLE_SIT_SEND>;
using StandRequest = SeatRequest<mSG_TABLE_STAND_SEND>;
using SearchStatusRequest = NumberRequest<mSG_GAME_SEARCH_SEND>; ///< 1 while the player looks for a match.
using FindGameRequest = EmptyRequest<mSG_GAME_FINDMATCH_SEND>;

struct ExitRequest {
    static constexpr int ID = mSG_TABLE_EXIT_SEND;
    std::string uid;
    int32_t tableIdx = 0;

    void Fields(auto& io) { io(uid, tableIdx); }
};

struct TableDetailsRequest {
    static constexpr int ID = mSG_TABLE_DETAILS_SEND;
    int32_t tableIdx = 0;
    bool callShots = false;
    int32_t raceTo = 1, gameType = 0, tableType = 1;

    void Fields(auto& io) { io(tableIdx, callShots, raceTo, gameType, tableType); }
};

struct TableSecurityRequest {
    static constexpr int ID = mSG_GAME_TABLESECURITY_SEND;
    int32_t tableIdx = 0, tableSecurity = 0;

    void Fields(auto& io) { io(tableIdx, tableSecurity); }
};

struct InviteRequest {
    static constexpr int ID = mSG_GAME_INVITE_SEND;
    int32_t tableIdx = 0, seatIdx = -1;
    std::string uid_to;

    void Fields(auto& io) { io(tableIdx, seatIdx, uid_to); }
};

// Play.

using ProposeBetRequest = BetRequest<mSG_GAME_PROPOSEBET_SEND>;
using BetAnswerRequest = BetRequest<mSG_GAME_BET_SEND>; ///< The amount accepted, or BetNotice::DECLINED.
using ReplayStateRequest = NumberRequest<mSG_REPLAY_STATE_SEND>;

struct StartRequest {
    static constexpr int ID = mSG_PRESSED_START_SEND;
    int32_t tableIdx = 0, seatIdx = 0, state = 1;

    void Fields(auto& io) { io(tableIdx, seatIdx, state); }
};

struct ConcedeRequest {
    static constexpr int ID = mSG_PRESSED_CONCEDE_SEND;
    int32_t tableIdx = 0, seatIdx = 0;

    void Fields(auto& io) { io(tableIdx, seatIdx); }
};

struct PracticeRequest {
    static constexpr int ID = mSG_PRESSED_PRACTICE_SEND;
    int32_t tableIdx = 0;
    int32_t challengeIdx = -1; ///< The game type of the challenge.
    bool challenge = false, practice = false;

    void Fields(auto& io) { io(tableIdx, challengeIdx, challenge, practice); }
};

/// The result of a challenge.
struct PracticeBreakRequest {
    static constexpr int ID = mSG_GAME_PRACTICE_BREAK_SEND;
    int32_t gameType = 0, highBreak = 0;

    void Fields(auto& io) { io(gameType, highBreak); }
};

struct StrikeRequest {
    static constexpr int ID = mSG_GAME_STRIKE_SEND;
    std::string uid;
    int32_t tableIdx = 0, ballIdx = 0, SimEndIdx = 0;
    Stroke stroke;
    int32_t pocketIdx = -1;
    // The server keeps these two for a put back.
    int32_t nextBall = 0; ///< The ball on, and BALL_IN_HAND_BIT.
    int32_t scores = 0;   ///< A byte each, from the top: score 1, break 1, score 2, break 2.
    int32_t strikeID = 0; ///< Random; the striker's BallState repeats it.

    void Fields(auto& io) { io(uid, tableIdx, ballIdx, SimEndIdx, stroke, pocketIdx, nextBall, scores, strikeID); }
};

struct PlayerTurnRequest {
    static constexpr int ID = mSG_GAME_PLAYERTURN_SEND;
    int32_t tableIdx = 0;
    bool turn1P = true, ballInHand = false, putBack = false;
    bool simulating = false; ///< The balls are still moving on the sender's screen.

    void Fields(auto& io) { io(tableIdx, turn1P, ballInHand, putBack, simulating); }
};

/// Only the winner sends it.
struct GameOverRequest {
    static constexpr int ID = mSG_GAMEOVER_SEND;
    enum Result : int32_t { PLAYED_OUT, FRAME_CONCEDED, MATCH_FORFEITED };
    int32_t tableIdx = 0, winnerSeatIdx = 0;
    int32_t result = PLAYED_OUT;
    int32_t highBreaks = 0; ///< The winner's in the upper 16 bits, the loser's in the lower.
    int32_t score1P = 0, score2P = 0;

    void Fields(auto& io) { io(tableIdx, winnerSeatIdx, result, highBreaks, score1P, score2P); }
};

// Administrators' commands. The client's check of who may send them proves nothing: a server makes its own.

using ClearTableRequest = NumberRequest<mSG_CLEAR_TABLE>; ///< The table's index, unchecked.
using BroadcastRequest = TextRequest<mSG_BROADCAST>;
using BanRequest = TextRequest<mSG_BAN>;     ///< A name or a uid.
using UnbanRequest = TextRequest<mSG_UNBAN>; ///< A name or a uid.
using KickRequest = TextRequest<mSG_KICK>;
using MuteRequest = TextRequest<mSG_MUTE>;
using UnmuteRequest = TextRequest<mSG_UNMUTE>;
using LogsOnRequest = EmptyRequest<mSG_LOGS_ON>;
using LogsOffRequest = EmptyRequest<mSG_LOGS_OFF>;
using MessageLogRequest = TextRequest<mSG_MESSAGE_LOG>;  ///< A file name, never to be used as a path.
using PerformanceRequest = TextRequest<mSG_PERFORMANCE>; ///< Likewise.
using LockRequest = EmptyRequest<mSG_LOCK>;
using UnlockRequest = EmptyRequest<mSG_UNLOCK>;
using RanksOnRequest = EmptyRequest<mSG_RANK_ENDGAME_ON>;
using RanksOffRequest = EmptyRequest<mSG_RANK_ENDGAME_OFF>;

struct AutoInviteRequest {
    static constexpr int ID = mSG_AUTOINVITE;
    int32_t tableIdx = 0, socketIdx = 0;

    void Fields(auto& io) { io(tableIdx, socketIdx); }
};

struct CreateMatchRequest {
    static constexpr int ID = mSG_CREATEMATCH;
    std::string uid1, uid2;
    int32_t raceTo = 1;

    void Fields(auto& io) { io(uid1, uid2, raceTo); }
};

struct SetRatingRequest {
    static constexpr int ID = mSG_RATING;
    std::string uid;
    int32_t rating = 0;

    void Fields(auto& io) { io(uid, rating); }
};

/// Everything that the client can send.
using Requests =
    Catalogue<LoginRequest, PingRequest, CloseRequest, RoomLineRequest, InstantMessageRequest, ChangeRoomRequest,
              TextColourRequest, BlockRequest, AllTimeRanksRequest, WeeklyRanksRequest, NewFeaturesRequest,
              AwardRedeemedRequest, AvatarRequest, TutorialRequest, DailyResultsRequest, FriendsRatingsRequest,
              UpdateStatsRequest, ChangeCueRequest, ChangeClothRequest, SetupRequest, JoinRequest, SitRequest,
              StandRequest, SearchStatusRequest, FindGameRequest, ExitRequest, TableDetailsRequest,
              TableSecurityRequest, InviteRequest, ProposeBetRequest, BetAnswerRequest, ReplayStateRequest,
              StartRequest, ConcedeRequest, PracticeRequest, PracticeBreakRequest, StrikeRequest, PlayerTurnRequest,
              GameOverRequest, BallState, CueBallPlaced, CueMoved, TimeUp, ShotCancelled, PushShot, Bounce,
              ClearTableRequest, BroadcastRequest, BanRequest, UnbanRequest, KickRequest, MuteRequest, UnmuteRequest,
              LogsOnRequest, LogsOffRequest, MessageLogRequest, PerformanceRequest, LockRequest, UnlockRequest,
              RanksOnRequest, RanksOffRequest, AutoInviteRequest, CreateMatchRequest, SetRatingRequest>;

} // namespace brisq::wire
