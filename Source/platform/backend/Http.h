#pragma once

#include <cstddef>

namespace brisq::backend {

constexpr long HTTP_TIME_LIMIT_MS = 20'000;
constexpr size_t HTTP_SIZE_LIMIT = 8 << 20;

} // namespace brisq::backend
