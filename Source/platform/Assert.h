#pragma once

namespace brisq {

/// Throws std::logic_error: "Assertion failed: <condition>", then the function, file and line.
[[noreturn]] void FailAssertion(const char* condition, const char* function, const char* file, int line);

} // namespace brisq

/// For mistakes in this program only, never for what a server or a player can send. Active in every build.
#define BRISQ_ASSERT(condition)                                                                                        \
    ((condition) ? void() : ::brisq::FailAssertion(#condition, __func__, __FILE__, __LINE__))
