#pragma once

#include <functional>

namespace brisq::test {

/// How often `work` allocates memory on this thread. It counts through AddressSanitizer, so without that it gives 0.
int CountAllocations(const std::function<void()>& work);

} // namespace brisq::test
