#include "velmo/comms/Shell.h"

#include "Main.h"
#include "platform/Timer.h"
#include "velmo/comms/wire/ServerMessages.h"
#include "velmo/general/Game.h"

#include <type_traits>

namespace brisq {

namespace {

/// The game controller's messages are the only ones whose code word and length are checked.
bool FitForGameCtrl(const wire::Head& head, wire::ByteView body) {
    constexpr size_t MAX_SIZE = 8192;
    switch (head.id) {
    case wire::TableJoin::ID:
    case wire::TableExit::ID:
    case wire::StartPressed::ID:
    case wire::GameOver::ID:
    case wire::BallState::ID:
    case wire::CueBallPlaced::ID:
    case wire::PlayerTurn::ID:
        return head.code == wire::mSG_CODE && body.size() <= MAX_SIZE;
    default:
        return true;
    }
}

/// One body may hold several ball states back to back.
void QueueBallStates(wire::ByteView body) {
    wire::Reader reader(body);
    std::optional<wire::BallState> state;
    for (reader.Trailing(state); state && reader.Ok(); reader.Trailing(state))
        game::ReceiveQueue(*state);
}

} // namespace

Shell::Shell() : m_friendsTimer(std::make_unique<Timer>(1000, [this] { OnTimer1Second(); })) {}

Shell::~Shell() = default;

void Shell::Receive(std::span<const uint8_t> body) {
    auto head = wire::ReadHead(body);
    if (!head || (!bLoggedIn && head->id != wire::LoginResult::ID && head->id != wire::AccessToken::ID))
        return;

    const bool bounced = head->id == wire::Bounce::ID;
    while (head && head->id == wire::Bounce::ID) {
        body = body.subspan(wire::Head::SIZE);
        head = wire::ReadHead(body);
    }
    if (!head || !FitForGameCtrl(*head, body))
        return;
    if (head->id == wire::BallState::ID)
        return QueueBallStates(body);

    wire::ServerMessages::Dispatch(body, [this, bounced]<class Message>(const Message& message) {
        if constexpr (requires { game::ReceiveQueue(message); }) {
            game::ReceiveQueue(message);
        } else {
            game::DrainQueue();
            if constexpr (std::is_same_v<Message, wire::StrikeEcho>)
                On(message, bounced);
            else
                On(message);
        }
    });
}

} // namespace brisq
