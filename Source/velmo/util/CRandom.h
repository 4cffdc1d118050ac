#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace brisq {

/// Knuth's subtractive generator: one seed gives one sequence on every client.
class CRandom {
public:
    explicit CRandom(int32_t seed);

    /// Never negative.
    int32_t nextInt();

private:
    static constexpr size_t SIZE = 55;

    std::array<int32_t, SIZE> m_state{};
    size_t m_next = 0;
};

} // namespace brisq
