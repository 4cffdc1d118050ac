#pragma once

#include <array>
#include <cstddef>

namespace brisq {

namespace rules {
struct Frame;
struct Verdict;
} // namespace rules

/// Applies the referee's verdicts (rules/Referee.h) to the balls, the panels, the chat and the server.
/// All but the constructor expect the player to be at a table.
class RulesSnooker {
public:
    static constexpr int ANY_COLOUR = 99;

    // The game controller overwrites these from the server's messages, so they can hold any value.
    int m_nextBall = 1; ///< The ball on: a colour code, or ANY_COLOUR.
    int m_score1P = 0, m_score2P = 0;
    int m_break1P = 0, m_break2P = 0;

    int m_highBreak1P = 0, m_highBreak2P = 0;
    int m_snookersReq1P = 0, m_snookersReq2P = 0;
    bool m_bTurn1P = true;
    bool m_bBreak = true;   ///< The coming shot is the break-off.
    bool m_bFouled = false; ///< The stroke or the time-up judged last was a foul.
    /// After a foul its victim is asked whether to play on, and the shot clock waits for the answer (a PlayerTurn).
    bool m_bAsking = false;

    static int NumberOfReds();
    bool IsTargetLegal(int ballIdx) const;

    /// Starts a frame on the balls as they have just been racked.
    void ReRack(bool turn1P, int score1P, int score2P, int nextBall);

    /// Judge the final ball state that has just been applied, at a match or at a practice table.
    void SimEnd();
    void SimEndPractice();
    /// Takes over the ball state that a newcomer is sent, which has been judged already.
    void AdoptState();
    void SimEndShotTimeExpired();

    void UpdateTurn(bool turn1P);
    /// A newcomer learns that the player on turn is being asked.
    void WaitForAnswer();
    /// Announces a foul decision or an undo, after UpdateTurn. `ballInHand` is 1 to play from hand. An answer that
    /// leaves the turn where it was is not announced.
    void UpdateBallInHand(int ballInHand, bool handedBack = true);
    void RestoreStatesOld(bool ballInHand);

    /// Brings the snookers required, the score panel and the next-ball strip up to date.
    void UpdateScores();

    void SendServerWinner(bool conceded) const;

private:
    rules::Frame CurrentFrame() const;
    rules::Verdict JudgeStroke();
    void Apply(const rules::Verdict& verdict);
    void FinishPracticeStroke(const rules::Verdict& verdict) const;
    size_t SeatOnTurn() const { return m_bTurn1P ? 0 : 1; }
    void SetTurn(bool turn1P);
    /// Brings the panels, the cue picture and the shot clock up to date for the next stroke.
    void StartVisit();

    std::array<int, 2> m_timeFouls{}; ///< In a row, by seat.
    bool m_bFrameOver = false;
};

} // namespace brisq
