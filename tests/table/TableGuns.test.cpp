// The player's gun among the room's four, other players' guns from their shots, and the
// recoil of each seat's gun.
#include "tests/table/TableScene.hpp"

#include "platform/engine/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

using platform::engine::Vec2;
using RozIz::client::CPlayer;
using RozIz::client::PlayerSeat;
using RozIz::Libs::Config;

// The gun a seat shows is told by its sprite's name, so the tests compare it with "gun_" and a
// number.
std::string GunOf(TableScene& scene, int seat) {
    return scene.driver.Get<platform::ui::Image>(TableScene::Seat(seat) + "/GunRotate/Gun").sprite();
}
std::string PriceOf(TableScene& scene, int seat) {
    return scene.driver.Text(TableScene::Seat(seat) + "/PriceTag/Price");
}
// Counts from the records the audio has kept so far, not since the last call, so a caller must
// reckon with each click made on the scene.
std::size_t ChangeSounds(TableScene& scene) {
    std::size_t count = 0;
    for (const auto& record : scene.driver.audio().records()) {
        count += record.clip == scene.sound().changeGun ? 1 : 0;
    }
    return count;
}

class EachRoom : public ::testing::TestWithParam<int> {};

// The walk goes one step below the first gun, up through all four, one step past the last, then
// one down with another player seated.
TEST_P(EachRoom, TheGunButtonsWalkTheRoomsFourGunsAndStopAtItsEnds) {
    const int room = GetParam();
    TableScene scene({.room = room});
    scene.Enter("me", 3, 5000, "Me");
    scene.ShowTable();
    // Each room has four sprites in a row, counted from zero: room 1 has 0 to 3, room 2 has 4 to
    // 7, room 3 has 8 to 11.
    const int first = room * 4 - 4;
    ASSERT_EQ(GunOf(scene, 3), "gun_" + std::to_string(first));
    const std::string down = "Canvas/GunButtons/btnGunDown";
    const std::string up = "Canvas/GunButtons/btnGunUp";
    // Below the first gun only the sound plays.
    scene.driver.Click(down);
    EXPECT_EQ(GunOf(scene, 3), "gun_" + std::to_string(first));
    EXPECT_EQ(CPlayer::currentGun, 1);
    // The level is the offset from the room's first gun, while currentGun counts from 1. In room
    // 2, level 2 gives gun 3 with the sprite "gun_6".
    for (int level = 1; level < 4; ++level) {
        SCOPED_TRACE(level);
        scene.driver.Click(up);
        EXPECT_EQ(CPlayer::currentGun, level + 1);
        EXPECT_EQ(GunOf(scene, 3), "gun_" + std::to_string(first + level));
        EXPECT_EQ(PriceOf(scene, 3),
                  std::to_string(Config::GetBulletValue(room, static_cast<Config::BulletType>(level + 1))));
    }
    scene.driver.Click(up);
    EXPECT_EQ(GunOf(scene, 3), "gun_" + std::to_string(first + 3));
    EXPECT_EQ(CPlayer::currentGun, 4);
    // One click below the first gun, three real steps and one click past the last make five
    // sounds, so a click that changes nothing is heard too.
    EXPECT_EQ(ChangeSounds(scene), 5u);
    // Only the own seat's gun changes.
    scene.Enter("bob", 0, 100, "Bob");
    scene.driver.Click(down);
    // The own gun goes from the fourth to the third, hence the offset 2, while bob's seat still
    // shows the first gun he came in with.
    EXPECT_EQ(GunOf(scene, 3), "gun_" + std::to_string(first + 2));
    EXPECT_EQ(GunOf(scene, 0), "gun_" + std::to_string(first));
}

INSTANTIATE_TEST_SUITE_P(Rooms, EachRoom, ::testing::Values(1, 2, 3));

TEST(TableGuns, AGunIsChosenWithoutMoneyAndItsPriceIsWhatTheNextShotCosts) {
    TableScene scene;
    scene.Enter("me", 0, 0, "Me");
    ASSERT_EQ(CPlayer::balance, 0);
    // The step up is called directly, without the buttons. With a balance of 0 it must still go
    // from gun 1 to gun 2, and the balance must stay as it was.
    scene.table().ChangeGun(true);
    EXPECT_EQ(CPlayer::currentGun, 2);
    EXPECT_EQ(PriceOf(scene, 0), "20");
    EXPECT_EQ(CPlayer::balance, 0);
}

