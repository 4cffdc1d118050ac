#include "velmo/physics/PoolRacks.h"

#include "velmo/physics/RackBuilder.h"

#include <algorithm>

namespace brisq::physics {

namespace {

constexpr int UNSET = -1;
constexpr size_t APEX = 0, MIDDLE = 4;
constexpr int EIGHT_BALL = 8;

Pack EmptyPack() {
    Pack pack;
    pack.fill(UNSET);
    return pack;
}

/// Counts the draws of one shuffle. Once it has made `limit` of them, the places still empty stay UNSET.
class Draws {
public:
    Draws(CRandom& random, int limit) : m_random(random), m_left(limit) {}

    /// Draws until `candidate` gives a number that the pack lacks; UNSET throws a draw away.
    void FillPlace(Pack& pack, size_t place, const auto& candidate) {
        while (pack[place] == UNSET && m_left > 0) {
            --m_left;
            const int number = candidate(m_random.nextInt());
            if (std::ranges::find(pack, number) == pack.end())
                pack[place] = number;
        }
    }

private:
    CRandom& m_random;
    int m_left;
};

constexpr int SHORT_LIMIT = 9'999'999, LONG_LIMIT = 100'000'000;

/// The lowest ball at the apex, the highest in the middle, and the others drawn from 1 to `drawRange`.
Pack RotationPack(CRandom& random, int balls, int drawRange, int limit) {
    Pack pack = EmptyPack();
    pack[APEX] = 1;
    pack[MIDDLE] = balls;
    Draws draws(random, limit);
    for (size_t place = 0; place < static_cast<size_t>(balls); ++place)
        draws.FillPlace(pack, place, [drawRange](int draw) { return draw % drawRange + 1; });
    return pack;
}

Position RackUpPool(const Pack& pack, int startIndex, const std::vector<CVector>& places) {
    RackBuilder rack(startIndex, {0.75 * TABLE_WIDTH, 0.53 * TABLE_HEIGHT});
    for (size_t place = 0; place < places.size(); ++place) {
        const double offset = rack.GetRandFromLut();
        // A pack that was never shuffled holds only zeros, which move the cue ball from place to place.
        if (const int number = pack[place]; number >= 0 && number < MAX_BALLS)
            rack.Place(static_cast<size_t>(number), number, places[place], offset);
    }
    return rack.position;
}

} // namespace

Pack RandomizePack8Ball(CRandom& random, bool stripeAtApex) {
    constexpr bool LIKE_APEX[] = {true,  false, true, true,  false, false, false, true,
                                  false, true,  true, false, true,  false, false};
    Pack pack = EmptyPack();
    Draws draws(random, SHORT_LIMIT);
    for (size_t place = 0; place < pack.size(); ++place) {
        const int lowest = LIKE_APEX[place] == stripeAtApex ? EIGHT_BALL + 1 : 1;
        draws.FillPlace(pack, place, [&](int draw) {
            const int k = draw % 8;
            return k == 7 ? UNSET : place == MIDDLE ? EIGHT_BALL : lowest + k;
        });
    }
    return pack;
}

Pack RandomizePack9Ball(CRandom& random) {
    return RotationPack(random, 9, 8, SHORT_LIMIT);
}

Pack RandomizePack6Ball(CRandom& random) {
    return RotationPack(random, 6, 6, LONG_LIMIT);
}

Pack RandomizePack15Ball(CRandom& random) {
    return RotationPack(random, 15, 15, LONG_LIMIT);
}

std::optional<Pack> RandomizePack(CRandom& random, bool stripeAtApex, int kind) {
    switch (kind) {
    case 0:
        return RandomizePack8Ball(random, stripeAtApex);
    case 1:
        return RandomizePack9Ball(random);
    case 2:
        return RandomizePack6Ball(random);
    case 3:
        return RandomizePack15Ball(random);
    default:
        return std::nullopt;
    }
}

Position RackUp6Ball(const Pack& pack, int startIndex) {
    return RackUpPool(pack, startIndex, PackPlaces({1, 2, 3}, 1.8));
}

Position RackUp8Ball(const Pack& pack, int startIndex) {
    return RackUpPool(pack, startIndex, PackPlaces({1, 2, 3, 4, 5}, 1.75));
}

Position RackUp9Ball(const Pack& pack, int startIndex) {
    return RackUpPool(pack, startIndex, PackPlaces({1, 2, 3, 2, 1}, 1.8));
}

} // namespace brisq::physics
