// A fish at the edges of its area, its hit box growing with value, hits and removal.
#include "WorldTestKit.hpp"

#include "messaging/json/JSONObject.hpp"
#include "world/RozIzBullet.hpp"
#include "world/RozIzObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kind = Config::FishType;

// Runs on a client world unless a test makes its own server world. The difference matters: in the
// table below a fish dying on the client stays at its mirrored position, while on the server it is
// parked at 2000.
class FishBoundsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world = MakeWorld(ClientId);
    }

    // Position and hit box are set separately so that they agree before the first check. The
    // callback counts into the fixture, so hitBounds adds up over every fish made in a test until
    // it is reset.
    [[nodiscard]] std::unique_ptr<RozIzObject> FishAt(GameRozIz& owner, Vector pos, Vector v) {
        auto fish = std::make_unique<RozIzObject>(owner);
        fish->Type = Kind::SeaFish;
        fish->Pos.Set(pos);
        fish->V.Set(v);
        fish->BoundingBox.SetX(static_cast<double>(pos.X));
        fish->BoundingBox.SetY(static_cast<double>(pos.Y));
        fish->onHitBound = [this](RozIzObject&) { ++hitBounds; };
        return fish;
    }

    void CheckWorldArea(RozIzObject& fish) {
        fish.CheckBound(Config::WorldX, Config::WorldY, Config::WorldW, Config::WorldH);
    }

    std::unique_ptr<GameRozIz> world;
    int hitBounds = 0;
};

