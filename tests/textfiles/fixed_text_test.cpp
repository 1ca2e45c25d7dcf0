// Fixed texts cut what does not fit, and an index past the capacity stops a
// debug build instead of reading or writing beside the text.
#include <gtest/gtest.h>

#include <array>

#include "textfiles/fixed_text.h"

namespace qxb {
namespace {

TEST(FixedText, CutsWhatDoesNotFitAndKeepsCellsBehindTheEnd)
{
    FixedText<4> text("abcdef");
    EXPECT_EQ(text, "abcd");
    EXPECT_FALSE(text.push_back('x'));
    EXPECT_FALSE(text.append("y"));
    text.resize(2);
    EXPECT_EQ(text, "ab");
    text.resize(3);  // the editors' shifted cells come back
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(text.back(), 'c');
}

#ifndef NDEBUG
TEST(FixedTextDeathTest, IndexPastTheCapacityStops)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FixedText<4> text("ab");
    const FixedText<4> empty;
    EXPECT_DEATH((void)text[4], "");
    EXPECT_DEATH((void)empty.back(), "");
}

#ifdef _GLIBCXX_ASSERTIONS
TEST(FixedTextDeathTest, StandardArraysAreCheckedToo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::array<std::uint8_t, 19> world{};
    volatile std::size_t i = world.size();
    EXPECT_DEATH((void)world[i], "");
}
#endif
#endif

}  // namespace
}  // namespace qxb