TEST(TableGuns, AnotherPlayersShotShowsTheGunOfItsTypeOnlyForTheRoomsGuns) {
    TableScene scene({.room = 2});
    scene.Enter("me", 0, 5000, "Me");
    scene.Enter("bob", 1, 5000, "Bob");
    scene.ShowTable();
    // Type 3 counts from 1 within the room: room 2 starts at sprite 4, so the gun is 4 + 3 - 1 =
    // 6, and 500 is the third of the room's prices.
    scene.Push("OnShoot", R"({"playerId":"bob","cash":"4800","type":3,"rad":1.0,"target":-1})");
    EXPECT_EQ(GunOf(scene, 1), "gun_6");
    EXPECT_EQ(PriceOf(scene, 1), "500");
    // A type outside the room's guns leaves the seat as it is.
    for (const int type : {5, 0, -2}) {
        SCOPED_TRACE(type);
        // The types lie one above the range, one below it and under zero. The gun and the price
        // must both stay those of the last good shot, 6 and 500.
        scene.Push("OnShoot",
                   R"({"playerId":"bob","cash":"4700","type":)" + std::to_string(type) + R"(,"rad":1.0,"target":-1})");
        EXPECT_EQ(GunOf(scene, 1), "gun_6");
        EXPECT_EQ(PriceOf(scene, 1), "500");
    }
    // The shots came from bob, so the own seat must still show the first gun of room 2.
    EXPECT_EQ(GunOf(scene, 0), "gun_4");
}

TEST(TableGuns, TheRecoilTurnsTheGunThenThrowsTheBarrelBackWithTheMuzzleFlash) {
    TableScene scene;
    scene.Enter("me", 0, 5000, "Me");
    scene.Enter("ann", 2, 5000, "Ann");
    // One near and one far seat cover both ways of turning: an angle of 30 gives 30 - 90 = -60 at
    // seat 0, and 180 more, 120, at seat 2.
    for (const int seat : {0, 2}) {
        SCOPED_TRACE(seat);
        const std::string gun = TableScene::Seat(seat) + "/GunRotate";
        scene.table().Shoot(seat, 30.0f);
        // The far seats are turned by 180 degrees more.
        EXPECT_FLOAT_EQ(scene.driver.Find(gun).transform().localRotation(), seat == 2 ? 120.0f : -60.0f);
        auto& barrel = scene.driver.Find(gun + "/Gun").transform();
        // No frame has run since the shot, so the turn is seen at once while the barrel is still
        // at rest and the flash is off. The recoil itself needs time.
        EXPECT_EQ(barrel.anchoredPosition(), PlayerSeat::RestPosition);
        EXPECT_FALSE(scene.driver.IsActive(gun + "/Gun/ShootEffect"));
        // The recoil has two stages of RecoilSeconds each, back and then home. The extra 0.02 puts
        // each check just after the end of a stage and not on its edge.
        scene.driver.Advance(PlayerSeat::RecoilSeconds + 0.02);
        EXPECT_TRUE(scene.driver.IsActive(gun + "/Gun/ShootEffect"));
        EXPECT_LT(barrel.anchoredPosition().y, PlayerSeat::RestPosition.y);
        scene.driver.Advance(PlayerSeat::RecoilSeconds + 0.02);
        EXPECT_FALSE(scene.driver.IsActive(gun + "/Gun/ShootEffect"));
        EXPECT_EQ(barrel.anchoredPosition(), PlayerSeat::RestPosition);
    }
    // A shot in the middle of another's recoil starts over from the rest position.
    scene.table().Shoot(0, 90.0f);
    // After 0.07 s the first recoil has the barrel away from its rest position. If the second shot
    // started from there, the barrel could end up displaced.
    scene.driver.Advance(0.07);
    scene.table().Shoot(0, 90.0f);
    EXPECT_EQ(scene.driver.Find(TableScene::Seat(0) + "/GunRotate/Gun").transform().anchoredPosition(),
              PlayerSeat::RestPosition);
    // This is time enough for the second recoil to run out. The flash of the recoil that was cut
    // short must not be left on either.
    scene.driver.Advance(0.2);
    EXPECT_FALSE(scene.driver.IsActive(TableScene::Seat(0) + "/GunRotate/Gun/ShootEffect"));
}

} // namespace
} // namespace tabletest
