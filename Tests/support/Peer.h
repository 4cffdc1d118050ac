#pragma once

#include "velmo/comms/wire/Framing.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/comms/wire/ServerMessages.h"

#include <memory>
#include <string>
#include <vector>

namespace brisq::test {

class Client;

/// Another user of a test's lobby: a bare connection that sends what it is told and keeps what it gets.
class Peer {
public:
    Peer(Client& client, std::string uid);
    ~Peer();

    const std::string uid;

    /// Returns once the lobby and the client have acted on it.
    void Send(const auto& request) { SendBytes(wire::Frame(wire::Encode(request))); }
    void SendBytes(wire::ByteView bytes);
    void Join(int tableIdx, int seat) { Send(wire::JoinRequest{uid, tableIdx, seat}); }
    void Say(const std::string& text, int room = 0) { Send(wire::RoomLineRequest{room, text, "ffffff"}); }
    void Disconnect();

    /// All the messages of one kind so far.
    template <class Message>
    std::vector<Message> Received() {
        Read();
        std::vector<Message> messages;
        for (const wire::Bytes& body : m_received)
            if (auto message = wire::Decode<Message>(body))
                messages.push_back(std::move(*message));
        return messages;
    }

private:
    struct Connection;

    void Read();

    Client& m_client;
    std::unique_ptr<Connection> m_connection;
    wire::FrameParser m_parser;
    std::vector<wire::Bytes> m_received;
};

} // namespace brisq::test
