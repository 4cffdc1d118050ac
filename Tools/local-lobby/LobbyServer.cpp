#include "local-lobby/LobbyServer.h"

#include "local-lobby/Lobby.h"
#include "velmo/comms/wire/Framing.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/signal_set.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

namespace brisq::lobby {

namespace {

using asio::ip::tcp;

constexpr const char* CLIENT_VERSION = "1.9.05";
constexpr size_t MAX_BACKLOG = 4 << 20, MAX_HTTP_REQUEST = 8192;

/// One client's connection. Its pending reads and writes keep it alive.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Lobby& lobby) : m_socket(std::move(socket)), m_lobby(lobby) {}

    void Start() {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        m_connection = m_lobby.Connect({[this](const wire::Bytes& body) { Send(body); }, [this] { Close(); }});
        Read();
    }

private:
    void Read() {
        m_socket.async_read_some(asio::buffer(m_buffer), [this, self = shared_from_this()](auto error, size_t size) {
            if (error)
                return m_lobby.Disconnect(m_connection);
            const auto [bodies, damaged] = m_parser.Feed({m_buffer.data(), size});
            for (const wire::Bytes& body : bodies)
                m_lobby.Receive(m_connection, body);
            if (damaged)
                return m_lobby.Disconnect(m_connection);
            Read();
        });
    }

    void Send(const wire::Bytes& body) {
        if (m_waiting.size() > MAX_BACKLOG)
            return Close(); // The client has stopped reading.
        const wire::Bytes frame = wire::Frame(body);
        m_waiting.insert(m_waiting.end(), frame.begin(), frame.end());
        Write();
    }

    void Write() {
        if (!m_writing.empty() || m_waiting.empty())
            return;
        m_writing.swap(m_waiting);
        asio::async_write(m_socket, asio::buffer(m_writing), [this, self = shared_from_this()](auto error, size_t) {
            m_writing.clear();
            if (error)
                Close();
            else
                Write();
        });
    }

    /// The pending read then fails, which tells the lobby.
    void Close() {
        asio::error_code ignored;
        m_socket.close(ignored);
    }

    tcp::socket m_socket;
    Lobby& m_lobby;
    int m_connection = 0;
    std::array<uint8_t, 8192> m_buffer{};
    wire::FrameParser m_parser;
    wire::Bytes m_waiting, m_writing;
};

/// Answers any HTTP request with the page.
void ServePage(tcp::socket socket, const std::string& page) {
    struct Exchange {
        tcp::socket socket;
        std::string request, response;
    };
    auto exchange = std::make_shared<Exchange>(Exchange{
        std::move(socket), "",
        fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    page.size(), page)});
    asio::async_read_until(exchange->socket, asio::dynamic_buffer(exchange->request, MAX_HTTP_REQUEST), "\r\n\r\n",
                           [exchange](auto error, size_t) {
                               if (!error)
                                   asio::async_write(exchange->socket, asio::buffer(exchange->response),
                                                     [exchange](auto, size_t) {});
                           });
}

class Listener {
public:
    Listener(asio::io_context& io, int port, std::function<void(tcp::socket)> onConnection)
        : m_acceptor(io, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}),
          m_onConnection(std::move(onConnection)) {
        Accept();
    }

    int Port() const { return m_acceptor.local_endpoint().port(); }

private:
    void Accept() {
        m_acceptor.async_accept([this](auto error, tcp::socket socket) {
            if (!error)
                m_onConnection(std::move(socket));
            Accept();
        });
    }

    tcp::acceptor m_acceptor;
    std::function<void(tcp::socket)> m_onConnection;
};

struct Room {
    Room(asio::io_context& io, int port, const char* name, const char* description, const Options& options,
         Accounts& accounts)
        : description(description), lobby(name, options, accounts), listener(io, port, [this](tcp::socket socket) {
              std::make_shared<Session>(std::move(socket), lobby)->Start();
          }) {}

    const char* description;
    Lobby lobby;
    Listener listener;
};

} // namespace

struct LobbyServer::Impl {
    explicit Impl(Options given)
        : options(std::move(given)), main(io, options.port, "Main Hall", "Matches and practice", options, accounts),
          side(io, 0, "Club Room", "A quieter room", options, accounts),
          gateway(io, options.gatewayPort, [this](tcp::socket socket) { ServePage(std::move(socket), Page()); }) {}

    /// One of the client's readers skips two lines and cuts at line feeds, the other cuts at rows; this suits both.
    std::string Page() const {
        std::string page = "<html><body>\n<table>\n<tr><td>Id</td><td>Name</td><td>Description</td><td>Address</td>"
                           "<td>Tables</td><td>Players</td><td>Locked</td><td>Version</td><td>Type</td></tr>\n";
        int id = 0;
        for (const Room* room : {&side, &main}) // Of equally busy lobbies the client takes the last.
            page += fmt::format("<tr><td>{}</td><td>{}</td><td>{}</td><td>127.0.0.1:{}</td><td>{}</td><td>{}</td>"
                                "<td>{}</td><td>{}</td><td>normal</td></tr>\n",
                                ++id, room->lobby.Name(), room->description, room->listener.Port(), Lobby::TABLES,
                                room->lobby.Players(), room->lobby.Locked(), CLIENT_VERSION);
        return page + "</table>\n</body></html>\n";
    }

    void Tick(Clock::time_point now) {
        main.lobby.Tick(now);
        side.lobby.Tick(now);
    }

    asio::io_context io;
    Options options;
    Accounts accounts;
    Room main, side;
    Listener gateway;
};

LobbyServer::LobbyServer(Options options) : m_impl(std::make_unique<Impl>(std::move(options))) {}

LobbyServer::~LobbyServer() = default;

std::string LobbyServer::Gateway() const {
    return fmt::format("http://127.0.0.1:{}", GatewayPort());
}

int LobbyServer::GatewayPort() const {
    return m_impl->gateway.Port();
}

int LobbyServer::Port() const {
    return m_impl->main.listener.Port();
}

Accounts& LobbyServer::GetAccounts() {
    return m_impl->accounts;
}

void LobbyServer::Run() {
    asio::signal_set signals(m_impl->io, SIGINT, SIGTERM);
    signals.async_wait([this](auto, int) { m_impl->io.stop(); });
    while (!m_impl->io.stopped()) {
        m_impl->io.run_for(std::chrono::milliseconds(50));
        m_impl->Tick(Clock::now());
    }
}

void LobbyServer::Poll(Clock::time_point now) {
    m_impl->Tick(now);
    m_impl->io.poll();
}

} // namespace brisq::lobby
