#pragma once

#include <cstdint>
#include <functional>

namespace brisq::test {

/// How often `work` allocates memory on this thread. It counts through AddressSanitizer, so without that it gives 0.
int CountAllocations(const std::function<void()>& work);

/// The bytes that the process has allocated and not freed, as AddressSanitizer counts them; 0 without it.
int64_t LiveBytes();

/// The bytes that the main thread, where the client runs, has allocated and not freed, wherever they are freed; 0
/// without AddressSanitizer. Other threads, such as the software renderer's, and other processes leave it alone.
int64_t MainThreadLiveBytes();

} // namespace brisq::test
