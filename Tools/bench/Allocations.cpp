#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

// Every allocation of the program passes through these, so that a benchmark can tell whether its work allocates.
namespace {

long g_allocations = 0;

void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

namespace brisq::bench {

long Allocations() {
    return g_allocations;
}

} // namespace brisq::bench
