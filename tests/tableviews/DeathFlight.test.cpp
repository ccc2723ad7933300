// A kill seen by the fish's view: the flight to the killer's seat with its coins and value,
// and the views of fish that die without a killer to fly to.
#include "tests/tableviews/SeaTable.hpp"

#include "table/views/Parking.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tableviews {
namespace {

using platform::engine::Vec2;
using RozIz::client::Fish;

// Each axis is checked on its own: at 0.5 a point may be about 0.7 off along the diagonal and
// still pass.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The position inside the parent layer, before any mirroring; SeaTable::Drawn gives the place on
// the screen.
[[nodiscard]] Vec2 Local(const platform::engine::GameObject& object) {
    return object.transform().localPosition().xy();
}

// Equal seats mean the player's own kill; otherwise a second player is seated to make it.
struct FlightCase {
    int ownSeat;
    int killerSeat;
};

class DeathFlight : public testing::TestWithParam<FlightCase> {};

TEST_P(DeathFlight, ReachesTheKillersSeatInThreeSecondsAndParks) {
    const FlightCase c = GetParam();
    SeaTable sea({.ownSeat = c.ownSeat});
    sea.Enter("me", c.ownSeat, "Me");
    if (c.killerSeat != c.ownSeat) {
        sea.Enter("killer", c.killerSeat, "Sát thủ");
    }
    const std::string killer = c.killerSeat == c.ownSeat ? "me" : "killer";
    auto& fish = sea.Object(0);
    Fish& view = sea.ViewOf(fish);
    // Scale and place are read before the kill, since the flight changes both.
    const float scale = view.transform().localScale().x;
    const Vec2 diedAt = Local(view.gameObject());

    sea.Kill(fish.ID, killer, 250);
    sea.Frames(1);
    auto* bubble = view.bubble.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    const Vec2 seat = FakeTableHost::playerPos[static_cast<std::size_t>(c.killerSeat)];

    sea.Advance(1.5);
    const Vec2 halfway = Local(view.gameObject());
    // Only asks that the view is nearer the seat than where it died, which leaves the shape of the
    // path free.
    EXPECT_LT(std::hypot(halfway.x - seat.x, halfway.y - seat.y), std::hypot(diedAt.x - seat.x, diedAt.y - seat.y));
    EXPECT_LT(view.transform().localScale().x, scale);

    // The last frame before the end: at the seat, where the mirrored layer draws it at the
    // seat's place on the screen.
    sea.Advance(1.5 - 2 * SeaTable::FrameSeconds);
    ExpectNear(Local(view.gameObject()), seat, 2.0f);
    // The expected place is the seat times the layer's scale: a scale of (-1, 1) turns (x, y) into
    // (-x, y).
    const auto& world = sea.driver.Find("World").transform();
    ExpectNear(SeaTable::Drawn(view.gameObject()),
               Vec2{seat.x * world.localScale().x, seat.y * world.localScale().y}, 2.0f);

    // The first of these frames reaches 3 s and the second goes past it, so the flight is over
    // even if rounding delays its end.
    sea.Frames(2);
    ExpectNear(Local(view.gameObject()), table::views::ParkedAt);
    // The same view shows the fish again once it is revived, so the shrinking must be undone.
    EXPECT_FLOAT_EQ(view.transform().localScale().x, scale);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_TRUE(sea.controller->fishDies.empty());
    sea.Advance(1.0);
    ExpectNear(Local(view.gameObject()), table::views::ParkedAt);
}

// Every seat occurs as the own seat and as the killer's, with the own kill covered by the first
// pair.
INSTANTIATE_TEST_SUITE_P(Seats, DeathFlight,
                         testing::Values(FlightCase{0, 0}, FlightCase{0, 1}, FlightCase{2, 0}, FlightCase{3, 2},
                                         FlightCase{1, 3}));

TEST(DeathFlightEffects, ThreeCoinsAndTheValueComeFromTheirPoolsAndGoBack) {
    SeaTable sea;
    sea.Enter("me", 0, "Me");
    auto& effects = sea.views().effects();
    // Sizes from before the kill: finding them unchanged at the end shows that the pools neither
    // grew nor lost an entry.
    const std::size_t coins = effects.coinPool().size();
    const std::size_t values = effects.earnPool().size();
    auto& fish = sea.Object(1);
    const Vec2 diedAt = Local(sea.ViewOf(fish).gameObject());

    sea.Kill(fish.ID, "me", 1234567);
    sea.Frames(1);
    // These counts must hold before the entries are indexed below, so a mismatch stops the test
    // here.
    ASSERT_EQ(effects.coinPool().inUseCount(), 3U);
    ASSERT_EQ(effects.earnPool().inUseCount(), 1U);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* coin = effects.coinPool().inUse()[i].Get();
        ASSERT_NE(coin, nullptr);
        // The coins start in a row 50 units apart: at x, x + 50 and x + 100 from where the fish
        // died.
        ExpectNear(Local(coin->gameObject()), Vec2{diedAt.x + 50.0f * static_cast<float>(i), diedAt.y});
        EXPECT_EQ(coin->playerIndex, 0);
    }
    const auto* value = effects.earnPool().inUse()[0].Get();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text->text(), "+1,234,567");

    // Bounce 0.8 s, wait 0.3 to 0.5 s, fly 0.3 s: all back by 1.7 s.
    sea.Advance(1.7);
    EXPECT_EQ(effects.coinPool().inUseCount(), 0U);
    EXPECT_EQ(effects.earnPool().inUseCount(), 0U);
    EXPECT_EQ(effects.coinPool().size(), coins);
    EXPECT_EQ(effects.earnPool().size(), values);
    EXPECT_EQ(sea.host->coinFlights, 3);
}

