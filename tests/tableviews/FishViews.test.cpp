// Fish views: kinds and their pictures, draw order and names, a kind without a picture, the
// hit flash, size by value, tap-to-target and the lock, and the kinds a duel never shows.
#include "tests/tableviews/SeaTable.hpp"

#include "table/views/FishOrder.hpp"
#include "table/views/Parking.hpp"
#include "table/views/RotationBlend.hpp"

#include <gtest/gtest.h>

namespace tableviews {
namespace {

using platform::engine::Color;
using platform::engine::Vec2;
using RozIz::client::Fish;
using Kind = RozIz::Libs::Config::FishType;

[[nodiscard]] Vec2 Local(const platform::engine::GameObject& object) {
    return object.transform().localPosition().xy();
}

struct KindCase {
    Kind kind;
    const char* state;
    const char* name;
    int order;
};

class FishKind : public testing::TestWithParam<KindCase> {};

// The kind is changed after the view was built, so one frame must be enough for the view to take
// over state, name and draw order from the world's fish.
TEST_P(FishKind, PlaysItsStateTakesItsNameAndSortsByKind) {
    const KindCase c = GetParam();
    SeaTable sea({.fish = 2});
    auto& fish = sea.Object(0);
    fish.Type = c.kind;
    sea.Frames(1);
    Fish& view = sea.ViewOf(fish);
    EXPECT_EQ(view.type, c.kind);
    EXPECT_EQ(view.animator->currentState(), c.state);
    EXPECT_EQ(view.gameObject().name(), c.name);
    EXPECT_EQ(view.gfx->gameObject().sortingOrder(), c.order);
    EXPECT_TRUE(view.gfx->enabled());
    // The shadow is the picture's own frame.
    sea.Frames(1);
    EXPECT_EQ(view.shadow->sprite(), view.gfx->sprite());
}

// Most orders are 26 minus the kind: Shark is 7 and gets 19, GoldFish is 1 and gets 25. GoldenFrog
// has its own order of 1, and Cuttle and Fish25 get 0.
INSTANTIATE_TEST_SUITE_P(Kinds, FishKind,
                         testing::Values(KindCase{Kind::Shark, "fish_7", "Shark", 19},
                                         KindCase{Kind::GoldenFrog, "fish_12", "GoldenFrog", 1},
                                         KindCase{Kind::Cuttle, "fish_0", "Cuttle", 0},
                                         KindCase{Kind::GoldFish, "fish_1", "GoldFish", 25},
                                         KindCase{Kind::Fish24, "fish_24", "Fish24", 2},
                                         KindCase{Kind::Fish25, "fish_25", "Fish25", 0}));

TEST(FishOrder, FollowsTheTableOfOrders) {
    EXPECT_EQ(table::views::FishOrder::GetOrderByType(Kind::Cuttle), 0);
    EXPECT_EQ(table::views::FishOrder::GetOrderByType(Kind::GoldenFrog), 1);
    // These kinds fill the orders 25 down to 2. Kind 12 is left out because the formula would give
    // it 14 where the table says 1.
    for (int kind = 1; kind <= 24; ++kind) {
        if (kind != 12) {
            EXPECT_EQ(table::views::FishOrder::GetOrderByType(static_cast<Kind>(kind)), 26 - kind) << kind;
        }
    }
    for (const int other : {-1, 25, 26, 27, -50}) {
        EXPECT_EQ(table::views::FishOrder::GetOrderByType(static_cast<Kind>(other)), 0) << other;
    }
}

TEST(FishKind, AKindWithoutAPictureDrawsNothingUntilItIsOneThatHas) {
    SeaTable sea({.fish = 2});
    auto& fish = sea.Object(0);
    Fish& view = sea.ViewOf(fish);
    // The same view goes through all these kinds in a row, so a picture left over from an earlier
    // kind would show up here.
    for (const int kind : {26, -1, 99, -7}) {
        SCOPED_TRACE(kind);
        fish.Type = static_cast<Kind>(kind);
        sea.Frames(1);
        EXPECT_FALSE(view.gfx->enabled());
        EXPECT_FALSE(view.shadow->enabled());
        EXPECT_EQ(view.gfx->gameObject().sortingOrder(), 0);
    }
    fish.Type = Kind::Octopus;
    sea.Frames(1);
    EXPECT_TRUE(view.gfx->enabled());
    EXPECT_TRUE(view.shadow->enabled());
    EXPECT_EQ(view.animator->currentState(), "fish_4");
}

TEST(FishView, FollowsItsFishAndEasesItsHeadingTowardsTheWorlds) {
    SeaTable sea({.fish = 2});
    auto& fish = sea.Object(1);
    Fish& view = sea.ViewOf(fish);
    sea.Advance(0.5);
    EXPECT_EQ(Local(view.gameObject()), (Vec2{fish.Pos.X, fish.Pos.Y}));
    // A sudden turn is eased in, not jumped to.
    const float before = view.transform().localRotation();
    fish.BoundingBox.SetRotation(before + 90.0);
    sea.driver.Frames(1);
    const float eased = view.transform().localRotation();
    // The lower bound shows that the turn has begun, the upper one that a single frame covers only
    // a small part of the 90 degrees.
    EXPECT_GT(eased - before, 0.5f);
    EXPECT_LT(eased - before, 10.0f);
    // The heading is set again before each frame so that the goal stays the same whatever else
    // changes the fish's rotation.
    for (int i = 0; i < 300; ++i) {
        fish.BoundingBox.SetRotation(before + 90.0);
        sea.driver.Frames(1);
    }
    // Blending the goal with itself brings it into the range of degrees that the blend returns.
    // The plain sum could be a whole turn away from the view's rotation and fail although the
    // heading is right.
    EXPECT_NEAR(view.transform().localRotation(), table::views::BlendRotation(before + 90.0f, before + 90.0f, 1), 0.5f);
    // The shadow lies the light's way from the fish on the screen.
    const Vec2 light = sea.views().lightDirection;
    // Measured between drawn positions, so neither the fish's own turn nor its scale can bend the
    // expected offset.
    const Vec2 offset = SeaTable::Drawn(view.shadow->gameObject()) - SeaTable::Drawn(view.gameObject());
    EXPECT_NEAR(offset.x, light.x, 0.01f);
    EXPECT_NEAR(offset.y, light.y, 0.01f);
}

// The drawn scale is a product of two factors: firstScale, which follows the width, and
// EnlargeRate, which follows the value. Each is changed on its own to show that the view picks up
// both.
TEST(FishView, IsSizedByItsWidthAndTheGrowthItsValueGives) {
    SeaTable sea({.fish = 2});
    auto& fish = sea.Object(0);
    fish.Type = Kind::Octopus;
    sea.Frames(1);
    Fish& view = sea.ViewOf(fish);
    const float base = view.transform().localScale().x;
    EXPECT_FLOAT_EQ(base, view.firstScale * fish.EnlargeRate());
    fish.MaxValue = 1000;
    fish.Value = 1000;
    fish.UpdateBound();
    sea.Frames(1);
    EXPECT_GT(fish.EnlargeRate(), 1.0f);
    EXPECT_FLOAT_EQ(view.transform().localScale().x, view.firstScale * fish.EnlargeRate());
    EXPECT_EQ(view.value, static_cast<float>(fish.Value));
    const float width = fish.Width;
    fish.Width = width * 2;
    sea.Frames(1);
    // The fish still has its full value here, yet firstScale is exactly 2, so the growth by value
    // is not mixed into it.
    EXPECT_FLOAT_EQ(view.firstScale, 2.0f);
    EXPECT_EQ(view.firstWidth, width * 2);
}

// The colour is cleared 0.1 s after a check that runs every 0.5 s. A hit just before a check
// therefore shows for about 0.1 s and one just after it for about 0.6 s.
TEST(HitFlash, HoldsFromOneToSixTenthsOfASecondAndLongerWhileHitsKeepComing) {
    SeaTable sea({.fish = 2});
    Fish& view = sea.ViewOf(sea.Object(0));
    const Color hit = view.hitColor;
    // Just after a flash check: the next one is 0.5 s away, and the colour goes 0.1 s later.
    view.checkTimeTemp = 0;
    view.Hit();
    EXPECT_EQ(view.gfx->color(), hit);
    sea.Advance(0.55);
    EXPECT_EQ(view.gfx->color(), hit);
    sea.Advance(0.1);
    EXPECT_EQ(view.gfx->color(), Color::White());

    view.Hit();
    // Hits 0.3 s apart over 1.8 s span several checks, and none of them may clear the colour while
    // hits go on.
    for (int i = 0; i < 6; ++i) {
        sea.Advance(0.3);
        view.Hit();
        EXPECT_EQ(view.gfx->color(), hit);
    }
    // Longer than the 0.6 s a last hit can show, wherever the check happens to stand.
    sea.Advance(0.7);
    EXPECT_EQ(view.gfx->color(), Color::White());
}

// Two fish at rest in known places, seen from seat 3. That seat mirrors the sea top to bottom, so
// a drawn position differs from the fish's own and a mix-up of the two makes a test fail.
class Lock : public testing::Test {
protected:
    Lock() {
        auto& fish = sea.Object(0);
        fish.Pos.Set(-100, 50);
        fish.V.Set(0, 0);
        auto& other = sea.Object(1);
        other.Pos.Set(200, -100);
        other.V.Set(0, 0);
        sea.Frames(1);
    }

