#include "support/Peer.h"

#include "support/Client.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace brisq::test {

struct Peer::Connection {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
};

Peer::Peer(Client& client, std::string uid)
    : uid(std::move(uid)), m_client(client), m_connection(std::make_unique<Connection>()) {
    m_connection->socket.connect({asio::ip::address_v4::loopback(), static_cast<uint16_t>(client.Server().Port())});
    m_connection->socket.set_option(asio::ip::tcp::no_delay(true));
}

Peer::~Peer() = default;

void Peer::SendBytes(wire::ByteView bytes) {
    asio::write(m_connection->socket, asio::buffer(bytes.data(), bytes.size()));
    m_client.Settle();
}

void Peer::Disconnect() {
    m_connection->socket.close();
    m_client.Settle();
}

void Peer::Read() {
    m_client.Settle();
    asio::error_code closed;
    while (const size_t size = m_connection->socket.available(closed)) {
        wire::Bytes bytes(size);
        bytes.resize(m_connection->socket.read_some(asio::buffer(bytes)));
        for (wire::Bytes& body : m_parser.Feed(bytes).bodies)
            m_received.push_back(std::move(body));
    }
}

} // namespace brisq::test
