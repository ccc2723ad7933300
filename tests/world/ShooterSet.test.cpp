#include "world/ShooterSet.hpp"

#include <gtest/gtest.h>

#include <string>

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

// A phone's fish is never revived by its own world, so the set is never emptied there: a
// server that seats one new player after another must not grow it without end.
TEST(ShooterSet, StopsRecordingNewIdsOnceFull) {
    ShooterSet set;
    for (std::size_t i = 0; i < ShooterSet::MaxShooters + 100; ++i) {
        set.insert("player " + std::to_string(i));
    }
    EXPECT_EQ(set.size(), ShooterSet::MaxShooters);
    EXPECT_EQ(set.count("player 0"), 1U);
    EXPECT_EQ(set.count("player " + std::to_string(ShooterSet::MaxShooters)), 0U);
    set.clear();
    set.insert("again");
    EXPECT_EQ(set.count("again"), 1U);
}

} // namespace
} // namespace RozIz::Libs
