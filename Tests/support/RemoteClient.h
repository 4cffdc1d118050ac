#pragma once

#include "support/TableView.h"
#include "velmo/comms/wire/Codec.h"

#include <cstddef>
#include <type_traits>

namespace brisq::test {

class Client;

/// A Client in a process of its own, which stands still between the test's orders. The process is a fork, so make
/// it before any thread, socket or Client. Every call throws when the client has thrown or died.
class RemoteClient {
public:
    RemoteClient();
    /// Fails the test unless the client ends cleanly, or was killed.
    ~RemoteClient();
    RemoteClient(const RemoteClient&) = delete;
    RemoteClient& operator=(const RemoteClient&) = delete;

    /// As of the last order.
    TableView view;

    /// Brings the client to its title page. Finish waits for that.
    void BeginLaunch(int gatewayPort, int width, int height) const;

    /// Calls `order(client)` over there. Its bytes are copied, so it may capture only plain values and literals.
    /// It returns nothing, or something that a message can hold.
    template <class Order>
    auto Do(const Order& order) {
        using Result = std::invoke_result_t<Order, Client&>;
        Begin(order);
        const wire::Bytes answer = Finish();
        if constexpr (!std::is_void_v<Result>) {
            Result result{};
            wire::Reader{answer}(result);
            return result;
        }
    }

    /// The two halves of Do, so that several clients can work at once.
    template <class Order>
    void Begin(const Order& order) {
        static_assert(std::is_trivially_copyable_v<Order> && alignof(Order) <= alignof(std::max_align_t));
        Send(&Obey<Order>, {reinterpret_cast<const uint8_t*>(&order), sizeof order});
    }
    wire::Bytes Finish();

    /// With no goodbye to the lobby.
    void Kill();
    bool Alive() const { return m_process != 0; }

private:
    /// A fork has its functions at the same addresses.
    using Entry = void (*)(Client& client, const void* order, wire::Writer& answer);

    template <class Order>
    static void Obey(Client& client, const void* bytes, wire::Writer& answer) {
        const Order& order = *static_cast<const Order*>(bytes);
        if constexpr (std::is_void_v<decltype(order(client))>) {
            order(client);
        } else {
            auto result = order(client);
            answer(result);
        }
    }

    void Send(Entry entry, wire::ByteView order) const;
    void Serve() const;

    int m_process = 0, m_socket = -1;
};

} // namespace brisq::test
