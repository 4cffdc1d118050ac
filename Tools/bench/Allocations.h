#pragma once

namespace brisq::bench {

/// How many times the program has allocated memory with `new` so far.
long Allocations();

} // namespace brisq::bench
