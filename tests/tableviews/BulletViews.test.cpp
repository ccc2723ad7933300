// Bullet views: shown and hidden by the world's pool, following their bullet the right way
// round in a mirrored sea, and showing the room's picture of their type.
#include "tests/tableviews/SeaTable.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tableviews {
namespace {

using platform::engine::Vec2;
using RozIz::Libs::Config;

constexpr float RadiansPerDegree = 0.017453292f;

// The angle the world is given for a shot aimed at `screenDegrees` in the player's mirrored
// view (the table's angle conversion by the own seat).
[[nodiscard]] float WorldRadians(int ownSeat, float screenDegrees) {
    switch (ownSeat) {
    case 0:
        return screenDegrees * RadiansPerDegree;
    case 1:
        return (180.0f - screenDegrees) * RadiansPerDegree;
    case 2:
        return (screenDegrees - 180.0f) * RadiansPerDegree;
    default:
        return -screenDegrees * RadiansPerDegree;
    }
}

[[nodiscard]] Vec2 Unit(Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    return {v.x / length, v.y / length};
}

class MirroredSeat : public testing::TestWithParam<int> {};

TEST_P(MirroredSeat, TheOwnBulletsLeaveTheBottomLeftGunAndFlyWhereTheyWereAimed) {
    const int ownSeat = GetParam();
    SeaTable sea({.ownSeat = ownSeat, .fish = 1});
    sea.Enter("me", ownSeat, "Me");
    constexpr float AimedDegrees = 60.0f;
    sea.world->Shoot("me", WorldRadians(ownSeat, AimedDegrees), Config::BulletType::Bullet1, -1, false, false);
    ASSERT_EQ(sea.world->activeBullets.size(), 1U);
    auto* view = sea.views().getBulletById(sea.world->activeBullets.front()->ID);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->gameObject().activeSelf());

    sea.Frames(1);
    const Vec2 first = SeaTable::Drawn(view->gameObject());
    // The player's gun is drawn at the bottom left, whatever the seat.
    EXPECT_LT(first.x, -150.0f);
    EXPECT_LT(first.y, -150.0f);
    sea.Frames(3);
    const Vec2 moved = Unit(SeaTable::Drawn(view->gameObject()) - first);
    const Vec2 aimed{std::cos(AimedDegrees * RadiansPerDegree), std::sin(AimedDegrees * RadiansPerDegree)};
    EXPECT_NEAR(moved.x, aimed.x, 0.01f);
    EXPECT_NEAR(moved.y, aimed.y, 0.01f);
    // The picture, drawn along +x, points the way the bullet flies on the screen.
    const Vec2 nose = Unit(view->transform().TransformVector({1, 0}));
    EXPECT_NEAR(nose.x, aimed.x, 0.01f);
    EXPECT_NEAR(nose.y, aimed.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(OwnSeats, MirroredSeat, testing::Values(0, 1, 2, 3));

TEST(BulletView, ShownWhileTheWorldFliesItAndHiddenWhenItGoesBack) {
    SeaTable sea({.fish = 1});
    sea.Enter("me", 0, "Me");
    for (const auto& held : sea.views().allBullet()) {
        ASSERT_NE(held.Get(), nullptr);
        EXPECT_FALSE(held.Get()->gameObject().activeSelf());
    }
    sea.world->Shoot("me", 1.0f, Config::BulletType::Bullet2, -1, false, false);
    auto* bullet = sea.world->activeBullets.front();
    auto* view = sea.views().getBulletById(bullet->ID);
    ASSERT_NE(view, nullptr);
    sea.Frames(1);
    EXPECT_TRUE(view->gameObject().activeSelf());
    // Grown from the picture's radius to the hit circle's.
    const float scale = static_cast<float>(bullet->BoundingBox.Radius()) / view->startRadius;
    EXPECT_FLOAT_EQ(view->transform().localScale().x, scale);
    sea.world->freeBullet(*bullet);
    EXPECT_FALSE(view->gameObject().activeSelf());
}

struct PictureCase {
    int startGun;
    Config::BulletType type;
    const char* picture;
};

class BulletPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(BulletPicture, IsTheRoomsEntryOfItsTypeOrTheOneItHad) {
    const PictureCase c = GetParam();
    SeaTable sea({.fish = 1});
    sea.Enter("me", 0, "Me");
    sea.host->startGun = c.startGun;
    sea.world->Shoot("me", 1.0f, c.type, -1, false, false);
    ASSERT_FALSE(sea.world->activeBullets.empty());
    auto* bullet = sea.world->activeBullets.front();
    auto* view = sea.views().getBulletById(bullet->ID);
    ASSERT_NE(view, nullptr);
    // The world prices a Basic shot at nothing, so it flies too; a type with no entry in the
    // room's list keeps the picture the view has.
    sea.Frames(1);
    EXPECT_EQ(view->Sprite->sprite(), c.picture);
    EXPECT_EQ(view->type, c.type);
}

INSTANTIATE_TEST_SUITE_P(Rooms, BulletPicture,
                         testing::Values(PictureCase{4, Config::BulletType::Bullet1, "bullet_4"},
                                         PictureCase{0, Config::BulletType::Bullet4, "bullet_3"},
                                         PictureCase{8, Config::BulletType::Bullet4, "bullet_11"},
                                         PictureCase{8, Config::BulletType::Bullet6, "bullet_0"},
                                         PictureCase{0, Config::BulletType::Basic, "bullet_0"}));

} // namespace
} // namespace tableviews
