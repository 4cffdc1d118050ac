#include "velmo/util/CRandom.h"

#include <cstdlib>
#include <limits>

namespace brisq {

namespace {

constexpr int64_t MODULUS = std::numeric_limits<int32_t>::max();
constexpr int64_t GOLDEN_SEED = 161803398;
constexpr size_t LAG = 31, SCATTER = 21;
constexpr int WARM_UP_ROUNDS = 4;

int32_t Subtract(int64_t a, int64_t b) {
    return static_cast<int32_t>(((a - b) % MODULUS + MODULUS) % MODULUS);
}

} // namespace

CRandom::CRandom(int32_t seed) {
    int32_t previous = Subtract(GOLDEN_SEED, std::abs(int64_t{seed})), current = 1;
    m_state.back() = previous;
    for (size_t i = 1; i < SIZE; ++i) {
        m_state[SCATTER * i % SIZE - 1] = current;
        const int32_t next = Subtract(previous, current);
        previous = current;
        current = next;
    }
    for (size_t i = 0; i < WARM_UP_ROUNDS * SIZE; ++i)
        nextInt();
}

int32_t CRandom::nextInt() {
    const int32_t value = m_state[m_next] = Subtract(m_state[m_next], m_state[(m_next + LAG) % SIZE]);
    m_next = (m_next + 1) % SIZE;
    return value;
}

} // namespace brisq