// The World area spans x in [-1200, 1200] and y in [-850, 850].
TEST_F(FishBoundsTest, EdgesReflectMirrorAndKillAsTheStateAndTheFishSay) {
    // An outward crossing turns the velocity and mirrors the position about the edge: -1210 at the
    // left edge becomes 2 x -1200 + 1210 = -1190, and 900 at the top becomes 2 x 850 - 900 = 800.
    // In NewWave the velocity turns but the position stays. An edge crossed while swimming in
    // suppresses the report, the death and any later mirroring, which is why the two mixed corners
    // end differently. Death needs Playing and a fish that is neither special, nor a shadow, nor a
    // BombFish.
    const struct {
        const char* name;
        State state;
        Kind type;
        bool special;
        bool shadow;
        Vector pos;
        Vector v;
        Vector expectedPos;
        Vector expectedV;
        bool dies;
        bool reported;
    } cases[] = {
        {"left, outward, playing",
         State::Playing,
         Kind::SeaFish,
         false,
         false,
         {-1210, 0},
         {-50, 0},
         {-1190, 0},
         {50, 0},
         true,
         true},
        {"left, swimming in",
         State::Playing,
         Kind::SeaFish,
         false,
         false,
         {-1210, 0},
         {50, 0},
         {-1210, 0},
         {50, 0},
         false,
         false},
        {"right, outward, new wave",
         State::NewWave,
         Kind::SeaFish,
         false,
         false,
         {1210, 100},
         {50, 0},
         {1210, 100},
         {-50, 0},
         false,
         true},
        {"corner, outward, waiting",
         State::Waiting,
         Kind::SeaFish,
         false,
         false,
         {1210, 860},
         {50, 30},
         {1190, 840},
         {-50, -30},
         false,
         true},
        {"left in, top out: no edge mirrors",
         State::Playing,
         Kind::SeaFish,
         false,
         false,
         {-1210, 860},
         {50, 30},
         {-1210, 860},
         {50, -30},
         false,
         false},
        {"right out, top in: only the first mirrors",
         State::Playing,
         Kind::SeaFish,
         false,
         false,
         {1210, 860},
         {50, -30},
         {1190, 860},
         {-50, -30},
         false,
         false},
        {"bottom, outward, special",
         State::Playing,
         Kind::GoldenFrog,
         true,
         false,
         {0, -870},
         {0, -40},
         {0, -830},
         {0, 40},
         false,
         true},
        {"top, outward, shadow",
         State::Playing,
         Kind::SeaFish,
         false,
         true,
         {0, 900},
         {0, 40},
         {0, 800},
         {0, -40},
         false,
         true},
        {"top, outward, bomb fish",
         State::Playing,
         Kind::BombFish,
         false,
         false,
         {0, 900},
         {0, 40},
         {0, 800},
         {0, -40},
         false,
         true},
        {"inside", State::Playing, Kind::SeaFish, false, false, {100, 100}, {0, 40}, {100, 100}, {0, 40}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world->WorldState = c.state;
        // The count is reset for each case because the callback of every fish adds to the same
        // field.
        hitBounds = 0;
        auto fish = FishAt(*world, c.pos, c.v);
        fish->Type = c.type;
        fish->isSpecial = c.special;
        fish->isShadow = c.shadow;
        fish->Health = 500;
        CheckWorldArea(*fish);
        EXPECT_EQ(fish->Pos.X, c.expectedPos.X);
        EXPECT_EQ(fish->Pos.Y, c.expectedPos.Y);
        EXPECT_EQ(fish->V.X, c.expectedV.X);
        EXPECT_EQ(fish->V.Y, c.expectedV.Y);
        // -1 is the mark of a dead fish; 500 shows that an edge takes no partial health.
        EXPECT_EQ(fish->Health, c.dies ? -1 : 500);
        EXPECT_EQ(hitBounds, c.reported ? 1 : 0);
        // The box has to follow a mirrored position at once, or hits would be tested against the
        // place the fish has left.
        EXPECT_EQ(fish->BoundingBox.X(), fish->Pos.X);
    }
}

// The box angle is the heading in degrees minus 90, so a fish swimming along +x, at 0 degrees, has
// its box at -90. No edge is touched here: the turn happens on every check.
TEST_F(FishBoundsTest, TheBoxAndTheHeadingFollowTheVelocityOnEveryCall) {
    auto fish = FishAt(*world, {0, 0}, {50, 0});
    CheckWorldArea(*fish);
    EXPECT_NEAR(fish->BoundingBox.Rotation(), -90, 1e-4) << "a picture heading up turned to +x";
    EXPECT_EQ(fish->direction.X, 1);
    EXPECT_EQ(fish->direction.Y, 0);

    // This velocity points at 45 degrees, so following it would give a direction near (0.71, 0.71)
    // and a box at -45. At a speed of about 0.07 the last heading is kept instead.
    fish->V.Set(0.05F, 0.05F);
    CheckWorldArea(*fish);
    EXPECT_EQ(fish->direction.X, 1) << "too slow to tell a heading";
    EXPECT_NEAR(fish->BoundingBox.Rotation(), -90, 1e-4);
}

TEST_F(FishBoundsTest, AJumpingFishThatTouchesAnEdgePushesAlongItsNewHeading) {
    // Waiting keeps the fish alive at the edge, so the turned acceleration can be read afterwards.
    world->WorldState = State::Waiting;
    auto fish = FishAt(*world, {-1210, 0}, {-50, 0});
    fish->Type = Kind::Cuttle;
    fish->MoveType = Config::MoveType::Jump;
    fish->SpeedUp = true;
    fish->A.Set(-150, 0);
    CheckWorldArea(*fish);
    // The velocity turns from (-50, 0) to (50, 0), and the push keeps its size of 150 but takes
    // the new direction. Left at -150 it would drive the fish back out.
    EXPECT_EQ(fish->A.X, 150);
    EXPECT_EQ(fish->A.Y, 0);
}

// On a server one edge check runs the whole death: health and value are cleared, the fish is
// parked, both callbacks fire once, the fish is queued and the event goes out.
TEST_F(FishBoundsTest, AServerFishThatLeavesIsRemovedQueuedAndReported) {
    const auto server = MakeWorld(ServerNumber);
    server->WorldState = State::Playing;
    std::vector<std::string> died;
    server->OnObjectDie = [&](const Kestrum::NodeRef& json) { died.push_back(json.ToString()); };
    auto fish = FishAt(*server, {1250, 0}, {60, 0});
    fish->ID = 123;
    fish->Health = 300;
    fish->Value = 70;
    int deaths = 0;
    fish->onDie = [&](RozIzObject&) { ++deaths; };

    CheckWorldArea(*fish);
    EXPECT_EQ(fish->Health, -1);
    EXPECT_EQ(fish->Value, 0);
    EXPECT_EQ(fish->Pos.X, 2000) << "parked";
    EXPECT_EQ(fish->V.X, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hitBounds, 1);
    ASSERT_EQ(server->deadFish.size(), 1U);
    EXPECT_EQ(server->deadFish.front(), fish.get());
    // The value and health from before the death are kept for a revival, so they must be saved
    // before Value becomes 0 and Health becomes -1. The event below reports value 0, not the 70
    // the fish held.
    EXPECT_EQ(fish->reviveValue, 70);
    EXPECT_EQ(fish->reviveHealth, 300);
    EXPECT_EQ(died, (std::vector<std::string>{R"({"playerId":"","id":123,"value":0,"time":1700000000000})"}));
}

// The rate is 1 + 0.2 x Value / MaxValue with the ratio capped at 1: 50 of 100 gives 1.1, and 500
// of 100 stops at 1.2. A MaxValue of 0 gives 1 instead of a division by zero. Shark, CaThanTai,
// GoldenFrog, MerMan, Phoenix and MermaidBig stay at 1 whatever their value.
TEST_F(FishBoundsTest, TheBoxGrowsWithValueUpToTheFillScale) {
    const struct {
        Kind type;
        std::int64_t value;
        std::int64_t maxValue;
        float rate;
    } cases[] = {
        {Kind::Cuttle, 50, 100, 1.1F},
        {Kind::Cuttle, 500, 100, 1.2F},
        {Kind::Cuttle, 0, 100, 1},
        {Kind::Cuttle, 50, 0, 1},
        {Kind::Basic, 100, 100, 1.2F},
        {Kind::Fish25, 100, 100, 1.2F},
        {Kind::Shark, 1000000, 10, 1},
        {Kind::CaThanTai, 100, 1, 1},
        {Kind::GoldenFrog, 100, 1, 1},
        {Kind::MerMan, 100, 1, 1},
        {Kind::Phoenix, 100, 1, 1},
        {Kind::MermaidBig, 100, 1, 1},
        {Kind::MermaidSmall, 100, 100, 1.2F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SCOPED_TRACE(c.value);
        auto fish = FishAt(*world, {0, 0}, {0, 0});
        fish->Type = c.type;
        fish->Width = 20;
        fish->Height = 40;
        fish->Value = c.value;
        fish->MaxValue = c.maxValue;
        fish->UpdateBound();
        EXPECT_FLOAT_EQ(fish->EnlargeRate(), c.rate);
        const auto& local = fish->BoundingBox.Vertices();
        // Corner 2 lies half a width and half a height from the centre, so a rate of 1.1 puts it
        // at (11, 22).
        EXPECT_FLOAT_EQ(static_cast<float>(local[2].x), c.rate * 20 / 2);
        EXPECT_FLOAT_EQ(static_cast<float>(local[2].y), c.rate * 40 / 2);
    }
}

TEST_F(FishBoundsTest, AHitCostsHealthAddsValueAndCountsFromTheNextMove) {
    auto fish = FishAt(*world, {0, 0}, {10, 0});
    fish->Type = Kind::Cuttle;
    fish->Health = 500;
    fish->Width = fish->Height = 10;
    fish->MaxValue = 100;
    fish->UpdateBound();
    // Moving the box brings its transformed corners up to date with the size UpdateBound has just
    // set, which gives the starting half width of 5.
    fish->BoundingBox.SetX(0);
    ASSERT_NEAR(fish->BoundingBox.TransformedVertices()[2].x, 5, 1e-9);
    RozIzBullet bullet(*world);
    bullet.Power = 100;
    bullet.Value = 100;
    bullet.PlayerId = "an";

    fish->OnHit(bullet);
    EXPECT_EQ(fish->Health, 400);
    EXPECT_EQ(fish->Value, 100);
    EXPECT_FLOAT_EQ(fish->EnlargeRate(), 1.2F);
    EXPECT_EQ(fish->whoShoots.count("an"), 1U);
    EXPECT_NEAR(fish->BoundingBox.TransformedVertices()[2].x, 5, 1e-9) << "the old size until the box moves";
    fish->Update(0.1F);
    // The move covers 10 x 0.1 = 1 and the half width is now 10 x 1.2 / 2 = 6, so the corner lands
    // at 7.
    EXPECT_NEAR(fish->BoundingBox.TransformedVertices()[2].x, 1 + 6, 1e-5);
}

TEST_F(FishBoundsTest, RemovalParksTheFishAndLeavesItsHealthToTheCaller) {
    auto fish = FishAt(*world, {10, 20}, {30, 40});
    RozIzObject leader(*world);
    fish->MimicTarget = &leader;
    fish->followShadow = true;
    fish->Health = 250;
    int deaths = 0;
    // A callback that clears itself while it runs, as the waves' callbacks do.
    fish->onDie = [&deaths](RozIzObject& dying) {
        // Clearing onDie destroys the function it holds, yet deaths is still reached through the
        // capture on the next line. Remove therefore has to run the callback from somewhere other
        // than the member.
        dying.onDie = nullptr;
        ++deaths;
    };
    fish->Remove();
    EXPECT_EQ(fish->Pos.X, 2000);
    EXPECT_EQ(fish->Pos.Y, 2000);
    EXPECT_EQ(fish->V.X, 0);
    EXPECT_EQ(fish->V.Y, 0);
    EXPECT_EQ(fish->BoundingBox.X(), 2000);
    EXPECT_EQ(fish->MimicTarget, nullptr);
    EXPECT_FALSE(fish->followShadow);
    // Remove does not mark the fish dead; a caller that wants Health at -1 sets it itself.
    EXPECT_EQ(fish->Health, 250);
    EXPECT_EQ(deaths, 1);
    // Remove must not put the callback back after running it, or the clearing would be lost.
    EXPECT_FALSE(fish->onDie);
}

} // namespace
} // namespace RozIz::Libs
