#pragma once

#include <cstdint>
#include <functional>

namespace brisq::test {

/// How often `work` allocates memory on this thread. It counts through AddressSanitizer, so without that it gives 0.
int CountAllocations(const std::function<void()>& work);

/// The bytes that the process has allocated and not freed, as AddressSanitizer counts them; 0 without it.
int64_t LiveBytes();

} // namespace brisq::test
