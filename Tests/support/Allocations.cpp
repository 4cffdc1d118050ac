#include "support/Allocations.h"

#include <atomic>
#include <cstddef>

namespace {

thread_local int t_allocations = 0;

/// What the main thread has allocated and not yet freed: the client runs there.
std::atomic<int64_t> g_mainThreadBytes = 0;

} // namespace

extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();
extern "C" [[gnu::weak]] size_t __sanitizer_get_allocated_size(const volatile void* block);
extern "C" [[gnu::weak]] size_t __asan_get_alloc_stack(void* address, void** trace, size_t size, int* threadId);

namespace {

constexpr int MAIN_THREAD = 0; ///< AddressSanitizer's number for it.

/// Which thread allocated a live block, by AddressSanitizer's record of it; -1 when it cannot tell.
int AllocatingThread(const volatile void* block) {
    int thread = -1;
    if (__asan_get_alloc_stack && block)
        __asan_get_alloc_stack(const_cast<void*>(block), nullptr, 0, &thread); // NOLINT: the interface is not const.
    return thread;
}

} // namespace

extern "C" void __sanitizer_malloc_hook(const volatile void* block, size_t size) {
    ++t_allocations;
    if (AllocatingThread(block) == MAIN_THREAD)
        g_mainThreadBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
}

// Called before the block is released, while its size and origin are still known, on whichever thread frees it.
extern "C" void __sanitizer_free_hook(const volatile void* block) {
    if (block && __sanitizer_get_allocated_size && AllocatingThread(block) == MAIN_THREAD)
        g_mainThreadBytes.fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(block)),
                                    std::memory_order_relaxed);
}

namespace brisq::test {

int CountAllocations(const std::function<void()>& work) {
    const int before = t_allocations;
    work();
    return t_allocations - before;
}

int64_t LiveBytes() {
    return __sanitizer_get_current_allocated_bytes ? static_cast<int64_t>(__sanitizer_get_current_allocated_bytes())
                                                   : 0;
}

int64_t MainThreadLiveBytes() {
    return g_mainThreadBytes.load(std::memory_order_relaxed);
}

} // namespace brisq::test
