#include "velmo/util/CRandom.h"

#include <gtest/gtest.h>

#include <climits>

namespace brisq {
namespace {

TEST(CRandom, ASeedFixesTheSequenceAndNoDrawIsNegative) {
    for (const int seed : {0, -1, INT_MAX, INT_MIN}) {
        CRandom random(seed), twin(seed), other(42);
        for (int i = 0; i < 200; ++i) {
            const int draw = random.nextInt();
            ASSERT_GE(draw, 0);
            ASSERT_EQ(draw, twin.nextInt());
            ASSERT_NE(draw, other.nextInt());
        }
    }
}

} // namespace
} // namespace brisq
