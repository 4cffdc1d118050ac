#pragma once

#include "velmo/display/bet/Bets.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/render/FontEngineEx.h"
#include "velmo/display/widgets/CButtonRender.h"

#include <memory>
#include <optional>
#include <string>

namespace brisq {

class CNewFeature;

/// The table's bet at the top of the table screen: coins, amount, the BET button and two status lines. Every
/// table's bet reaches the table registry through it. Amounts are cents; the server holds and settles the bet.
class CBet {
public:
    static constexpr int betMinimum = bets::LEAST;

    explicit CBet(int accessLevel);
    ~CBet();

    int betAgreed = 0;
    std::optional<CButtonRender> _betButton;
    std::optional<CRenderSprite> tableBet_spr;
    std::optional<CRenderText> betAgreedText;
    FontEngineEx _betStatusInfo, _betStatusInfoSub;

    /// A table's bet as the server reports it.
    void UpdateBet(int tableIdx, int bet);
    /// Stores a table's bet, and draws it when that table is on screen.
    void UpdateTableDetailsBets(int tableIdx, int bet);
    void ResetBet(int bet);
    /// The player in that seat proposes a bet: asks this player, or declines one that this player cannot cover.
    void ProposeBet(int tableIdx, int bet, int seatIdx);
    /// These show a line for two seconds; nothing while no bet is drawn.
    void UpdateStatusInfo(std::string text);
    void UpdateStatusInfoSub(std::string text);
    /// What became of a proposal, on the main line; the second line is cleared.
    void ShowOutcome(std::string text);

    // The "new" badge shows only while the player is seated and could bet.
    void Init();
    void AddEventListeners();
    void RemoveEventListeners();
    void SetStatus(bool seated) { seated ? AddEventListeners() : RemoveEventListeners(); }

    void MouseDown(double x, double y);
    void MouseMove(double x, double y);
    void Process();
    void Resize();
    void DestroyRender();

private:
    void Draw();
    void BetButtonClick();
    void ShowStatus(FontEngineEx& line, std::string text, double top);
    void PlaceBadge();

    int access_level;
    std::unique_ptr<CNewFeature> newFeature;
};

} // namespace brisq