// The killer is seated, so the flight and its coins still happen; a zero amount leaves out only
// the value label.
TEST(DeathFlightEffects, APayoutOfZeroFliesWithCoinsButNoValue) {
    SeaTable sea;
    sea.Enter("me", 0, "Me");
    sea.Kill(sea.Object(2).ID, "me", 0);
    sea.Frames(1);
    EXPECT_EQ(sea.views().effects().coinPool().inUseCount(), 3U);
    EXPECT_EQ(sea.views().effects().earnPool().inUseCount(), 0U);
}

TEST(DeathWithoutKiller, RemoveAllParksEveryNormalFishAndTheyComeBackWhenRevived) {
    SeaTable sea;
    sea.Enter("me", 0, "Me");
    sea.Advance(0.5);
    sea.RemoveAll();
    sea.Frames(1);
    for (const auto* object : sea.world->allObjects) {
        SCOPED_TRACE(object->ID);
        ExpectNear(Local(sea.ViewOf(*object).gameObject()), table::views::ParkedAt);
    }
    for (const auto* special : sea.world->allSpecialObjects) {
        SCOPED_TRACE(special->ID);
        // Special fish are not removed with the rest. The loose bound only tells the sea from the
        // parking place, so they may swim freely.
        EXPECT_GT(Local(sea.ViewOf(*special).gameObject()).x, -1500);
    }
    EXPECT_EQ(sea.views().effects().coinPool().inUseCount(), 0U);

    auto& fish = sea.Object(0);
    // Health above zero is what brings the fish back; its view then leaves the parking place and
    // follows it again.
    fish.Health = fish.MaxHealth;
    fish.Pos.Set(100, 50);
    sea.Frames(2);
    // The fish may move during the two frames, so its position is read afterwards instead of
    // expecting (100, 50).
    ExpectNear(Local(sea.ViewOf(fish).gameObject()), Vec2{fish.Pos.X, fish.Pos.Y}, 5.0f);
}

TEST(DeathWithoutKiller, AKillerWhoIsNotSeatedParksTheViewAtOnce) {
    SeaTable sea;
    auto& fish = sea.Object(3);
    sea.Kill(fish.ID, "stranger", 500);
    // Checked before any frame runs: with no seat to fly to, the view is parked during the kill
    // itself. The check after the frame shows that the next update leaves it there.
    ExpectNear(Local(sea.ViewOf(fish).gameObject()), table::views::ParkedAt);
    sea.Frames(1);
    ExpectNear(Local(sea.ViewOf(fish).gameObject()), table::views::ParkedAt);
    EXPECT_EQ(sea.views().effects().coinPool().inUseCount(), 0U);
}

} // namespace
} // namespace tableviews
