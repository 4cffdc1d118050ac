#pragma once

#include "support/Chat.h"
#include "support/Client.h"
#include "support/Peer.h"
#include "velmo/comms/Shell.h"

#include <gmock/gmock.h>

namespace brisq::test {

/// A client that is logged in to its own lobby.
class ShellFixture : public testing::Test {
protected:
    ShellFixture() { client.LogIn(); }

    static Shell& shell() { return *Main::clientShell; }
    static Users& users() { return shell().m_users; }

    /// Hands the client a message, and gives what that printed.
    std::vector<std::string> Hear(const auto& message) {
        return Printed([&] { client.Receive(message); });
    }

    static wire::UserDetails Bob() { return {.socketIdx = 77, .name = "Bob", .uid = "bob", .db_memberID = 700}; }

    Client client;
};

} // namespace brisq::test
