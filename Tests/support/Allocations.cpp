#include "support/Allocations.h"

#include <cstddef>

namespace {

thread_local int t_allocations = 0;

} // namespace

extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, size_t /*size*/) {
    ++t_allocations;
}

extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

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

} // namespace brisq::test
