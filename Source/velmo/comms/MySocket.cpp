#include "velmo/comms/MySocket.h"

#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/Requests.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/session/CSession.h"

#include <utility>

namespace brisq {

MySocket::MySocket(bool testConnection) {
    if (testConnection) {
        m_socket.onConnect = [this] {
            const Profile& me = *Main::fbProfileData;
            ShellSendToQueue(wire::Encode(wire::LoginRequest{Main::VERSION, me.fbName, me.fbPass, me.fbUID, me.fbSex,
                                                             me.fbImageURL, LOGIN_GUEST}));
        };
        return;
    }
    m_socket.onConnect = [this] { OnConnect(); };
    m_socket.onData = [this](wire::ByteView bytes) { OnData(bytes); };
    m_socket.onClose = m_socket.onError = &CConnectCtrl::OnConnectionLost;
}

void MySocket::Connect(const std::string& host, int port) {
    m_parser.Reset();
    m_socket.Connect(host, port);
}

void MySocket::Close() {
    m_socket.Close();
}

void MySocket::OnConnect() {
    const Profile& me = *Main::fbProfileData;
    Main::clientShell->SendServerLoginDetails(me.fbName, me.fbPass, me.fbUID, me.fbSex, me.fbImageURL,
                                              common::SessionCtrl()->GetMyLoginType());
}

void MySocket::ShellSendToQueue(wire::Bytes body, bool sendNow) {
    if (!m_socket.Connected())
        return;
    m_sendQueue.push_back(std::move(body));
    if (sendNow)
        SendFromQueue();
    TakeOffReceive();
}

bool MySocket::SendFromQueue() {
    if (m_dispatching || m_sendQueue.empty())
        return false;
    SocketSend(m_sendQueue.front());
    return DeleteFromQueue(SEND_QUEUE);
}

bool MySocket::DeleteFromQueue(Queue which) {
    auto& queue = which == SEND_QUEUE ? m_sendQueue : m_receiveQueue;
    if (queue.empty())
        return false;
    queue.pop_front();
    return true;
}

bool MySocket::SocketSend(wire::ByteView body) {
    return Write(wire::Frame(body));
}

bool MySocket::sendBytesDebug(wire::ByteView body) {
    const auto length = static_cast<int32_t>(sizeof(int32_t) + body.size());
    wire::Writer writer;
    writer(length);
    writer.Rest({body.begin(), body.end()});
    return Write(writer.bytes);
}

bool MySocket::writeln(std::string_view text) {
    return Write(wire::Bytes(text.begin(), text.end()));
}

bool MySocket::Write(wire::ByteView bytes) {
    m_socket.Write(bytes);
    return m_socket.Connected();
}

void MySocket::Process() {
    // Requests go out one to a frame, unless the server provokes them faster than that for long.
    constexpr size_t MAX_BACKLOG = 256;
    for (size_t waiting = m_sendQueue.size(); waiting > MAX_BACKLOG; --waiting)
        SendFromQueue();
    if (!SendFromQueue() && std::exchange(m_reconnecting, false))
        common::ConnectCtrl()->ReConnectToServer();
}

void MySocket::OnData(wire::ByteView bytes) {
    auto parsed = m_parser.Feed(bytes);
    for (wire::Bytes& body : parsed.bodies)
        m_receiveQueue.push_back(std::move(body));
    TakeOffReceive();
}

void MySocket::TakeOffReceive() {
    if (std::exchange(m_dispatching, true))
        return;
    while (!m_receiveQueue.empty() && !game::JoiningTable()) {
        const wire::Bytes body = std::move(m_receiveQueue.front());
        m_receiveQueue.pop_front();
        Main::clientShell->Receive(body);
    }
    m_dispatching = false;
}

} // namespace brisq
