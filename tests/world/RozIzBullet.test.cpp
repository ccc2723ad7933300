// Bullets: screen-edge bounces, target locks, hit tests against fish boxes, the pool hooks
// and the JSON form.
#include "WorldTestKit.hpp"

#include "messaging/json/JSON.hpp"
#include "world/RozIzBullet.hpp"
#include "world/RozIzObject.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;
using Tag = Kestrum::JSONBinaryTag;

// Works on single bullets and fish that the tests create, place and check themselves, with no
// world step running. Each holds on to the world it was made with, so the world has to outlive
// them; as test locals they are destroyed before the fixture.
class RozIzBulletTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world = MakeWorld(ClientId);
    }

    void CheckScreen(RozIzBullet& bullet) {
        bullet.CheckBound(Config::ScreenX, Config::ScreenY, Config::ScreenW, Config::ScreenH);
    }

    // An upright 40 x 40 fish box centred at (x, y).
    [[nodiscard]] std::unique_ptr<RozIzObject> FishAt(std::int32_t id, float x, float y) {
        auto fish = std::make_unique<RozIzObject>(*world);
        fish->ID = id;
        fish->Width = fish->Height = 40;
        fish->Type = Config::FishType::Shark;
        // The box takes its size from Width and Height here, so this call must follow every change
        // to them.
        fish->UpdateBound();
        fish->Pos.Set(x, y);
        fish->V.Set(0, 0);
        // Setting Pos does not move the box. A step of zero seconds carries the box to the new
        // position without moving the fish.
        fish->Update(0);
        return fish;
    }

    // A bullet whose circle sits at (x, y).
    [[nodiscard]] std::unique_ptr<RozIzBullet> BulletAt(float x, float y) {
        auto bullet = std::make_unique<RozIzBullet>(*world);
        bullet->Pos.Set(x, y);
        bullet->V.Set(0, 0);
        // As with the fish, a zero step brings the circle to Pos; a hit test before it would use
        // the parked position at -2000.
        bullet->Update(0);
        return bullet;
    }

    std::unique_ptr<GameRozIz> world;
};

TEST_F(RozIzBulletTest, ABulletIsBornParkedWithAllItsBounces) {
    const RozIzBullet bullet(*world);
    EXPECT_EQ(bullet.Pos.X, -2000);
    EXPECT_EQ(bullet.Pos.Y, -2000);
    EXPECT_EQ(bullet.Hit.X, -2000);
    EXPECT_EQ(bullet.BoundingBox.X(), -2000);
    EXPECT_EQ(bullet.BoundingBox.Radius(), 22);
    EXPECT_EQ(bullet.R, 22);
    EXPECT_EQ(bullet.BoundTime, 4);
    EXPECT_EQ(bullet.TargetId, -1);
    EXPECT_EQ(bullet.Type, Config::BulletType::Basic);
    EXPECT_FALSE(bullet.Active);
}

