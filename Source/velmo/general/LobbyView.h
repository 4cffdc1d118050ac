#pragma once

#include "velmo/comms/wire/Forward.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

/// What the network shell asks of the lobby's screens: the players' and the tables' lists, the profile panels, the
/// conversations, the friends' list, the rankings and the day's board. The lobby and common controllers hold those
/// screens; these reach them for the shell, so that nothing beneath the controllers includes a screen's header.
namespace lobby_view {

// The players' list.
void AddPlayer(const std::string& uid, int socketIdx, const std::string& name, int rating, int vCash, int level,
               const std::string& sex, const std::string& pictureUrl, int tableIdx = -1);
void SetPlayerPicture(const std::string& uid, const std::string& url, const std::string& bigUrl);
void RemovePlayer(const std::string& uid);
void RemoveAllPlayers();
/// Shows the player's rating, vCash and table again.
void UpdatePlayer(const std::string& uid);
void UpdatePlayerAvatar(const std::string& uid);
/// Draws the list again at the next frame.
void RedrawPlayers();
/// The sound of vCash changing hands.
void PlayCoins();

// The tables' list.
void ResetTables();
/// Shows every table of a lobby just entered.
void ListAllTables();
void RefreshTable(int tableIdx);
void SeatTable(int tableIdx, std::optional<std::string> uid1, std::optional<std::string> uid2);

// The profile panels.
void EnableTourneyButtons(bool enable);
/// The lobby's own profile panel shows the profile on show again, picture and all.
void ShowProfile();
/// The lobby's own profile panel shows the player's figures again.
void UpdateProfileStats();
/// The label of the profile pop-up's block button.
void SetBlockLabel(std::string_view label);

// The rest of the lobby.
/// A line in the conversation with a user, when there is one.
void Converse(std::string_view uid, std::string_view text, std::string_view colour, int size);
void SetFriendRating(int tile, int rating);
/// Opens the rankings; a resize of the window calls `again` to open them anew.
void ShowRankings(const wire::AllTimeRanks& ranks, std::function<void()> again);
/// With the player's own row under the list when the list leaves it out.
void ShowRankings(const wire::WeeklyRanks& ranks, std::string_view myName, int myProvisionalRating,
                  std::function<void()> again);
void SetLobbyName(std::string_view name);
void SetDailyLeaders(const std::vector<std::string>& names, const std::vector<int>& breaks);

} // namespace lobby_view

} // namespace brisq
