#include "support/Allocations.h"

#include <cstddef>

namespace {

thread_local int t_allocations = 0;

} // namespace

extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, size_t /*size*/) {
    ++t_allocations;
}

namespace brisq::test {

int CountAllocations(const std::function<void()>& work) {
    const int before = t_allocations;
    work();
    return t_allocations - before;
}

} // namespace brisq::test
