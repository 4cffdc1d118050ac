#pragma once

#include <cstdio>
#include <cstdlib>

/// Ends the process, so that libFuzzer keeps the input.
inline void Require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}
