#pragma once

#include "velmo/comms/wire/GameMessages.h"
#include "velmo/comms/wire/TableMessages.h"

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace brisq::lobby {

struct Account;
using Clock = std::chrono::steady_clock;

/// One table. The clients judge and keep the score; the lobby keeps them in step.
struct Table {
    /// From a strike until its final state has been passed on.
    struct Shot {
        int strikerSeat = 0;
        std::array<std::optional<wire::BallState>, 2> reports;
        Clock::time_point struck, firstReport;
        std::function<void()> afterwards; ///< A request that must not overtake the final state.
    };

    /// What a put back needs of a stroke.
    struct Stroke {
        int restoreWord = 0, scores = 0;
        std::optional<wire::BallState> before;
    };

    /// A seated player whose report of a shot that has been passed on is still to come.
    struct Straggler {
        int seat = 0, SimEndIdx = 0;
    };

    struct Proposal {
        int seat = 0, bet = 0;
    };

    static constexpr int DEFAULT_BET = 10; ///< Cents; also the least that a client proposes.

    /// A table that nobody is at.
    static Table Fresh(int tableIdx, int shotClock) {
        return {.state = {.tableIdx = tableIdx, .bet = DEFAULT_BET, .shotClock = shotClock}};
    }

    wire::TableState state;
    std::set<std::string> invited; ///< Who may come in although the table is private.
    std::optional<Proposal> proposal;

    // The match.
    std::array<Account*, 2> players{}; ///< Who started it, also after they have left.
    std::optional<Clock::time_point> timeUp;

    // The frame.
    int shotIdx = 0;
    std::optional<int> seatOnTurn; ///< Nobody once the frame is decided.
    std::optional<Shot> shot;
    /// After a foul its victim chooses whether to play on, which both answers say (PlayerTurn). The shot clock
    /// starts on the answer, so that the question takes none of the shot's time.
    bool asking = false;
    std::optional<wire::BallState> position; ///< After the last shot.
    /// Its client takes the final state and all after it, and starts its shot clock, only once it has played the shot
    /// out, which its report tells.
    std::optional<Straggler> straggler;
    std::deque<Stroke> history;
    /// Who waits for the host's ball state, by uid, and the play that they have been sent since they joined.
    std::map<std::string, std::vector<wire::Bytes>> newcomers;

    int Index() const { return state.tableIdx; }
    bool Started() const { return players[0] != nullptr; }
    bool InPlay() const { return Started() || state.practice; }
    bool MayPlay(int seat) const { return state.practice || (Started() && seatOnTurn == seat); }
    std::optional<std::string>& Seat(int seat) { return seat == 0 ? state.seat1P_uid : state.seat2P_uid; }
    bool& Pressed(int seat) { return seat == 0 ? state.pressedStartP1 : state.pressedStartP2; }
    int32_t& Frames(int seat) { return seat == 0 ? state.racksP1 : state.racksP2; }

    void ClearFrame() {
        shotIdx = 0;
        seatOnTurn = state.turn1P ? 0 : 1;
        newcomers.clear();
        shot.reset();
        asking = false;
        position.reset();
        history.clear();
    }

    void ClearMatch() {
        ClearFrame();
        players = {};
        timeUp.reset();
        straggler.reset();
        proposal.reset();
        state.pressedStartP1 = state.pressedStartP2 = false;
        state.racksP1 = state.racksP2 = 0;
        state.name1 = state.name2 = std::nullopt;
    }

    void SetPractice(bool on, std::optional<int> challenge = {}) {
        if (challenge || state.challenge)
            state.gameType = challenge.value_or(0);
        state.challenge = challenge.has_value();
        state.practice = on;
        state.turn1P = !on || state.seat1P_uid;
    }
};

} // namespace brisq::lobby
