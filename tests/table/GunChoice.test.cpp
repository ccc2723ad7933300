// The room's four guns: where a room's guns start, the bullet type a gun fires, the ends.
#include "table/GunChoice.hpp"

#include <gtest/gtest.h>

namespace {

using RozIz::Libs::Config;
using table::GunChoice;

// Pins how gun indexes relate to rooms: four guns to a room, so room 1 has 0 to 3, room 2 has 4 to
// 7 and room 3 has 8 to 11. StartGunOf gives a room's first index, BulletTypeOf turns an index
// back into 1 to 4 within its room, and Step moves between the ends that Reset set.
TEST(GunChoice, RoomsOneToThreeStartAtTheirFourthsOfTheListsAndNoOtherRoomDoes) {
    EXPECT_EQ(GunChoice::StartGunOf(1), 0);
    EXPECT_EQ(GunChoice::StartGunOf(2), 4);
    EXPECT_EQ(GunChoice::StartGunOf(3), 8);
    for (const int bad : {0, -1, 4, 2147483647}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(GunChoice::StartGunOf(bad), std::nullopt);
    }
}

TEST(GunChoice, EachRoomsGunsFireBullet1ToBullet4AtItsOwnStake) {
    for (int room = 1; room <= 3; ++room) {
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(testing::Message() << "room " << room << " level " << level);
            // Gun 3 * 4 - 4 + 1 = 9 is level 1 of room 3 and fires bullet 2.
            EXPECT_EQ(GunChoice::BulletTypeOf(room * 4 - 4 + level, room), 1 + level);
        }
    }
    // A stake from the server far outside the rooms neither divides by zero nor overflows.
    EXPECT_EQ(GunChoice::BulletTypeOf(5, -2147483647 - 1), 6);
    EXPECT_EQ(GunChoice::BulletTypeOf(5, 0), 2);
}

TEST(GunChoice, StepsStopAtTheRoomsEnds) {
    GunChoice gun;
    // Starting at 4 makes 7 the last gun; a refused step returns false and leaves the index alone.
    gun.Reset(4);
    EXPECT_FALSE(gun.Step(false));
    EXPECT_EQ(gun.currentGunIndex(), 4);
    for (int up = 5; up <= 7; ++up) {
        EXPECT_TRUE(gun.Step(true));
        EXPECT_EQ(gun.currentGunIndex(), up);
    }
    EXPECT_FALSE(gun.Step(true));
    EXPECT_EQ(gun.currentGunIndex(), 7);
    EXPECT_EQ(gun.maxGunIndex(), 7);
}

TEST(GunChoice, GunRowsTwoToFourNameTheirBulletAndAnyOtherTheFirst) {
    EXPECT_EQ(GunChoice::GetBulletTypeByIndex(2), Config::BulletType::Bullet2);
    EXPECT_EQ(GunChoice::GetBulletTypeByIndex(4), Config::BulletType::Bullet4);
    for (const int other : {1, 0, 5, -3}) {
        EXPECT_EQ(GunChoice::GetBulletTypeByIndex(other), Config::BulletType::Bullet1);
    }
}

} // namespace
