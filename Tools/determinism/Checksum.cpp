// Prints one checksum of every bit of the final positions of a run of seeded shots.
#include "determinism/SeededShots.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

int main() {
    constexpr int SHOTS = 72; // Four on every rack.
    uint64_t checksum = 0xcbf29ce484222325;
    const auto mix = [&](uint64_t value) { checksum = std::rotl((checksum ^ value) * 0x100000001b3, 29); };

    brisq::SeededShots shots(1);
    for (int i = 0; i < SHOTS; ++i) {
        const auto strike = shots.Next();
        mix(static_cast<uint64_t>(brisq::physics::PlayShot(shots.position, strike)));
        for (const auto& ball : shots.position) {
            mix(std::bit_cast<uint64_t>(ball.m_P.x));
            mix(std::bit_cast<uint64_t>(ball.m_P.y));
            mix(static_cast<uint64_t>(ball.m_flags));
        }
    }
    std::printf("%016" PRIx64 "\n", checksum);
}
