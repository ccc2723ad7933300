// Bomb picks started by a bomb fish's view in auto-shoot, one at a time, and the bomb effect's
// end.
#include "tests/tableviews/SeaTable.hpp"

#include "platform/ui/Animator.hpp"
#include "table/views/BombEffect.hpp"

#include <gtest/gtest.h>

namespace tableviews {
namespace {

using Kind = RozIz::Libs::Config::FishType;

class BombPicks : public testing::Test {
protected:
    BombPicks() {
        for (auto* special : sea.world->allSpecialObjects) {
            if (special->Type == Kind::BombFish) {
                bomb = special;
            }
        }
        if (bomb == nullptr) {
            throw std::logic_error("no bomb fish in the sea");
        }
        Hold();
    }

    // Keeps the bomb fish in the middle of the screen.
    void Hold() {
        bomb->Pos.Set(10, 20);
        bomb->V.Set(0, 0);
    }

    // Frames with the bomb held, the most picks running at once over them.
    int RunHeld(int frames) {
        int most = 0;
        for (int i = 0; i < frames; ++i) {
            Hold();
            sea.Frames(1);
            most = std::max(most, sea.views().bombPicks().running());
        }
        return most;
    }

    SeaTable sea{{.fish = 3}};
    RozIz::Libs::RozIzObject* bomb = nullptr;
};

TEST_F(BombPicks, AtMostOneRunsWhileTheBombShotIsNotUnderWay) {
    sea.host->autoShoot = true;
    EXPECT_EQ(RunHeld(300), 1);
    // One pick a second for five seconds, not one a frame.
    EXPECT_GE(sea.host->picksStarted, 4);
    EXPECT_LE(sea.host->picksStarted, 6);
    EXPECT_EQ(sea.host->picksDone, sea.host->picksStarted - 1);
    for (const std::int32_t id : sea.host->pickedIds) {
        EXPECT_EQ(id, bomb->ID);
    }
}

TEST_F(BombPicks, NoneStartsWithoutAutoShootOffTheScreenOrWhileTheBombShotIsUnderWay) {
    EXPECT_EQ(RunHeld(90), 0);
    sea.host->autoShoot = true;
    sea.host->shootingBomb = true;
    EXPECT_EQ(RunHeld(90), 0);
    sea.host->shootingBomb = false;
    for (int i = 0; i < 90; ++i) {
        bomb->Pos.Set(-640, 20);
        sea.Frames(1);
    }
    EXPECT_EQ(sea.host->picksStarted, 0);
    EXPECT_EQ(RunHeld(1), 1);
}

TEST_F(BombPicks, APickEndsWithItsHostAndFreesTheGate) {
    sea.host->autoShoot = true;
    ASSERT_EQ(RunHeld(1), 1);
    sea.ViewOf(*bomb).gameObject().SetActive(false);
    EXPECT_EQ(sea.views().bombPicks().running(), 0);
    EXPECT_EQ(sea.host->picksDone, 0);
}

TEST(BombEffect, ItsEndPlaysTheSoundSendsTheBombAndHidesIt) {
    SeaTable sea({.fish = 1});
    auto& effect = sea.driver.Find("BombEffect");
    effect.SetActive(true);
    auto* player = effect.Get<platform::ui::Animator>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->currentState(), "Bomb");
    sea.Advance(0.5);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(effect.transform().localPosition().xy(), (platform::engine::Vec2{0, 0}));
    sea.Advance(0.3);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_EQ(sea.host->bombSounds, 1);
    EXPECT_EQ(sea.host->bombsUsed, 1);
    EXPECT_EQ(effect.transform().localPosition().xy(), table::views::BombEffect::RestAt);
}

} // namespace
} // namespace tableviews
