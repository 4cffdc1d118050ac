#pragma once

#include "velmo/physics/BallState.h"
#include "velmo/util/CRandom.h"

#include <optional>

/// The packs of the pool games, which no table of this client plays.
namespace brisq::physics {

/// The ball number on each place, row by row from the apex; -1 for a place that the game does not use.
using Pack = std::array<int, 15>;

Pack RandomizePack8Ball(CRandom& random, bool stripeAtApex);
Pack RandomizePack9Ball(CRandom& random);
Pack RandomizePack6Ball(CRandom& random);
Pack RandomizePack15Ball(CRandom& random);
/// By the pool game type: 0 8-ball, 1 9-ball, 2 6-ball, 3 15-ball.
std::optional<Pack> RandomizePack(CRandom& random, bool stripeAtApex, int kind);

/// Ball n takes slot n.
Position RackUp6Ball(const Pack& pack, int startIndex);
Position RackUp8Ball(const Pack& pack, int startIndex);
Position RackUp9Ball(const Pack& pack, int startIndex);

} // namespace brisq::physics
