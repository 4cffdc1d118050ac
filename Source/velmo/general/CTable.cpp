#include "velmo/general/CTable.h"

namespace brisq {

std::optional<std::string> CTable::SeatUid(int seatIdx) const {
    if (seatIdx == 0)
        return seat1P_uid;
    return seatIdx == 1 ? seat2P_uid : std::nullopt;
}

bool CTable::UpdateSit(const std::optional<std::string>& uid, int seatIdx) {
    if ((seatIdx != 0 && seatIdx != 1) || SeatUid(seatIdx))
        return false;
    (seatIdx == 0 ? seat1P_uid : seat2P_uid) = uid;
    return true;
}

bool CTable::UpdateStand(const std::optional<std::string>& uid) {
    if (!SeatedP1(uid) && !SeatedP2(uid))
        return false;
    Exit(uid);
    return true;
}

void CTable::Exit(const std::optional<std::string>& uid) {
    (SeatedP1(uid) ? seat1P_uid : seat2P_uid).reset();
}

void CTable::ResetGame() {
    bTurn1P = bTurn1PStart;
    bSimEnd = true;
    SimEndIdx = 0;
}

void CTable::ResetMatch() {
    ResetGame();
    bPressedStart = {};
    bGameStarted = false;
    P1StartName.reset();
    P2StartName.reset();
    racksP1 = racksP2 = 0;
}

void CTable::Clear() {
    ResetMatch();
    practice = challenge = 0;
    tableSecurity = PUBLIC;
}

int CTable::ShotTime() const {
    constexpr int LONGEST = 999; // The clock has room for three digits.
    return shotClock > 0 && shotClock <= LONGEST ? shotClock : DEFAULT_SHOT_TIME;
}

void CTable::ResetAll() {
    *this = CTable(gameTypeDefault);
}

} // namespace brisq
