#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brisq {

TEST(Utf8, CountsAndCutsByCharactersAndSurvivesStrayBytes) {
    const std::string text = "a" + utf8::Encode(0xE9) + utf8::Encode(0x65AF) + utf8::Encode(0x1F3B1);
    EXPECT_EQ(text, "aé斯🎱");
    EXPECT_EQ(utf8::Length(text), 4);
    EXPECT_EQ(utf8::Substr(text, 1, 2), "é斯");
    EXPECT_EQ(utf8::Left(text, 9), text);
    EXPECT_EQ(utf8::Length("\x80\xE6z\xF0\x9F"), 5);
}

TEST(Numbers, HoldAtTheEndsOfTheirRange) {
    EXPECT_EQ(CentsText(-150), "-1.50");
    EXPECT_EQ(CentsText(-5), "-0.05");
    EXPECT_EQ(CentsText(INT32_MAX), "21474836.47");
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e99), INT32_MAX);
    EXPECT_EQ(SaturatingSub(INT32_MIN, 1), INT32_MIN);
}

} // namespace brisq
