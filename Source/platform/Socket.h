#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace brisq {

/// A TCP connection that never blocks a frame. Its callbacks run between frames, and never after Close.
class Socket {
public:
    Socket();
    ~Socket();

    std::function<void()> onConnect;
    std::function<void(std::span<const uint8_t>)> onData;
    std::function<void()> onClose; ///< The peer closed or broke the connection.
    std::function<void()> onError; ///< The connection could not be made.

    /// Closes any earlier connection first. A port outside 1..65535 is a failed connect.
    void Connect(const std::string& host, int port);
    void Close();
    bool Connected() const;
    /// Keeps what cannot be sent at once. Dropped while not connected.
    void Write(std::span<const uint8_t> bytes);

private:
    struct Connection;
    std::shared_ptr<Connection> m_connection;
};

} // namespace brisq
