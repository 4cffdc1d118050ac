#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace brisq::test {

/// The network between one client and a loopback server, under a test's control. Bytes keep their order.
class Proxy {
public:
    explicit Proxy(int serverPort);
    ~Proxy();

    /// Where the client connects.
    int Port() const;
    /// Takes in what has been sent, and delivers what is due at the test's time.
    void Poll(std::chrono::steady_clock::time_point now);
    /// From now on cuts the stream at random and delays the pieces: mostly by less than 0.3 s, at times by up to 4 s.
    void Roughen(uint32_t seed);

    /// While set, nothing is delivered in that direction.
    bool holdRequests = false, holdAnswers = false;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace brisq::test
