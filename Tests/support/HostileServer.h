#pragma once

#include "support/Dice.h"
#include "velmo/comms/wire/Codec.h"

#include <vector>

namespace brisq::test {

/// Makes up well-formed server messages for the running client. Each starts as one that fits the client's present
/// state, so that it gets past the checks at the door, and then has some of its fields spoilt.
class HostileServer {
public:
    explicit HostileServer(Dice& dice) : m_dice(dice) {}

    /// The identifiers of all that a server can send.
    static std::vector<int> Kinds();

    /// A message of this kind with none, some or all of its fields spoilt.
    wire::Bytes Spoilt(int kind);
    /// A message of this kind in which some fields have values never sent before.
    wire::Bytes Novel(int kind);
    /// The messages that seat the player and an opponent at a table and start their match, a few of them spoilt.
    std::vector<wire::Bytes> Match();

    /// Lets the player in as a member with every right.
    static wire::Bytes SoundLogIn();

private:
    Dice& m_dice;
};

/// Empty, huge, invalid, laden with markup, links or format codes, or a word that means something to the protocol.
std::string HostileText(Dice& dice);

} // namespace brisq::test