// The screen spans x in [-640, 640] and y in [-360, 360].
TEST_F(RozIzBulletTest, EachOutwardCrossingCostsABounceAndAnyOutsideDropsTheLock) {
    // Each axis is judged on its own. In "corner, in on one", x = -650 with velocity +100 is
    // already returning and costs nothing, while y = 370 with velocity +100 is turned and takes
    // the count from 4 to 3. The lock goes whenever the bullet is outside, whatever its direction.
    const struct {
        const char* name;
        Vector pos;
        Vector v;
        Vector expectedV;
        std::int32_t boundTime;
        bool locked;
    } cases[] = {
        {"left, outward", {-650, 0}, {-100, 0}, {100, 0}, 3, false},
        {"left, moving in", {-650, 0}, {100, 0}, {100, 0}, 4, false},
        {"right, outward", {650, 0}, {100, 5}, {-100, 5}, 3, false},
        {"bottom, outward", {0, -370}, {5, -100}, {5, 100}, 3, false},
        {"top, moving in", {0, 370}, {5, -100}, {5, -100}, 4, false},
        {"corner, outward on both", {650, 370}, {100, 100}, {-100, -100}, 2, false},
        {"corner, in on one", {-650, 370}, {100, 100}, {100, -100}, 3, false},
        {"inside", {0, 0}, {-100, -100}, {-100, -100}, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bullet = BulletAt(c.pos.X, c.pos.Y);
        bullet->V.Set(c.v);
        bullet->TargetId = 7;
        CheckScreen(*bullet);
        EXPECT_EQ(bullet->V.X, c.expectedV.X);
        EXPECT_EQ(bullet->V.Y, c.expectedV.Y);
        EXPECT_EQ(bullet->BoundTime, c.boundTime);
        EXPECT_EQ(bullet->TargetId, c.locked ? 7 : -1);
        // Since the position is not pulled back, a turned bullet can still be outside at the next
        // check. Counting only outward movement keeps that check from charging a second bounce and
        // turning it out again.
        EXPECT_EQ(bullet->Pos.X, c.pos.X) << "turned where it is, not mirrored";
        EXPECT_EQ(bullet->Pos.Y, c.pos.Y);
    }
}

TEST_F(RozIzBulletTest, TheFourthOutwardCrossingUsesTheLastBounce) {
    auto bullet = BulletAt(0, 0);
    bullet->V.Set(1400, 0);
    int crossings = 0;
    // At 1400 units per second a step covers about 46.7 units. The first edge is passed at step 14
    // and each further one 28 steps later, so the fourth falls at step 98; 200 merely stops the
    // loop if the count never reaches 0.
    for (int step = 0; step < 200 && bullet->BoundTime > 0; ++step) {
        const std::int32_t before = bullet->BoundTime;
        bullet->Update(1.0F / 30);
        CheckScreen(*bullet);
        // Adds up how far the count fell, so a step that cost two bounces would be noticed.
        crossings += before - bullet->BoundTime;
    }
    EXPECT_EQ(crossings, 4);
    EXPECT_EQ(bullet->BoundTime, 0);
}

TEST_F(RozIzBulletTest, ABulletHitsTheFishItsCircleTouches) {
    const auto fish = FishAt(5, 100, 0);
    // The box spans x 80..120, the circle's radius is 22.
    EXPECT_TRUE(BulletAt(100, 0)->TestHit(*fish));
    // 58 + 22 = 80 is exactly the box's left edge; at 57 the circle ends one unit short.
    EXPECT_TRUE(BulletAt(58, 0)->TestHit(*fish)) << "touching counts";
    EXPECT_FALSE(BulletAt(57, 0)->TestHit(*fish));
    // The nearest point is the corner (120, 20), 17 away on both axes, which makes about 24 and
    // exceeds 22. Comparing x and y ranges separately would report a hit. From (130, 30) the
    // distance is about 14.
    EXPECT_FALSE(BulletAt(137, 37)->TestHit(*fish)) << "off the corner";
    EXPECT_TRUE(BulletAt(130, 30)->TestHit(*fish));

    // The box turns with the fish's heading.
    const auto wide = FishAt(6, 0, 0);
    wide->Width = 200;
    wide->Height = 10;
    // Makes the box 200 x 10, long enough that turning it decides whether a bullet 90 units from
    // the centre touches it.
    wide->UpdateBound();
    wide->V.Set(0, 50);
    // This call brings the box to the new heading after V changed. The area is far larger than the
    // fish's surroundings, so no edge plays a part.
    wide->CheckBound(-1000, -1000, 2000, 2000);
    EXPECT_TRUE(BulletAt(90, 0)->TestHit(*wide)) << "heading up, the long side lies along x";
    wide->V.Set(50, 0);
    wide->CheckBound(-1000, -1000, 2000, 2000);
    // Now only 5 units of the box lie on each side along x, while the circle reaches in to 90 - 22
    // = 68.
    EXPECT_FALSE(BulletAt(90, 0)->TestHit(*wide)) << "heading right, it stands along y";
    EXPECT_TRUE(BulletAt(0, 90)->TestHit(*wide));
}

TEST_F(RozIzBulletTest, ALockedBulletPassesThroughOtherFishUntilItLosesTheLock) {
    const auto other = FishAt(4, 100, 0);
    const auto target = FishAt(5, 300, 0);
    auto bullet = BulletAt(100, 0);
    bullet->TargetId = 5;
    // The bullet lies right on the centre of this fish, so only the lock on fish 5 can prevent the
    // hit.
    EXPECT_FALSE(bullet->TestHit(*other));
    bullet->Pos.Set(300, 0);
    bullet->Update(0);
    EXPECT_TRUE(bullet->TestHit(*target));

    // Beyond the right edge at 640. The bullet has no velocity, so it is the position alone that
    // costs it the lock.
    bullet->Pos.Set(700, 0);
    CheckScreen(*bullet);
    EXPECT_EQ(bullet->TargetId, -1);
    bullet->Pos.Set(100, 0);
    bullet->Update(0);
    EXPECT_TRUE(bullet->TestHit(*other)) << "after leaving the screen it hits whatever it meets";
}

TEST_F(RozIzBulletTest, MovingAndRecyclingKeepTheCircleAndHooksInStep) {
    auto bullet = BulletAt(0, 0);
    bullet->ID = 1042;
    bullet->V.Set(300, -150);
    // Half a second at (300, -150) gives (150, -75), values a float holds exactly, so equality is
    // a fair test.
    bullet->Update(0.5F);
    EXPECT_EQ(bullet->Pos.X, 150);
    EXPECT_EQ(bullet->BoundingBox.X(), 150);
    EXPECT_EQ(bullet->BoundingBox.Y(), -75);

    std::vector<std::int32_t> recycled;
    bullet->OnRecycle = [&](std::int32_t id) { recycled.push_back(id); };
    // Both fields are moved off their defaults first, otherwise the checks after Recycle() would
    // pass even if it restored nothing.
    bullet->BoundTime = 0;
    bullet->TargetId = 9;
    bullet->Recycle();
    EXPECT_EQ(bullet->BoundTime, 4);
    EXPECT_EQ(bullet->TargetId, -1);
    EXPECT_EQ(recycled, (std::vector<std::int32_t>{1042}));
}

TEST_F(RozIzBulletTest, WritesItsFlightShooterTypeAndRadius) {
    auto bullet = BulletAt(12.5F, -3);
    bullet->V.Set(700, 0);
    bullet->PlayerId = "Bảo";
    bullet->Type = Config::BulletType::Bullet4;
    const NodeRef json = bullet->ToJson();
    // Value, Power, the bounce count and the target are not written, so a receiver has to work out
    // the price from the type and its own blind. Floats with whole values appear without a decimal
    // point; the tags below show that they are floats all the same.
    EXPECT_EQ(json.ToString(), R"({"pos":{"x":12.5,"y":-3},"v":{"x":700,"y":0},"playerId":"Bảo","type":4,"r":22})");
    EXPECT_EQ(json["pos"]["x"]->GetJsonType(), Tag::FloatValue);
    EXPECT_EQ(json["r"]->GetJsonType(), Tag::FloatValue);
    EXPECT_EQ(json["type"]->GetJsonType(), Tag::UShortValue) << "an int node";
}

TEST_F(RozIzBulletTest, ReadsAShotAndPricesItAtTheWorldsBlind) {
    // Has to come before ParseJson, which prices the shot with the blind index the world holds at
    // that moment.
    world->startInit(2);
    RozIzBullet* bullet = world->obtainBullet();
    bullet->ParseJson(
        Kestrum::JSON::Parse(R"({"pos":{"x":1,"y":2},"v":{"x":3,"y":4},"playerId":"an","type":3,"r":30})"));
    EXPECT_EQ(bullet->Pos.Y, 2);
    EXPECT_EQ(bullet->V.X, 3);
    EXPECT_EQ(bullet->PlayerId, "an");
    EXPECT_EQ(bullet->Type, Config::BulletType::Bullet3);
    EXPECT_EQ(bullet->Value, Config::GetBulletValue(2, Config::BulletType::Bullet3));
    EXPECT_EQ(bullet->Value, 500);
    EXPECT_EQ(bullet->Power, 100);
    EXPECT_EQ(bullet->R, 30);
    // R takes the 30 from the message but the circle does not follow, so a sent radius does not
    // widen the area that hits.
    EXPECT_EQ(bullet->BoundingBox.Radius(), 22) << "the circle keeps the radius it was made with";
    EXPECT_EQ(bullet->BoundTime, 4);
    EXPECT_EQ(bullet->TargetId, -1);
}

TEST_F(RozIzBulletTest, AnUnreadableTypeIsABasicBullet) {
    for (const char* text : {R"({"type":"súng"})", R"({"type":99999999999})", R"({})"}) {
        SCOPED_TRACE(text);
        RozIzBullet bullet(*world);
        // Set to something other than Basic, so that the result must come from the parse.
        bullet.Type = Config::BulletType::Bullet6;
        // A wrong kind, a number beyond 32 bits and a missing key all fall back to Basic without
        // throwing, whereas Player::ParseJson throws on a value it cannot convert.
        bullet.ParseJson(Kestrum::JSON::Parse(text));
        EXPECT_EQ(bullet.Type, Config::BulletType::Basic);
        EXPECT_EQ(bullet.Value, 0);
        EXPECT_EQ(bullet.Power, 1);
        EXPECT_EQ(bullet.PlayerId, "");
    }
}

} // namespace
} // namespace RozIz::Libs
