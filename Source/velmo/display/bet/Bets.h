#pragma once

#include <optional>

/// What a player may bet, and when. The amount box, the proposal dialog, the answer to an opponent's proposal and the
/// request that sends a proposal all ask here. Amounts are cents of vCash. The server holds and settles every bet and
/// has the last word; these are the limits that the client keeps to, so that it never reports a proposal as made
/// that the rules refuse.
namespace brisq::bets {

/// The smallest bet: every table starts at it, and the proposal dialog starts at it away from a table.
constexpr int LEAST = 10;

/// The most that a player may stake: all of the player's vCash, and nothing when there is none.
constexpr int Most(int vcash) {
    return vcash > 0 ? vcash : 0;
}

/// Whether a player can cover a bet that the opponent proposes; one that the player cannot is declined unasked.
constexpr bool Covers(int vcash, int bet) {
    return bet <= vcash;
}

/// Whether a player may take a seat at a table of that bet: one that he cannot cover only when it is the least.
constexpr bool MaySit(int vcash, int bet) {
    return Covers(vcash, bet) || bet <= LEAST;
}

/// The player about to propose a bet, as the client knows him.
struct Proposer {
    bool atTable = false;
    bool gameStarted = false; ///< At the player's table.
    bool seated = false;
    int vcash = 0;
};

enum class Refusal {
    NOT_AT_A_TABLE,   ///< Dropped without a word.
    GAME_IN_PROGRESS, ///< The bet of a game stands until the match is over.
    NOT_SEATED,       ///< Only the two players bet.
    BEYOND_MEANS,     ///< Less than nothing, or more than the player has.
};

/// Why that proposal may not be made now, or nothing when it may.
constexpr std::optional<Refusal> WhyNot(const Proposer& proposer, int bet) {
    if (!proposer.atTable)
        return Refusal::NOT_AT_A_TABLE;
    if (proposer.gameStarted)
        return Refusal::GAME_IN_PROGRESS;
    if (!proposer.seated)
        return Refusal::NOT_SEATED;
    if (bet < 0 || bet > Most(proposer.vcash))
        return Refusal::BEYOND_MEANS;
    return std::nullopt;
}

} // namespace brisq::bets
