#pragma once

#include "platform/Socket.h"
#include "velmo/comms/wire/Framing.h"

#include <deque>
#include <string>
#include <string_view>

namespace brisq {

/// The one connection to the game server: it queues requests, cuts what arrives into messages for the Shell, and
/// logs in whenever it has connected.
class MySocket {
public:
    /// A test connection puts load on a server: it logs in as a guest and drops all that it receives.
    explicit MySocket(bool testConnection = false);

    /// Ends the present connection, if any. Both queues carry over.
    void Connect(const std::string& host, int port);
    void Close();

    /// Dropped while there is no connection. Without `sendNow`, or from inside a message handler, the body waits for
    /// a later Process. Received messages may be handled before this returns.
    void ShellSendToQueue(wire::Bytes body, bool sendNow = true);
    /// Once a frame: sends one queued body or, when there is none, makes the pending reconnect.
    void Process();
    /// Has CConnectCtrl::ReConnectToServer called once everything queued has left.
    void SetReconnect() { m_reconnecting = true; }
    /// Hands the received messages to the Shell in order. They are held back while the player joins a table.
    void TakeOffReceive();

    enum Queue { SEND_QUEUE, RECEIVE_QUEUE };
    /// Drops the oldest body; false when there is none.
    bool DeleteFromQueue(Queue which);
    /// Drops the received messages that have not been handed out.
    void ClearAll() { m_receiveQueue.clear(); }

    // These overtake the send queue, and give false while there is no connection.
    bool SocketSend(wire::ByteView body);
    /// For diagnosing a server: the body after its length alone, with no checksum.
    bool sendBytesDebug(wire::ByteView body);
    /// For diagnosing a server: the bare text, with no frame and no ending.
    bool writeln(std::string_view text);

private:
    void OnConnect();
    void OnData(wire::ByteView bytes);
    bool SendFromQueue();
    bool Write(wire::ByteView bytes);

    Socket m_socket;
    wire::FrameParser m_parser;
    std::deque<wire::Bytes> m_sendQueue, m_receiveQueue;
    bool m_dispatching = false; ///< A message handler is running.
    bool m_reconnecting = false;
};

} // namespace brisq
