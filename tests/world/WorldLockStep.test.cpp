// The phone's world follows the server's bit for bit when both start from one snapshot and
// take the same steps: the same code, the same float operations, the same plans.
#include "PlayTestKit.hpp"

#include "messaging/json/JSONObject.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace RozIz::Libs {
namespace {

constexpr float Step = 0.017F;
constexpr std::int64_t StepMs = 17;
constexpr char Shooter[] = "shooter";

class WorldLockStep : public PlayTest {
protected:
    // A server table with one player, stepped once (every fish has ticked), and a client
    // world loaded from its snapshot at age 0.
    void SetUp() override {
        PlayTest::SetUp();
        server = SeededWorld(ServerNumber, 20260101);
        server->startInit(1);
        ASSERT_NE(server->RegisterPlayer(Shooter, 1'000'000), nullptr);
        server->OnObjectDie = [this](const Kestrum::NodeRef& json) { serverDeaths.insert(json["id"]->AsInt()); };
        server->Update(Step);
        client = SeededWorld(ClientId, 7);
        client->ParseJson(server->ToJson());
        ASSERT_EQ(client->allObjects.size(), server->allObjects.size());
        ASSERT_EQ(client->allSpecialObjects.size(), server->allSpecialObjects.size());
        ASSERT_NE(client->getPlayer(Shooter), nullptr);
    }

    void StepBoth() {
        now += StepMs;
        serverDeaths.clear();
        server->Update(Step);
        client->Update(Step);
        elapsed += Step;
    }

    // Every fish alive in the client world moves as its server twin; a fish that died in
    // the client during the step left the server's sea in the same step.
    void ExpectLiveFishIdentical(const std::vector<RozIzObject*>& clientFish,
                                 const std::vector<RozIzObject*>& serverFish) {
        for (std::size_t i = 0; i < clientFish.size(); ++i) {
            const RozIzObject& mine = *clientFish[i];
            const RozIzObject& theirs = *serverFish[i];
            ASSERT_EQ(mine.ID, theirs.ID);
            const bool wasAlive = alive.contains(mine.ID);
            if (mine.Health > 0) {
                ASSERT_TRUE(wasAlive) << "fish " << mine.ID << " came back on the phone";
                ASSERT_EQ(MotionFingerprint(mine), MotionFingerprint(theirs))
                    << "fish " << mine.ID << " after " << elapsed << " s";
                // The phone knows the next plan until it starts; the server then draws the
                // one after it and would send it.
                if (mine.NextMoveType != Config::MoveType::None) {
                    ASSERT_EQ(NextPlanFingerprint(mine), NextPlanFingerprint(theirs))
                        << "fish " << mine.ID << " after " << elapsed << " s";
                }
            } else if (wasAlive) {
                EXPECT_TRUE(serverDeaths.contains(mine.ID)) << "fish " << mine.ID << " after " << elapsed << " s";
                alive.erase(mine.ID);
            }
        }
    }

    void TrackLiveFish() {
        for (const auto* list : {&client->allObjects, &client->allSpecialObjects}) {
            for (const RozIzObject* fish : *list) {
                if (fish->Health > 0) {
                    alive.insert(fish->ID);
                }
            }
        }
    }

