#pragma once

#include "velmo/comms/wire/Codec.h"

/// From the server: the play at a table. Positions are in table units. Those that it relays unchanged (BallState,
/// CueBallPlaced, CueMoved, ShotCancelled, PushShot, TimeUp) are requests too.
namespace brisq::wire {

/// Addresses a BallState or a CueBallPlaced to the whole table.
constexpr std::string_view EVERYONE = "all";
/// Set in a word whose low byte is the ball on.
constexpr int32_t BALL_IN_HAND_BIT = 0x100;

struct Vector3 {
    float x = 0, y = 0, z = 0;

    void Fields(auto& io) { io(x, y, z); }
};

/// How the ball is hit.
struct Stroke {
    Vector3 aimPoint, cueBallPos, cueTip;
    float aimError = 0, power = 0;

    void Fields(auto& io) { io(aimPoint, cueBallPos, cueTip, aimError, power); }
};

/// Starts the shot on every client at the table, the striker's included.
struct StrikeEcho {
    static constexpr int ID = mSG_GAME_STRIKE_RECEIVE;
    int32_t tableIdx = 0; ///< -1 waives the check of `SimEndIdx`.
    int32_t ballIdx = 0;
    int32_t SimEndIdx = 0; ///< The table's shot sequence number.
    Stroke stroke;
    float errorFactor = 0;  ///< The server's draw, by which the aim error is multiplied.
    int32_t pocketIdx = -1; ///< The called pocket.
    int32_t rollOff = 0;

    void Fields(auto& io) { io(tableIdx, ballIdx, SimEndIdx, stroke, errorFactor, pocketIdx, rollOff); }
};

struct BallRecord {
    int32_t ballIdx = 0;
    int32_t m_colour = 0, m_flags = 0, m_hitCushion = 0, m_InsidePocketIdx = -1;
    float x = 0, y = 0;

    void Fields(auto& io) { io(ballIdx, m_colour, m_flags, m_hitCushion, m_InsidePocketIdx, x, y); }
};

/// Where the balls came to rest, and the score before the shot is judged.
struct BallState {
    static constexpr int ID = mSG_GAME_BALLS_RECEIVE;
    /// As `shotTimeLeft`: the clock waits for the answer to the question after a foul.
    static constexpr int32_t CLOCK_WAITS = -1;
    int32_t SimEndIdx = 0; ///< The shot sequence number after this shot.
    int32_t rack = 0;      ///< Frames finished in this match.
    int32_t tableIdx = 0;
    int32_t started = 1;
    bool bRules = true; ///< The shot is to be judged; false when a newcomer is brought up to date.
    /// For a newcomer, the seconds that the sender's clock shows; 0 when it is not running.
    int32_t shotTimeLeft = 0;
    std::string uid{EVERYONE}; ///< The addressee.
    int32_t turn1P = 1;        ///< 1: seat 1 is to play; 0: seat 2. Any other value voids the message.
    int32_t strikeID = 0;
    int32_t firstHit = 0, nextBall = 0;
    int32_t score1P = 0, break1P = 0, score2P = 0, break2P = 0;
    std::vector<BallRecord> balls;

    void Fields(auto& io) {
        io(SimEndIdx, rack, tableIdx, started, bRules, shotTimeLeft, uid);
        const int32_t count = io.Count(balls);
        io.Require(count >= 0); // No records would clear the table.
        io(turn1P, strikeID, firstHit, nextBall, score1P, break1P, score2P, break2P);
        io.Rows(balls, count);
    }
};

struct CueBallPlaced {
    static constexpr int ID = mSG_GAME_CUEBALL_RECEIVE;
    int32_t tableIdx = 0;
    std::string uid{EVERYONE};
    float x = 0, y = 0;

    void Fields(auto& io) { io(tableIdx, uid, x, y); }
};

/// The cue of the player who is aiming.
struct CueMoved {
    static constexpr int ID = mSG_GAME_CUE_RECEIVE;
    int32_t tableIdx = 0;
    float angle = 0, power = 0, tipX = 0;
    int32_t cueType = 0;
    int32_t ballIdx = -1; ///< -1 while no ball is selected.

