#pragma once

#include "velmo/comms/datatypes/User.h"
#include "velmo/comms/wire/Forward.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class Shell;

/// The registry of the lobby's users; slot 0 is the player. Any uid, slot, cue, cloth or bit number is safe to pass:
/// what is not there reads as the comment says, or as 0, false or empty, and is not changed.
class Users {
public:
    /// Takes a text or an optional text. An absent uid matches no one.
    using Uid = std::optional<std::string_view>;

    static constexpr int MAX_USERS = 128;

    explicit Users(const Shell& owner) : m_owner(owner) {}

    /// A freed slot keeps its other fields until it is used again.
    std::array<User, MAX_USERS> users;

    User& Me() { return users[0]; }
    const User& Me() const { return users[0]; }
    /// Null unless a slot in use has this uid.
    User* Find(Uid uid);
    const User* Find(Uid uid) const;

    /// Puts the record into the first free slot, working out `ratingOld`, `highestRating` and the membership.
    /// Returns the slot, or -1 when all are in use.
    int AddUser(const User& user);
    void RemoveUser(int socketIdx);
    void RemoveAllUsers();
    void RemoveAllOtherUsers();

    // By uid.
    std::string GetUserFromUID(Uid uid) const; ///< The name; "SERVER" for the uid "server".
    int GetUserIdxFromUID(Uid uid) const;      ///< -1 if unknown.
    int TableIdx(Uid uid) const;               ///< -1 if unknown.
    int GetMemberIDFromUID(Uid uid) const;     ///< -1 if unknown.
    int GetRatingFromUID(Uid uid) const;
    int GetVCashFromUID(Uid uid) const;       ///< A debt reads as 0; -1 if unknown.
    std::string GetPlayerType(Uid uid) const; ///< "|T|" if unknown.
    int GetSearchGameStatusFromUID(Uid uid) const;
    int LoginType(Uid uid) const;
    bool Guest(Uid uid) const { return LoginType(uid) == LOGIN_GUEST; }
    bool Member(Uid uid) const;
    bool Boost(Uid uid) const;
    /// The cue's upgrades, two bits each from the lowest: power, side, accuracy.
    int GetCueDataLevel(Uid uid, int cue) const;
    int AvatarData(Uid uid) const;   ///< Also of a user who has left; 1 if unknown.
    int GetShopitems(Uid uid) const; ///< Also of a user who has left.
    bool Myself(Uid uid) const { return uid == Me().uid; }
    bool InLobby() const { return Me().tableIdx == -1; }

    // By other keys.
    int GetIdx(std::string_view name) const; ///< -1 if unknown.
    std::optional<std::string> GetUID(std::string_view name) const;
    std::optional<std::string> GetUser(int socketIdx) const; ///< The name.
    std::optional<std::string> GetUIDFromSocketIdx(int socketIdx) const;
    int GetUserIdxFromMemberID(int id) const; ///< -1 if unknown.
    std::string getNameFromMemberID(int id) const;
    std::string getName(int slot) const;
    int GetTotalUsersAtTable(int tableIdx) const;
    bool GuestByIdx(int slot) const; ///< True for a free slot.
    bool HasAccess(int slot, int level) const;

    // The player.
    int GetMyVCash() const { return Me().vcash; }
    int GetMyRatingProv() const { return Me().ratingProv; }
    int GetMyWins() const { return Me().InUse() ? Me().wins : 0; }
    bool MemberMyself() const { return Me().bMember; }
    bool BoostMyself() const { return Boost(Me().uid); }
    int GetCueDataLevelMyself(int cue) const { return GetCueDataLevel(Me().uid, cue); }
    int GetShopItemPurchased(int mask) const { return Me().shopitems & mask; }
    /// Either right lets the player undo a practice shot and choose a table's game type.
    bool MemberOrStarterPack() const { return MemberMyself() || GetShopItemPurchased(1) != 0; }
    bool NewFeature(int bit) const;
    /// Sends nothing: Shell::SendServerNewFeaturesData does.
    void UpdateFeature(int bit, bool on);
    bool MyselfInGame() const;
    bool MyselfInPractice() const;

    void UpdateTable(Uid uid, int tableIdx);
    void UpdateSeat(Uid uid, int seatIdx);
    void UpdateAvatar(Uid uid, int avatarData);
    void SetPlayerType(Uid uid, const std::string& playerType, bool bMember = false);
    void AddVCash(Uid uid, int amount);
    void UpdateUserRating(int socketIdx, int rating);
    void UpdateShopItems(int socketIdx, int shopitems);
    void UpdateTimeStamp(int socketIdx, double timeStamp);
    void UpdateBoostTimeStamp(int socketIdx, double timeStamp);
    /// The best break, the numbers of breaks and the skill values, for the user of that socket index.
    void UpdateUserStatsBrisqSnooker(const wire::UserDetails& details);
    /// Writes a finished frame into that seat's user, and announces big breaks, new levels and streaks.
    void UpdateGameOver(int tableIdx, const wire::SeatResult& result);

    // The shop.
    bool PurchasedCue(int slot, int cue) const;
    bool PurchasedCloth(int slot, int cloth) const;
    bool PurchaseCue(int slot, int cue, int price);
    bool PurchaseCloth(int slot, int cloth, int price);
    /// These two select what the user owns and show it at the player's table; false when it is not owned.
    bool ChangeCue(int slot, int cue);
    bool ChangeCloth(int slot, int cloth);

    // The members whom the player has blocked.
    void AddBlocked(int id);
    void RemovedBlocked(int id);
    void ToggleBlocked(int id);
    bool IsBlocked(int id) const;
    int GetTotalBlocked() const { return static_cast<int>(m_blockedMemberIDs.size()); }

    int getTutorial(int slot) const;
    void setTutorial(int slot, int bit, bool on);
    bool getFirstTimeUser(int slot) const;
    void setFirstTimeUser(int slot, bool firstTime);

private:
    /// As Find, but the record of a user who has left answers when nobody else does.
    User* FindEver(Uid uid);
    const User* FindEver(Uid uid) const;

    const Shell& m_owner;
    std::vector<int> m_blockedMemberIDs;
};

} // namespace brisq
