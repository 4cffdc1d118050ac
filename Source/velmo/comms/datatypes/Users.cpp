#include "velmo/comms/datatypes/Users.h"

#include "Constants.h"
#include "Main.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/UserMessages.h"
#include "velmo/display/cueChanger/CueCatalogue.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/ShopView.h"
#include "velmo/general/TableView.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <span>
#include <utility>

namespace brisq {

namespace {

constexpr const char* MEMBER_TAG = "|R|";
constexpr const char* NON_MEMBER_TAG = "|T|";
constexpr int FIRST_CLOTH_BIT = 16;

/// The first user in use with this key, or null.
auto* FindInUse(auto& users, auto User::*field, const auto& key) {
    const auto found =
        std::ranges::find_if(users, [&](const User& user) { return user.InUse() && user.*field == key; });
    return found == users.end() ? nullptr : &*found;
}

auto* AtSlot(auto& users, int slot) {
    return slot >= 0 && slot < Users::MAX_USERS ? &users[slot] : nullptr;
}

template <class T>
T Get(const User* user, T User::*field, T otherwise = {}) {
    return user ? user->*field : otherwise;
}

std::optional<std::string> GetText(const User* user, std::string User::*field) {
    return user ? std::optional(user->*field) : std::nullopt;
}

template <class T>
void Set(User* user, T User::*field, T value) {
    if (user)
        user->*field = value;
}

int SlotOf(const User* user, const Users& registry) {
    return user ? static_cast<int>(user - registry.users.data()) : -1;
}

int Bit(int number) {
    return static_cast<int>(1U << (number & 31));
}

void SetBit(int& mask, int number, bool on) {
    mask = on ? mask | Bit(number) : mask & ~Bit(number);
}

// The item's bit of the inventory; none for a number outside the catalogue.

int CueBit(int cue) {
    return cue >= 0 && cue < MAX_CUES ? Bit(cue) : 0;
}

int ClothBit(int cloth) {
    return cloth >= 0 && cloth < shop_view::ClothCount() ? Bit(FIRST_CLOTH_BIT + cloth) : 0;
}

bool Purchase(User* user, int itemBit, int price) {
    if (!user || itemBit == 0 || (user->inventory & itemBit) != 0)
        return false;
    user->inventory |= itemBit;
    user->vcash = SaturatingSub(user->vcash, price);
    return true;
}

bool AtPlayersTable(const User& user) {
    return !common::InLobby() && user.tableIdx == common::MyTableIdx();
}

} // namespace

User* Users::Find(Uid uid) {
    return FindInUse(users, &User::uid, uid);
}

const User* Users::Find(Uid uid) const {
    return FindInUse(users, &User::uid, uid);
}

const User* Users::FindEver(Uid uid) const {
    if (const User* user = Find(uid))
        return user;
    const auto found = std::ranges::find_if(users, [&](const User& user) { return user.uid == uid; });
    return found == users.end() ? nullptr : &*found;
}

User* Users::FindEver(Uid uid) {
    return AtSlot(users, SlotOf(std::as_const(*this).FindEver(uid), *this));
}

int Users::AddUser(const User& user) {
    if (Constants::get_enableConsole())
        ChatLine("Add User: " + user.name, "886611");
    const auto slot = std::ranges::find(users, User::FREE, &User::socketIdx);
    if (slot == users.end())
        return -1;
    *slot = user;
    slot->ratingOld = user.rating;
    slot->highestRating = std::max(user.highestRating, user.rating);
    slot->bMember = user.expirationts > m_owner.serverTimeStamp;
    slot->playerType = slot->bMember ? MEMBER_TAG : NON_MEMBER_TAG;
    return SlotOf(&*slot, *this);
}

void Users::RemoveUser(int socketIdx) {
    for (User& user : users) {
        if (user.socketIdx == socketIdx)
            user.socketIdx = User::FREE;
    }
}

void Users::RemoveAllUsers() {
    Me().socketIdx = User::FREE;
    RemoveAllOtherUsers();
}

void Users::RemoveAllOtherUsers() {
    for (User& user : std::span(users).subspan(1))
        user.socketIdx = User::FREE;
}

std::string Users::GetUserFromUID(Uid uid) const {
    return uid == "server" ? "SERVER" : Get(Find(uid), &User::name);
}

int Users::GetUserIdxFromUID(Uid uid) const {
    return SlotOf(Find(uid), *this);
}

int Users::TableIdx(Uid uid) const {
    return Get(Find(uid), &User::tableIdx, -1);
}

int Users::GetMemberIDFromUID(Uid uid) const {
    return Get(Find(uid), &User::member_id, -1);
}

int Users::GetRatingFromUID(Uid uid) const {
    return Get(Find(uid), &User::rating);
}

int Users::GetVCashFromUID(Uid uid) const {
    const User* user = Find(uid);
    return user ? std::max(user->vcash, 0) : -1;
}

std::string Users::GetPlayerType(Uid uid) const {
    return GetText(Find(uid), &User::playerType).value_or(NON_MEMBER_TAG);
}

int Users::GetSearchGameStatusFromUID(Uid uid) const {
    return Get(Find(uid), &User::searchGameStatus);
}

int Users::LoginType(Uid uid) const {
    return Get(Find(uid), &User::loginType);
}

bool Users::Member(Uid uid) const {
    return Get(Find(uid), &User::bMember);
}

bool Users::Boost(Uid uid) const {
    const User* user = Find(uid);
    return user && user->boostexpirationts > m_owner.serverTimeStamp;
}

int Users::GetCueDataLevel(Uid uid, int cue) const {
    constexpr int CUES_PER_WORD = 5, BITS_PER_CUE = 6;
    const User* user = Find(uid);
    if (!user || CueBit(cue) == 0)
        return 0;
    const int word = user->cuedatalevels[cue / CUES_PER_WORD];
    return (word >> (BITS_PER_CUE * (cue % CUES_PER_WORD))) & (Bit(BITS_PER_CUE) - 1);
}

int Users::AvatarData(Uid uid) const {
    return Get(FindEver(uid), &User::avatarData, 1);
}

int Users::GetShopitems(Uid uid) const {
    return Get(FindEver(uid), &User::shopitems);
}

int Users::GetIdx(std::string_view name) const {
    return SlotOf(FindInUse(users, &User::name, name), *this);
}

std::optional<std::string> Users::GetUID(std::string_view name) const {
    return GetText(FindInUse(users, &User::name, name), &User::uid);
}

std::optional<std::string> Users::GetUser(int socketIdx) const {
    return GetText(FindInUse(users, &User::socketIdx, socketIdx), &User::name);
}

std::optional<std::string> Users::GetUIDFromSocketIdx(int socketIdx) const {
    return GetText(FindInUse(users, &User::socketIdx, socketIdx), &User::uid);
}

int Users::GetUserIdxFromMemberID(int id) const {
    return SlotOf(FindInUse(users, &User::member_id, id), *this);
}

std::string Users::getNameFromMemberID(int id) const {
    return getName(GetUserIdxFromMemberID(id));
}

std::string Users::getName(int slot) const {
    return Get(AtSlot(users, slot), &User::name);
}

int Users::GetTotalUsersAtTable(int tableIdx) const {
    return static_cast<int>(
        std::ranges::count_if(users, [&](const User& user) { return user.InUse() && user.tableIdx == tableIdx; }));
}

bool Users::GuestByIdx(int slot) const {
    const User* user = AtSlot(users, slot);
    return !user || !user->InUse() || user->loginType == LOGIN_GUEST;
}

bool Users::HasAccess(int slot, int level) const {
    const User* user = AtSlot(users, slot);
    return user && user->level >= level;
}

bool Users::NewFeature(int bit) const {
    return (Me().newfeatures & Bit(bit)) != 0;
}

void Users::UpdateFeature(int bit, bool on) {
    SetBit(Me().newfeatures, bit, on);
}

bool Users::MyselfInGame() const {
    return !InLobby() && Me().seatIdx != -1 && Main::tableCtrl->GameStarted(Me().tableIdx);
}

bool Users::MyselfInPractice() const {
    return !InLobby() && Me().seatIdx != -1 && Main::tableCtrl->GetPractice();
}

void Users::UpdateTable(Uid uid, int tableIdx) {
    Set(Find(uid), &User::tableIdx, tableIdx);
}

void Users::UpdateSeat(Uid uid, int seatIdx) {
    Set(Find(uid), &User::seatIdx, seatIdx);
}

void Users::UpdateAvatar(Uid uid, int avatarData) {
    Set(FindEver(uid), &User::avatarData, avatarData);
}

void Users::SetPlayerType(Uid uid, const std::string& playerType, bool bMember) {
    for (User& user : users) {
        if (user.InUse() && user.uid == uid) {
            user.playerType = playerType;
            user.bMember = bMember;
        }
    }
}

void Users::AddVCash(Uid uid, int amount) {
    for (User& user : users) {
        if (user.InUse() && user.uid == uid)
            user.vcashOld = std::exchange(user.vcash, SaturatingAdd(user.vcash, amount));
    }
}

void Users::UpdateUserRating(int socketIdx, int rating) {
    Set(FindInUse(users, &User::socketIdx, socketIdx), &User::rating, rating);
}

void Users::UpdateShopItems(int socketIdx, int shopitems) {
    Set(FindInUse(users, &User::socketIdx, socketIdx), &User::shopitems, shopitems);
}

void Users::UpdateTimeStamp(int socketIdx, double timeStamp) {
    Set(FindInUse(users, &User::socketIdx, socketIdx), &User::expirationts, timeStamp);
}

void Users::UpdateBoostTimeStamp(int socketIdx, double timeStamp) {
    Set(FindInUse(users, &User::socketIdx, socketIdx), &User::boostexpirationts, timeStamp);
}

void Users::UpdateUserStatsBrisqSnooker(const wire::UserDetails& details) {
    User* user = FindInUse(users, &User::socketIdx, details.socketIdx);
    if (!user)
        return;
    user->highestBreak = details.highestBreak;
    user->_50s = details._50s;
    user->_60s = details._60s;
    user->_70s = details._70s;
    user->_80s = details._80s;
    user->_90s = details._90s;
    user->_100s = details._100s;
    user->_147s = details._147s;
    user->biopos = details.bio_pos;
    user->biobreak = details.bio_break;
    user->bioshottime = details.bio_shottime;
    user->biosafety = details.bio_safety;
}

bool Users::PurchasedCue(int slot, int cue) const {
    return (Get(AtSlot(users, slot), &User::inventory) & CueBit(cue)) != 0;
}

bool Users::PurchasedCloth(int slot, int cloth) const {
    const User* user = AtSlot(users, slot);
    return user && (cloth == 0 || (user->inventory & ClothBit(cloth)) != 0);
}

bool Users::PurchaseCue(int slot, int cue, int price) {
    return Purchase(AtSlot(users, slot), CueBit(cue), price);
}

bool Users::PurchaseCloth(int slot, int cloth, int price) {
    return Purchase(AtSlot(users, slot), ClothBit(cloth), price);
}

bool Users::ChangeCue(int slot, int cue) {
    if (!PurchasedCue(slot, cue))
        return false;
    users[slot].cueIdx = cue;
    if (AtPlayersTable(users[slot]))
        table_view::PlayersCueChanged();
    return true;
}

bool Users::ChangeCloth(int slot, int cloth) {
    if (!PurchasedCloth(slot, cloth))
        return false;
    User& user = users[slot];
    user.clothIdx = cloth;
    if (AtPlayersTable(user) && Main::tableCtrl->CheckHost(user.tableIdx, user.uid))
        common::SetClothType(cloth);
    return true;
}

void Users::AddBlocked(int id) {
    constexpr int MAX_BLOCKED = 4096;
    if (GetTotalBlocked() < MAX_BLOCKED && !IsBlocked(id))
        m_blockedMemberIDs.push_back(id);
}

void Users::RemovedBlocked(int id) {
    std::erase(m_blockedMemberIDs, id);
}

void Users::ToggleBlocked(int id) {
    if (std::erase(m_blockedMemberIDs, id) == 0)
        m_blockedMemberIDs.push_back(id);
}

bool Users::IsBlocked(int id) const {
    return std::ranges::find(m_blockedMemberIDs, id) != m_blockedMemberIDs.end();
}

int Users::getTutorial(int slot) const {
    return Get(AtSlot(users, slot), &User::tutorial);
}

void Users::setTutorial(int slot, int bit, bool on) {
    if (User* user = AtSlot(users, slot))
        SetBit(user->tutorial, bit, on);
}

bool Users::getFirstTimeUser(int slot) const {
    return Get(AtSlot(users, slot), &User::bFirstTimeUser);
}

void Users::setFirstTimeUser(int slot, bool firstTime) {
    Set(AtSlot(users, slot), &User::bFirstTimeUser, firstTime);
}

} // namespace brisq
