#include "platform/Assert.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brisq {

void FailAssertion(const char* condition, const char* function, const char* file, int line) {
    throw std::logic_error(fmt::format("Assertion failed: {}\nin {}, {}:{}", condition, function, file, line));
}

} // namespace brisq
