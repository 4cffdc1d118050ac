#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace brisq {

class CNoticeDlg;
class Panel;

/// What the network shell and the users' registry ask of the pop-ups that the controllers hold: notices, the offer
/// to share an achievement, award chests, the table's setup, the bet and the level badge.
namespace popup_view {

/// The notice that CCommonCtrl::CreateNoticeDlg opened last.
Panel& Notice();
/// Opens, in `owner`, the notice of a newer version to download, in place of the one that `owner` held.
void OfferUpdate(std::shared_ptr<CNoticeDlg>& owner, const std::string& version);
/// The player has answered the notice.
bool Answered(const CNoticeDlg& notice);

/// What a share offer is about.
enum class Share { WIN_STREAK, HIGH_BREAK, LEVEL_UP };
/// The offer is asked in a notice only in full screen, since sharing means leaving it.
bool FullScreen();
void AskToShare(Share what, int value, const std::string& question);

void AddAward(int type, int amount, std::string message, int awardId);

/// The table's setup dialog takes the options of the options word, or those of the player's table.
void LoadTableOptions(int32_t word);
void ResetTableOptions(bool callShots, int raceTo, int gameType, int tableType);

void ProposeBet(int tableIdx, int bet, int seatIdx);
void UpdateBet(int tableIdx, int bet);
void ShowBetOutcome(std::string text);

/// The level badge, when there is one, shows the player's record again.
void UpdateLevelBadge();

} // namespace popup_view

} // namespace brisq
