#include "world/ShooterSet.hpp"

#include <gtest/gtest.h>

namespace RozIz::Libs {
namespace {

TEST(ShooterSet, HoldsEachIdOnceAndStartsEmptyAgainAfterClear) {
    ShooterSet set;
    set.insert("a long player name past the small-text size");
    set.insert("b");
    set.insert("b");
    EXPECT_EQ(set.size(), 2U);
    EXPECT_EQ(set.count("b"), 1U);
    EXPECT_EQ(set.count("c"), 0U);
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(set.count("b"), 0U);
    // The kept storage is written over, not read as members.
    set.insert("c");
    EXPECT_EQ(set.size(), 1U);
    EXPECT_EQ(set.count("c"), 1U);
    EXPECT_EQ(set.count("a long player name past the small-text size"), 0U);
}

} // namespace
} // namespace RozIz::Libs