    // Presses where the view is drawn now, so a frame has to run between moving a fish and tapping
    // it.
    void Tap(const RozIz::Libs::RozIzObject& fish) {
        sea.driver.PressAt(SeaTable::Drawn(sea.ViewOf(fish).gameObject()));
    }

    SeaTable sea{{.ownSeat = 3, .fish = 2}};
    // Bound to a part of sea, so it must stay declared after it: members are initialised in the
    // order of declaration.
    table::views::TargetLock& lock = sea.views().lock;
};

TEST_F(Lock, ATapDoesNothingInNormalFire) {
    Tap(sea.Object(0));
    EXPECT_FALSE(lock.locked());
    EXPECT_FALSE(sea.ViewOf(sea.Object(0)).target->activeSelf());
}

TEST_F(Lock, InTargetedFireTheFirstFishTappedIsLockedAndLaterTapsWait) {
    sea.host->snip = true;
    sea.Frames(1);
    auto& fish = sea.Object(0);
    Tap(fish);
    EXPECT_EQ(lock.targetId, fish.ID);
    EXPECT_TRUE(sea.ViewOf(fish).target->activeSelf());
    EXPECT_EQ(lock.mousePos, SeaTable::Drawn(sea.ViewOf(fish).gameObject()));
    // A tap on another fish must neither move the lock nor light a second marker.
    Tap(sea.Object(1));
    EXPECT_EQ(lock.targetId, fish.ID);
    EXPECT_FALSE(sea.ViewOf(sea.Object(1)).target->activeSelf());
    // The aim follows the locked fish where it is drawn.
    fish.Pos.Set(-50, 80);
    sea.Frames(1);
    EXPECT_EQ(lock.mousePos, SeaTable::Drawn(sea.ViewOf(fish).gameObject()));
}

TEST_F(Lock, ALockedFishThatSwimsOffTheScreenDropsTheLockAndItsMarker) {
    for (const bool autoShoot : {false, true}) {
        SCOPED_TRACE(autoShoot);
        sea.host->snip = true;
        sea.host->autoShoot = autoShoot;
        auto& fish = sea.Object(0);
        // The first pass leaves the fish beyond the edge, so the second has to bring it back
        // before it can be tapped.
        fish.Pos.Set(-100, 50);
        sea.Frames(1);
        Tap(fish);
        ASSERT_EQ(lock.targetId, fish.ID);
        // An edge is still on the screen.
        fish.Pos.Set(640, 50);
        sea.Frames(1);
        EXPECT_EQ(lock.targetId, fish.ID);
        fish.Pos.Set(641, 50);
        sea.Frames(1);
        EXPECT_FALSE(lock.locked());
        // In the frame that drops the lock the marker goes at once in manual fire but is still lit
        // in automatic fire.
        EXPECT_EQ(sea.ViewOf(fish).target->activeSelf(), autoShoot);
        // With no lock the marker goes at the next refresh in any case.
        sea.Frames(1);
        EXPECT_FALSE(sea.ViewOf(fish).target->activeSelf());
    }
}

TEST_F(Lock, ALockedFishThatDiesDropsTheLock) {
    sea.host->snip = true;
    sea.Frames(1);
    auto& fish = sea.Object(1);
    Tap(fish);
    ASSERT_EQ(lock.targetId, fish.ID);
    sea.RemoveAll();
    // The lock is let go in the frame after the removal, not by the removal itself.
    sea.Frames(1);
    EXPECT_FALSE(lock.locked());
}

TEST(Duel, NeverShowsTheBombFishOrTheGoldenFrog) {
    SeaTable sea({.roomType = RozIz::client::RoomType::Solo, .fish = 2});
    // Without a special fish both loops below would pass without checking anything.
    ASSERT_FALSE(sea.world->allSpecialObjects.empty());
    for (const auto* special : sea.world->allSpecialObjects) {
        SCOPED_TRACE(special->ID);
        Fish& view = sea.ViewOf(*special);
        EXPECT_EQ(Local(view.gameObject()), table::views::HeldInDuelAt);
        EXPECT_EQ(view.type, special->Type);
    }
    // A second of play must not bring the held fish into the sea, even though the world goes on
    // running.
    sea.Advance(1.0);
    for (const auto* special : sea.world->allSpecialObjects) {
        EXPECT_EQ(Local(sea.ViewOf(*special).gameObject()), table::views::HeldInDuelAt);
    }
    // An ordinary fish has to be elsewhere, which shows that only the specials are held back.
    EXPECT_NE(Local(sea.ViewOf(sea.Object(0)).gameObject()), table::views::HeldInDuelAt);
}

} // namespace
} // namespace tableviews
