#include "support/RemoteClient.h"

#include "support/Client.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace brisq::test {

namespace {

struct LaunchOrder {
    int32_t gatewayPort = 0, width = 0, height = 0;

    void Fields(auto& io) { io(gatewayPort, width, height); }
};

// The socket keeps packets whole. None is empty, so an empty one is the end.
void Write(int socket, wire::ByteView packet) {
    send(socket, packet.data(), packet.size(), MSG_NOSIGNAL);
}

wire::Bytes Read(int socket) {
    static std::array<uint8_t, 65536> buffer;
    const ssize_t size = TEMP_FAILURE_RETRY(recv(socket, buffer.data(), buffer.size(), 0));
    return {buffer.begin(), buffer.begin() + std::max<ssize_t>(size, 0)};
}

void Answer(int socket, std::string error, const wire::Bytes& result) {
    TableView view = TableView::Take();
    wire::Writer packet;
    packet(error, view);
    packet.Rest(result);
    Write(socket, packet.bytes);
}

} // namespace

RemoteClient::RemoteClient() {
    int ends[2];
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0 || (m_process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "No process for a client");
    const bool child = m_process == 0;
    m_socket = ends[child];
    close(ends[!child]);
    if (child) {
        [this]() noexcept { Serve(); }(); // Nothing may unwind into the copy of the test.
        std::exit(testing::Test::HasFailure());
    }
}

RemoteClient::~RemoteClient() {
    shutdown(m_socket, SHUT_WR); // Later forks hold it open.
    if (Alive()) {
        int status = 0;
        waitpid(m_process, &status, 0);
        EXPECT_EQ(status, 0) << "A client did not end cleanly.";
    }
    close(m_socket);
}

void RemoteClient::Serve() const {
    LaunchOrder launch;
    const wire::Bytes first = Read(m_socket);
    if (first.empty())
        return;
    wire::Reader{first}(launch);
    Client client({.width = launch.width,
                   .height = launch.height,
                   .arguments = {fmt::format("gateway=http://127.0.0.1:{}", launch.gatewayPort)}});
    Answer(m_socket, "", {});

    for (wire::Bytes packet; !(packet = Read(m_socket)).empty();) {
        Entry entry = nullptr;
        std::memcpy(&entry, &*(packet.end() - sizeof entry), sizeof entry);
        try {
            wire::Writer result;
            entry(client, packet.data(), result);
            Answer(m_socket, "", result.bytes);
        } catch (const std::exception& error) {
            client.Capture(fmt::format("failure-{}x{}", launch.width, launch.height));
            Answer(m_socket, error.what(), {});
        }
    }
}

void RemoteClient::BeginLaunch(int gatewayPort, int width, int height) const {
    LaunchOrder launch{gatewayPort, width, height};
    wire::Writer packet;
    packet(launch);
    Write(m_socket, packet.bytes);
}

void RemoteClient::Send(Entry entry, wire::ByteView order) const {
    // The order goes first, where it arrives aligned.
    wire::Bytes packet(order.size() + sizeof entry);
    std::memcpy(packet.data(), order.data(), order.size());
    std::memcpy(packet.data() + order.size(), &entry, sizeof entry);
    Write(m_socket, packet);
}

wire::Bytes RemoteClient::Finish() {
    const wire::Bytes packet = Read(m_socket);
    if (packet.empty())
        throw std::runtime_error("A client has crashed.");
    std::string error;
    wire::Bytes result;
    wire::Reader reader(packet);
    reader(error, view);
    reader.Rest(result);
    if (!error.empty())
        throw std::runtime_error(error);
    return result;
}

void RemoteClient::Kill() {
    kill(m_process, SIGKILL);
    waitpid(std::exchange(m_process, 0), nullptr, 0);
    view = {};
}

} // namespace brisq::test