    void Fields(auto& io) { io(tableIdx, angle, power, tipX, cueType, ballIdx); }
};

/// A decision after a foul, or an undo.
struct PlayerTurn {
    static constexpr int ID = mSG_GAME_PLAYERTURN_RECEIVE;
    int32_t tableIdx = 0;
    bool turn1P = true, ballInHand = false;
    bool putBack = false;              ///< The balls go back to before the last shot. Only then does more follow.
    int32_t restoreWord = 0;           ///< The undone strike's `nextBall`.
    int32_t practiceScores = 0;        ///< The undone strike's `scores`.
    std::optional<BallState> previous; ///< Without it the frame is racked again.

    void Fields(auto& io) {
        io(tableIdx, turn1P, ballInHand, putBack);
        if (!putBack)
            return;
        io(restoreWord, practiceScores);
        io.Trailing(previous);
    }
};

struct StartPressed {
    static constexpr int ID = mSG_PRESSED_START_RECEIVE;
    int32_t tableIdx = 0, seatIdx = 0;
    bool turn1P = true; ///< Who breaks.
    int32_t state = 1;  ///< 0 withdraws the press.
    int32_t ridx = 0;   ///< Where the rack starts in the jitter table that all clients share.

    void Fields(auto& io) { io(tableIdx, seatIdx, turn1P, state, ridx); }
};

/// One seat's player after a frame.
struct SeatResult {
    std::optional<std::string> uid; ///< Nothing else travels for an empty seat.
    std::string name;
    int32_t rating = 0, vcash = 0, streak = 0, wins = 0, losses = 0, highestStreak = 0;
    int32_t level = 0, level_progress = 0, money = 0;
    int32_t bio_pos = 0, bio_break = 0, bio_shottime = 0, bio_safety = 0;
    float membership = 0, boostexpiration = 0;
    int32_t ratingProv = 0;
    int32_t highestBreak = 0; ///< In this frame.

    void Fields(auto& io) {
        io.TextOr(uid, "null");
        if (!uid)
            return;
        io(name, rating, vcash, streak, wins, losses, highestStreak, level, level_progress, money);
        io(bio_pos, bio_break, bio_shottime, bio_safety, membership, boostexpiration, ratingProv, highestBreak);
    }
};

/// The end of a frame, and of the match when a seat's frames reach `raceTo`.
struct GameOver {
    static constexpr int ID = mSG_GAMEOVER_RECEIVE;
    int32_t tableIdx = 0, winnerSeatIdx = 0;
    bool conceded = false;
    int32_t runout = 0;
    int32_t racksP1 = 0, racksP2 = 0, raceTo = 1;
    int32_t ridx = 0;   ///< For the next frame's rack.
    bool turn1P = true; ///< Who breaks next.
    std::array<SeatResult, 2> seats;

    void Fields(auto& io) {
        io(tableIdx, winnerSeatIdx, conceded, runout, racksP1, racksP2, raceTo, ridx, turn1P, seats);
    }
};

struct ReRack {
    static constexpr int ID = mSG_RERACK_RECEIVE;
    bool turn1P = true;
    int32_t ridx = 0, gameType = 0;

    void Fields(auto& io) {
        io.Byte(turn1P);
        io(ridx, gameType);
    }
};

struct BetNotice {
    static constexpr int ID = mSG_GAME_PROPOSEBET_RECEIVE;
    static constexpr int32_t DECLINED = -1; ///< As the `bet` of an answer.
    int32_t tableIdx = 0;
    int32_t seatIdx = 0; ///< Who proposed or answered.
    int32_t bet = 0;
    int32_t answer = 0; ///< 0 for a proposal.

    void Fields(auto& io) { io(tableIdx, seatIdx, bet, answer); }
};

/// A message that only names a table.
template <int Id>
struct TableSignal {
    static constexpr int ID = Id;
    int32_t tableIdx = 0;

    void Fields(auto& io) { io(tableIdx); }
};

struct TimeUp : TableSignal<mSG_GAME_TIME_UP_RECEIVE> {};
struct ShotCancelled : TableSignal<mSG_GAME_CANCEL_SHOT_RECEIVE> {};
struct PushShot : TableSignal<mSG_GAME_PUSHSHOT_RECEIVE> {};

/// Wraps the whole body of another message, in either direction. A StrikeEcho inside it is played whatever its
/// sequence number.
struct Bounce {
    static constexpr int ID = mSG_BOUNCE_RECEIVE;
    Bytes body;

    void Fields(auto& io) { io.Rest(body); }
};

} // namespace brisq::wire
