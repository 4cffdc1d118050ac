#include "support/Proxy.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace brisq::test {

using asio::ip::tcp;
using Time = std::chrono::steady_clock::time_point;

struct Proxy::Impl {
    struct Piece {
        Time due;
        std::vector<uint8_t> bytes;
    };

    struct End {
        tcp::socket socket;
        std::deque<Piece> sent; ///< By this end, and still on the way.
        bool hungUp = false;
    };

    int Below(int limit) { return int((*random)() % limit); }

    void Accept() {
        asio::error_code nobody;
        acceptor.accept(client.socket, nobody);
        if (nobody)
            return;
        server.socket.connect({asio::ip::address_v4::loopback(), static_cast<uint16_t>(serverPort)});
        for (End* end : {&client, &server}) {
            end->socket.set_option(tcp::no_delay(true));
            end->socket.non_blocking(true);
        }
        connected = true;
    }

    void Collect(End& from, Time now) {
        while (!from.hungUp) {
            Piece piece{now, std::vector<uint8_t>(random ? 1 + Below(Below(4) == 0 ? 12 : 600) : 8192)};
            asio::error_code error;
            piece.bytes.resize(from.socket.read_some(asio::buffer(piece.bytes), error));
            if (error == asio::error::would_block)
                return;
            from.hungUp = bool(error);
            if (random)
                piece.due += std::chrono::milliseconds(Below(Below(100) == 0 ? 4000 : 300));
            from.sent.push_back(std::move(piece));
        }
    }

    static void Deliver(End& from, End& to, Time now) {
        asio::error_code error;
        while (!from.sent.empty() && from.sent.front().due <= now) {
            auto& bytes = from.sent.front().bytes;
            bytes.erase(bytes.begin(), bytes.begin() + ptrdiff_t(asio::write(to.socket, asio::buffer(bytes), error)));
            if (error == asio::error::would_block)
                return;
            from.sent.pop_front();
        }
        if (from.hungUp && from.sent.empty())
            to.socket.shutdown(tcp::socket::shutdown_send, error);
    }

    int serverPort = 0;
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    End client{tcp::socket(io)}, server{tcp::socket(io)};
    bool connected = false;
    std::optional<std::mt19937> random;
};

Proxy::Proxy(int serverPort) : m_impl(std::make_unique<Impl>()) {
    m_impl->serverPort = serverPort;
    m_impl->acceptor.non_blocking(true);
}

Proxy::~Proxy() = default;

int Proxy::Port() const {
    return m_impl->acceptor.local_endpoint().port();
}

void Proxy::Poll(Time now) {
    Impl& net = *m_impl;
    if (!net.connected)
        return net.Accept();
    net.Collect(net.client, now);
    net.Collect(net.server, now);
    if (!holdRequests)
        Impl::Deliver(net.client, net.server, now);
    if (!holdAnswers)
        Impl::Deliver(net.server, net.client, now);
}

void Proxy::Roughen(uint32_t seed) {
    m_impl->random.emplace(seed);
}

} // namespace brisq::test