    std::unique_ptr<GameRozIz> server;
    std::unique_ptr<GameRozIz> client;
    std::set<std::int32_t> serverDeaths;
    std::set<std::int32_t> alive;
    float elapsed = 0;
};

TEST_F(WorldLockStep, EveryLiveFishStaysBitIdenticalForThirteenSeconds) {
    TrackLiveFish();
    ASSERT_GT(alive.size(), 20U);
    const std::size_t startAlive = alive.size();
    while (elapsed < 13.0F) {
        StepBoth();
        ExpectLiveFishIdentical(client->allObjects, server->allObjects);
        ExpectLiveFishIdentical(client->allSpecialObjects, server->allSpecialObjects);
        if (HasFatalFailure()) {
            return;
        }
    }
    // The run means something: fish turned, changed plans and left on both sides alike.
    EXPECT_LT(alive.size(), startAlive);
    EXPECT_GE(alive.size(), 2U);
}

TEST_F(WorldLockStep, OneShotFliesTheSamePathAndHitsTheSameFishFirst) {
    TrackLiveFish();
    for (int i = 0; i < 60; ++i) {
        StepBoth();
    }
    // Aim from the seat's gun at the nearest live fish on the screen.
    const Vector seat(-320, -320);
    const RozIzObject* aim = nullptr;
    for (const RozIzObject* fish : client->allObjects) {
        const bool onScreen = std::abs(fish->Pos.X) < 600 && std::abs(fish->Pos.Y) < 330;
        if (fish->Health > 0 && onScreen &&
            (aim == nullptr || fish->Pos.SquareDistance(seat) < aim->Pos.SquareDistance(seat))) {
            aim = fish;
        }
    }
    ASSERT_NE(aim, nullptr);
    const auto rad = static_cast<float>(std::atan2(aim->Pos.Y - seat.Y, aim->Pos.X - seat.X));

    std::optional<std::pair<std::int32_t, std::int32_t>> clientHit;
    client->OnBulletHitClient = [&](std::int32_t bullet, std::int32_t fish) { clientHit.emplace(bullet, fish); };
    server->Shoot(Shooter, rad, Config::BulletType::Bullet1, -1, false, false);
    client->Shoot(Shooter, rad, Config::BulletType::Bullet1, -1, false, false);
    ASSERT_EQ(server->activeBullets.size(), 1U);
    ASSERT_EQ(client->activeBullets.size(), 1U);
    RozIzBullet& serverBullet = *server->activeBullets.front();
    RozIzBullet& clientBullet = *client->activeBullets.front();
    ASSERT_EQ(BulletFingerprint(serverBullet), BulletFingerprint(clientBullet));

    std::map<std::int32_t, float> healthBefore;
    while (!client->activeBullets.empty()) {
        ASSERT_LT(elapsed, 10.0F) << "the bullet never came back";
        healthBefore.clear();
        for (const RozIzObject* fish : server->allObjects) {
            healthBefore[fish->ID] = fish->Health;
        }
        StepBoth();
        ASSERT_EQ(server->activeBullets.size(), client->activeBullets.size()) << "after " << elapsed << " s";
        if (!client->activeBullets.empty()) {
            ASSERT_EQ(BulletFingerprint(serverBullet), BulletFingerprint(clientBullet)) << "after " << elapsed << " s";
        }
    }
    ASSERT_TRUE(clientHit.has_value()) << "the bullet ran out of bounces";
    EXPECT_EQ(clientHit->first, serverBullet.ID);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(serverBullet.Hit), std::bit_cast<std::uint64_t>(clientBullet.Hit));
    // The server's fish that lost health (or died) in that step is the one the phone showed.
    std::vector<std::int32_t> hitOnServer;
    for (const RozIzObject* fish : server->allObjects) {
        if (fish->Health < healthBefore[fish->ID] || serverDeaths.contains(fish->ID)) {
            hitOnServer.push_back(fish->ID);
        }
    }
    ASSERT_EQ(hitOnServer.size(), 1U);
    EXPECT_EQ(hitOnServer.front(), clientHit->second);
}

// Two server worlds with one seed given the same players, shots and steps stay identical:
// kills, payouts, revivals and herds draw in a fixed order.
TEST_F(WorldLockStep, ServerWorldsWithOneSeedReplayExactly) {
    auto twin = SeededWorld(ServerNumber, 20260101);
    auto first = SeededWorld(ServerNumber, 20260101);
    for (GameRozIz* world : {first.get(), twin.get()}) {
        world->startInit(1);
        world->RegisterPlayer(Shooter, 1'000'000);
    }
    for (int step = 0; step < 3000; ++step) {
        now += StepMs;
        if (step % 10 == 0) {
            const auto rad = static_cast<float>(step % 157) / 100.0F;
            first->Shoot(Shooter, rad, Config::BulletType::Bullet6, -1, false, false);
            twin->Shoot(Shooter, rad, Config::BulletType::Bullet6, -1, false, false);
        }
        first->Update(Step);
        twin->Update(Step);
        ASSERT_EQ(WorldFingerprint(*first), WorldFingerprint(*twin)) << "step " << step;
    }
    // Fish were killed and paid, and the dead came back.
    EXPECT_NE(first->getPlayer(Shooter)->CashGain, 0);
}

} // namespace
} // namespace RozIz::Libs
