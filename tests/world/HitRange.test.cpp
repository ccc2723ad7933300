// The hit walks' pre-test may skip the exact shape test only for pairs that cannot touch.
#include "PlayTestKit.hpp"

#include "world/HitRange.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace RozIz::Libs {
namespace {

class HitRangeTest : public PlayTest {};

TEST_F(HitRangeTest, NeverRulesOutAPairThatTouches) {
    auto world = SeededWorld(ClientId, 1);
    world->ParseJson(SnapshotJson({{.id = 1}}));
    RozIzObject& fish = *world->getObj(1);
    RozIzBullet& bullet = *world->obtainBullet();
    SeededRandom draw(99);
    const auto uniform = [&](double low, double high) {
        return static_cast<float>(low + draw.NextDouble() * (high - low));
    };
    HitRange range;
    int touching = 0;
    int ruledOut = 0;
    for (int i = 0; i < 20000; ++i) {
        // Boxes of any size, heading and growth; bullets around their edges.
        fish.Width = uniform(1, 300);
        fish.Height = uniform(1, 450);
        fish.Value = static_cast<std::int64_t>(uniform(0, 2) * static_cast<float>(fish.MaxValue));
        fish.Pos.Set(uniform(-600, 600), uniform(-300, 300));
        fish.V.Set(uniform(-100, 100), uniform(-100, 100));
        fish.ForceSetDirection();
        fish.UpdateBound();
        fish.Update(0);
        const float reach = (fish.Width + fish.Height) * fish.EnlargeRate() / 2 + 40;
        bullet.Pos.Set(fish.Pos.X + uniform(-reach, reach), fish.Pos.Y + uniform(-reach, reach));
        bullet.Update(0);
        std::vector<RozIzObject*> list{&fish};
        range.Take(list);
        const bool touches = bullet.TestHit(fish);
        const bool mayTouch = range.MayTouch(bullet, 0);
        touching += touches ? 1 : 0;
        ruledOut += mayTouch ? 0 : 1;
        ASSERT_TRUE(mayTouch || !touches) << "pair " << i;
    }
    // Both answers occur often: the test saw edges from both sides.
    EXPECT_GT(touching, 2000);
    EXPECT_GT(ruledOut, 2000);
}

// A box rewritten smaller counts for the exact test only from its next move (a hit that
// shrinks a fish does so in the middle of a walk); until then the pre-test must reach as far
// as the corners the exact test still sees.
TEST_F(HitRangeTest, ReachesTheCornersTheExactTestSeesBeforeTheBoxMoves) {
    auto world = SeededWorld(ClientId, 1);
    world->ParseJson(SnapshotJson({{.id = 1, .width = 200, .height = 200}}));
    RozIzObject& fish = *world->getObj(1);
    RozIzBullet& bullet = *world->obtainBullet();
    bullet.Pos.Set(fish.Pos.X + 110, fish.Pos.Y);
    bullet.Update(0);
    ASSERT_TRUE(bullet.TestHit(fish));
    fish.Width = 20;
    fish.Height = 20;
    fish.UpdateBound();
    ASSERT_TRUE(bullet.TestHit(fish)) << "the old corners until the box moves";
    HitRange range;
    range.Take({&fish});
    EXPECT_TRUE(range.MayTouch(bullet, 0));
}

} // namespace
} // namespace RozIz::Libs
