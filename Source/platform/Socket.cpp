#include "platform/Socket.h"

#include "platform/backend/Immortal.h"
#include "platform/backend/Loopback.h"
#include "platform/backend/Services.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <array>
#include <vector>

namespace brisq {
namespace {

using asio::ip::tcp;

/// A peer that leaves this much unread is given up.
constexpr size_t MAX_UNSENT_BYTES = 16 << 20;

asio::io_context& Network() {
    static backend::Immortal<asio::io_context> context;
    return context.value;
}

/// Takes a copy, since the callback may replace itself or destroy its socket.
void Notify(auto callback, const auto&... arguments) {
    if (callback)
        callback(arguments...);
}

} // namespace

/// One attempt to connect and what follows from it. Its pending operations keep it alive.
struct Socket::Connection : std::enable_shared_from_this<Connection> {
    Socket* owner = nullptr; ///< Null once closed.
    tcp::resolver resolver{Network()};
    tcp::socket socket{Network()};
    bool connected = false;
    std::array<uint8_t, 16384> received;
    std::vector<uint8_t> unsent;

    void Resolve(const std::string& host, int port) {
        if (port < 1 || port > UINT16_MAX || host.empty())
            return asio::post(Network(), [self = shared_from_this()] { self->End(&Socket::onError); });
        std::error_code notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric)
            return Dial(std::array{tcp::endpoint(address, static_cast<uint16_t>(port))});
        if (const auto local = backend::LocalhostEndpoints(host, static_cast<uint16_t>(port)); !local.empty())
            return Dial(local);
        resolver.async_resolve(
            host, std::to_string(port),
            [self = shared_from_this()](std::error_code error, const tcp::resolver::results_type& found) {
                if (error || !self->owner)
                    return self->End(&Socket::onError);
                self->Dial(found);
            });
    }

    template <class Endpoints>
    void Dial(const Endpoints& endpoints) {
        asio::async_connect(socket, endpoints,
                            [self = shared_from_this()](std::error_code error, const tcp::endpoint&) {
                                if (error || !self->owner)
                                    return self->End(&Socket::onError);
                                self->connected = true;
                                self->socket.set_option(tcp::no_delay(true), error);
                                self->socket.non_blocking(true, error);
                                self->Read();
                                Notify(self->owner->onConnect);
                            });
    }

    void Read() {
        socket.async_read_some(asio::buffer(received), [self = shared_from_this()](std::error_code error, size_t size) {
            if (error || !self->owner)
                return self->End(&Socket::onClose);
            Notify(self->owner->onData, std::span<const uint8_t>(self->received.data(), size));
            if (self->owner)
                self->Read();
        });
    }

    void Flush() {
        std::error_code error;
        const size_t sent = socket.write_some(asio::buffer(unsent), error);
        // A broken connection is reported by the reader, after whatever the peer still sent.
        if (error && error != asio::error::would_block)
            return unsent.clear();
        unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(sent));
        if (!unsent.empty())
            socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](std::error_code) { self->Flush(); });
    }

    void End(std::function<void()> Socket::*report) {
        if (Socket* last = owner) {
            last->Close();
            Notify(last->*report);
        }
    }
};

Socket::Socket() = default;

Socket::~Socket() {
    Close();
}

void Socket::Connect(const std::string& host, int port) {
    Close();
    m_connection = std::make_shared<Connection>();
    m_connection->owner = this;
    m_connection->Resolve(host, port);
}

void Socket::Close() {
    if (!m_connection)
        return;
    std::error_code ignored;
    m_connection->owner = nullptr;
    m_connection->resolver.cancel();
    m_connection->socket.close(ignored);
    m_connection.reset();
}

bool Socket::Connected() const {
    return m_connection && m_connection->connected;
}

void Socket::Write(std::span<const uint8_t> bytes) {
    if (!Connected())
        return;
    auto& unsent = m_connection->unsent;
    if (unsent.size() + bytes.size() > MAX_UNSENT_BYTES) {
        std::error_code ignored;
        m_connection->socket.close(ignored); // The reader reports it.
        return;
    }
    const bool waiting = !unsent.empty();
    unsent.insert(unsent.end(), bytes.begin(), bytes.end());
    if (!waiting)
        m_connection->Flush();
}

void backend::PollSockets() {
    // Bounded, so that a peer which never stops sending cannot stop the frames.
    constexpr int MAX_EVENTS_PER_FRAME = 64;
    Network().restart();
    for (int i = 0; i < MAX_EVENTS_PER_FRAME; ++i)
        if (Network().poll_one() == 0)
            break;
}

} // namespace brisq
