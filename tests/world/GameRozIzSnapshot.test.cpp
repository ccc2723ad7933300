// Writing and loading world snapshots, the update snapshot, and the phone's death pushes.
#include "PlayTestKit.hpp"

#include "messaging/json/JSON.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
namespace JSON = Kestrum::JSON;

class Snapshot : public PlayTest {
protected:
    [[nodiscard]] static std::vector<std::string> KeysOf(const NodeRef& node) { return node->Keys(); }
};

TEST_F(Snapshot, FullAndUpdateFormsInKeyOrder) {
    auto world = SeededWorld(ServerNumber, 1);
    world->startInit(2);
    world->RegisterPlayer("a", 10);
    world->RegisterPlayer("b", 20000);
    world->RegisterPlayer("c", 30000);
    world->RemovePlayer("a", Config::QuitReason::Normal);
    world->Shoot("b", 1, Config::BulletType::Bullet1, -1, false, false);

    const NodeRef full = world->ToJson();
    EXPECT_EQ(KeysOf(full), (std::vector<std::string>{"objects", "sobjects", "bullets", "players", "time", "wstate",
                                                      "blind", "blindIndex"}));
    EXPECT_EQ(full["objects"]->Count(), 100);
    EXPECT_EQ(full["sobjects"]->Count(), 2);
    EXPECT_EQ(full["bullets"]->Count(), 1);
    // Occupied seats in order: seat 1 before seat 2.
    ASSERT_EQ(full["players"]->Count(), 2);
    EXPECT_EQ(full["players"][0]["playerId"], "b");
    EXPECT_EQ(full["players"][1]["playerId"], "c");
    EXPECT_EQ(full["time"]->AsLong(), now);
    EXPECT_EQ(full["wstate"]->AsInt(), 1);
    EXPECT_EQ(full["blind"]->AsLong(), Config::GetTableBlind(2));
    EXPECT_EQ(full["blindIndex"]->AsInt(), 2);

    const NodeRef update = world->ToJsonExcludeBullets();
    EXPECT_FALSE(update->HasKey("bullets"));

    const NodeRef message = JSONObject::Make();
    world->getWorldStateOnChange(message);
    EXPECT_FALSE(message->HasKey("world"));
    world->WorldState = State::NewWave;
    world->getWorldStateOnChange(message);
    EXPECT_FALSE(message["world"]->HasKey("bullets"));
    EXPECT_EQ(message["world"]["wstate"]->AsInt(), 3);
}

TEST_F(Snapshot, ASnapshotTwoSecondsOldIsCaughtUpAndOneFromTheFutureIsNot) {
    const std::vector<FishRecord> fish{{.id = 5, .x = 0, .y = 0, .vx = 40, .vy = 30}};
    for (const std::int64_t ageMs : {2000, -1000}) {
        SCOPED_TRACE(ageMs);
        auto world = SeededWorld(ClientId, 1);
        world->ParseJson(SnapshotJson(fish, {}, now - ageMs));
        auto twin = SeededWorld(ClientId, 1);
        twin->ParseJson(SnapshotJson(fish));
        RozIzObject& expected = *twin->getObj(5);
        expected.AdvanceTime(static_cast<float>(ageMs) / 1000, RozIzObject::CatchUpStepS);
        const RozIzObject& loaded = *world->getObj(5);
        EXPECT_EQ(MotionFingerprint(loaded), MotionFingerprint(expected));
        EXPECT_EQ(loaded.Pos.X > 0, ageMs > 0);
    }
}

TEST_F(Snapshot, TheAgeCountsByTheServersClock) {
    SetServerClockOffset(-500);
    std::vector<float> ages;
    auto world = SeededWorld(ClientId, 1);
    world->OnTimeDifferent = [&](float age) {
        ages.push_back(age);
        return false;
    };
    world->ParseJson(SnapshotJson({}, {}, now - 2000));
    EXPECT_EQ(ages, std::vector<float>{1.5F});
}

TEST_F(Snapshot, ARefusedSnapshotKeepsOnlyItsHeader) {
    auto world = SeededWorld(ClientId, 1);
    std::vector<float> ages;
    world->OnTimeDifferent = [&](float age) {
        ages.push_back(age);
        return age > 900 || age < -900;
    };
    NodeRef snapshot = SnapshotJson({{.id = 5}}, {{.id = 6, .type = Config::FishType::GoldenFrog}});
    snapshot["players"]->Add(Player().ToJson());
    snapshot->Remove("time");
    world->ParseJson(snapshot);
    ASSERT_EQ(ages.size(), 1U);
    // Without "time" the snapshot counts as sent in 1970.
    EXPECT_FLOAT_EQ(ages[0], static_cast<float>(now) / 1000);
    EXPECT_EQ(world->Id(), 42);
    EXPECT_EQ(world->TableBlindIndex, 1);
    EXPECT_EQ(world->WorldState, State::Playing);
    EXPECT_TRUE(world->allObjects.empty());
    EXPECT_TRUE(world->allSpecialObjects.empty());
    EXPECT_TRUE(world->IsEmpty());
}

TEST_F(Snapshot, AServerSnapshotLoadsIntoAPhoneWorldAsItWasWritten) {
    auto server = SeededWorld(ServerNumber, 5);
    server->startInit(1);
    server->RegisterPlayer("a", 1000);
    server->Shoot("a", 0.5F, Config::BulletType::Bullet2, -1, false, false);
    for (int i = 0; i < 30; ++i) {
        server->Update(0.017F);
    }
    server->Shoot("a", 0.5F, Config::BulletType::Bullet2, -1, false, false);
    auto client = SeededWorld(ClientId, 6);
    client->ParseJson(server->ToJson());
    EXPECT_EQ(client->allObjects.size(), server->allObjects.size());
    EXPECT_EQ(client->allSpecialObjects.size(), 2U);
    EXPECT_EQ(client->activeBullets.size(), server->activeBullets.size());
    ASSERT_NE(client->getPlayer("a"), nullptr);
    EXPECT_EQ(client->getPlayer("a")->Cash, server->getPlayer("a")->Cash);
    EXPECT_EQ(client->getObj(server->allObjects[7]->ID), client->allObjects[7]);
    // The phone writes back what it read (the fish values apart, which it predicts itself).
    for (std::size_t i = 0; i < client->allObjects.size(); ++i) {
        NodeRef mine = JSON::Parse(client->allObjects[i]->ToJson().ToString());
        NodeRef theirs = JSON::Parse(server->allObjects[i]->ToJson().ToString());
        mine->Remove("V");
        theirs->Remove("V");
        EXPECT_EQ(mine.ToString(), theirs.ToString());
    }
}

TEST_F(Snapshot, DeathPushesActOnlyWhenNewerThanTheLastUpdate) {
    auto world = SeededWorld(ClientId, 1);
    world->ParseJson(SnapshotJson({{.id = 5}, {.id = 6}}, {{.id = 7, .type = Config::FishType::GoldenFrog},
                                                           {.id = 8, .type = Config::FishType::BombFish}}));
    RozIzObject& fish = *world->getObj(5);
    fish.lastTimeStamp = 1000;
    fish.Value = 70;
    world->KillObject(5, 1000);
    EXPECT_GT(fish.Health, 0);
    world->KillObject(5, 1001);
    EXPECT_EQ(fish.Health, -1);
    EXPECT_EQ(fish.lastTimeStamp, 1001);
    EXPECT_FLOAT_EQ(fish.Pos.X, 2000);
    EXPECT_EQ(fish.Value, 70);
    world->KillObject(99, 5000);

    RozIzObject& other = *world->getObj(6);
    other.Value = 30;
    world->KillAllObject(1001);
    // Fish 5 holds 1001 already; the specials are spared.
    EXPECT_EQ(fish.Value, 70);
    EXPECT_EQ(other.Health, -1);
    EXPECT_EQ(other.Value, 0);
    EXPECT_GT(world->getObj(7)->Health, 0);
    EXPECT_GT(world->getObj(8)->Health, 0);
}

TEST_F(Snapshot, AnUpdateSnapshotChangesOnlyWhatTheWorldHolds) {
    auto world = SeededWorld(ClientId, 1);
    world->ParseJson(SnapshotJson({{.id = 5}}));
    Player* seated = world->RegisterPlayer("a", 1, Player().ToJson());
    ASSERT_NE(seated, nullptr);

    auto update = JSONObject::Make();
    auto objects = JSONArray::Make();
    objects->Add(FishJson({.id = 5, .x = 77}));
    objects->Add(FishJson({.id = 99, .x = 88}));
    update->Add("objects", objects);
    auto players = JSONArray::Make();
    Player moved;
    moved.PlayerId = "a";
    moved.Cash = 555;
    moved.PosIndex = 3;
    players->Add(moved.ToJson());
    update->Add("players", players);
    world->ParseUpdateJson(update);

    EXPECT_EQ(world->getObj(5)->Pos.X, 77);
    EXPECT_EQ(world->getObj(99), nullptr);
    EXPECT_EQ(world->allObjects.size(), 1U);
    EXPECT_EQ(seated->Cash, 555);
    // The record stays in its seat.
    EXPECT_EQ(seated->PosIndex, 1);
    EXPECT_EQ(world->PlayerAt(1), seated);
}

TEST_F(Snapshot, ItemPushes) {
    auto world = SeededWorld(ClientId, 1);
    Player* seated = world->RegisterPlayer("a", 0, Player().ToJson());
    EXPECT_EQ(world->UseItem(JSON::Parse(R"({"playerId":"a","item":0,"duration":15})")), seated);
    EXPECT_EQ(seated->Item, Config::PowerUp::FreeShot);
    EXPECT_FLOAT_EQ(seated->ItemDuration, 15);
    EXPECT_EQ(world->UseItem(JSON::Parse(R"({"playerId":"b","item":1})")), nullptr);
    EXPECT_EQ(world->UseItem(JSON::Parse(R"({"playerId":"a","item":"x"})")), nullptr);
    EXPECT_EQ(world->UseItem(JSON::Parse(R"([1, 2])")), nullptr);
}

// Snapshots and updates from the network are data of any shape: none of these may crash,
// throw, hang or make the world grow without bound, and the world steps on afterwards.
TEST_F(Snapshot, HostileSnapshotsAreData) {
    const auto withMember = [](const std::string& key, NodeRef value) {
        NodeRef snapshot = SnapshotJson({{.id = 5}});
        snapshot->Add(key, std::move(value));
        return snapshot;
    };
    const auto oneFishWith = [](const std::string& key, NodeRef value) {
        NodeRef fish = FishJson({.id = 5});
        fish->Add(key, std::move(value));
        auto objects = JSONArray::Make();
        objects->Add(fish);
        NodeRef snapshot = SnapshotJson({});
        snapshot->Add("objects", objects);
        return snapshot;
    };
    struct Case {
        std::string name;
        NodeRef snapshot;
        std::size_t fish;
    };
    const Case cases[] = {
        {"an array", JSON::Parse("[1, 2, 3]"), 0},
        {"a number", NodeRef(std::int32_t{7}), 0},
        {"objects as an object", withMember("objects", JSON::Parse(R"({"a":1})")), 0},
        {"objects as text", withMember("objects", NodeRef("many")), 0},
        {"elements of every kind", withMember("objects", JSON::Parse(R"([1, "x", [2], null, {}])")), 1},
        {"a position as text", oneFishWith("px", NodeRef("far")), 0},
        {"a position as an object", oneFishWith("px", JSON::Parse(R"({"x":1})")), 1},
        {"an unknown kind", oneFishWith("t", NodeRef(std::int32_t{999})), 0},
        {"a kind as text", oneFishWith("t", NodeRef("shark")), 0},
        {"a not-a-number position", oneFishWith("px", NodeRef(std::numeric_limits<float>::quiet_NaN())), 1},
        {"the time as text", withMember("time", NodeRef("soon")), 1},
        {"the time at the minimum", withMember("time", NodeRef(std::numeric_limits<std::int64_t>::min())), 1},
        {"the time at the maximum", withMember("time", NodeRef(std::numeric_limits<std::int64_t>::max())), 1},
        {"the state out of range", withMember("wstate", NodeRef(std::int32_t{9})), 1},
        {"the state as text", withMember("wstate", NodeRef("up")), 1},
        {"a blind index far out", withMember("blindIndex", NodeRef(std::int32_t{1'000'000})), 1},
        {"players of every kind", withMember("players", JSON::Parse(R"([1, {"posIndex":99}, {"posIndex":"x"}])")), 1},
        {"bullets of every kind",
         withMember("bullets", JSON::Parse(R"([1, {"pos":{"x":"a"}}, {"type":"x"}, {"pos":7}, {}])")), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = SeededWorld(ClientId, 1);
        world->WorldState = State::NewWave;
        EXPECT_NO_THROW(world->ParseJson(c.snapshot));
        EXPECT_EQ(world->allObjects.size(), c.fish);
        EXPECT_EQ(world->activeBullets.size() + world->bulletPool.size(), 100U);
        EXPECT_NE(static_cast<int>(world->WorldState), 9);
        for (int i = 0; i < 5; ++i) {
            world->Update(0.1F);
        }
        // No hostile bullet holds a pool place.
        EXPECT_EQ(world->bulletPool.size(), 100U);
        EXPECT_NO_THROW(world->ParseUpdateJson(c.snapshot));
    }
}

TEST_F(Snapshot, HugeListsAreBounded) {
    auto world = SeededWorld(ClientId, 1);
    auto objects = JSONArray::Make();
    // The same fish a million times: one fish, and cheap.
    const NodeRef same = FishJson({.id = 5});
    for (int i = 0; i < 1'000'000; ++i) {
        objects->Add(same);
    }
    for (std::int32_t id = 100; id < 1600; ++id) {
        objects->Add(FishJson({.id = id}));
    }
    auto specials = JSONArray::Make();
    for (std::int32_t id = 2000; id < 2040; ++id) {
        specials->Add(FishJson({.id = id, .type = Config::FishType::GoldenFrog}));
    }
    auto bullets = JSONArray::Make();
    auto players = JSONArray::Make();
    for (int i = 0; i < 500; ++i) {
        bullets->Add(JSON::Parse(R"({"pos":{"x":0,"y":0},"v":{"x":1400,"y":0},"playerId":"a","type":1,"r":22})"));
        Player player;
        player.PlayerId = "p" + std::to_string(i);
        player.PosIndex = i % 4;
        players->Add(player.ToJson());
    }
    NodeRef snapshot = SnapshotJson({});
    snapshot->Add("objects", objects);
    snapshot->Add("sobjects", specials);
    snapshot->Add("bullets", bullets);
    snapshot->Add("players", players);
    world->ParseJson(snapshot);
    EXPECT_EQ(world->allObjects.size(), GameRozIz::MaxNormalFish);
    EXPECT_EQ(world->allSpecialObjects.size(), GameRozIz::MaxSpecialFish);
    EXPECT_EQ(world->objectMap.size(), GameRozIz::MaxNormalFish + GameRozIz::MaxSpecialFish);
    EXPECT_EQ(world->activeBullets.size(), 100U);
    EXPECT_EQ(world->NumberOfPlayer(), 4);
    // A second load adds nothing past the bounds.
    world->ParseJson(snapshot);
    EXPECT_EQ(world->allObjects.size(), GameRozIz::MaxNormalFish);
}

TEST_F(Snapshot, AnAncientStampIsCaughtUpOnlyToTheBound) {
    const std::vector<FishRecord> fish{{.id = 5, .x = 0, .y = 0, .vx = 40, .vy = 30}};
    auto world = SeededWorld(ClientId, 1);
    world->WorldState = State::NewWave;
    auto snapshot = SnapshotJson(fish, {}, 1, State::NewWave);
    world->ParseJson(snapshot);
    auto twin = SeededWorld(ClientId, 1);
    twin->ParseJson(SnapshotJson(fish, {}, 0, State::NewWave));
    RozIzObject& expected = *twin->getObj(5);
    EXPECT_EQ(expected.AdvanceTime(1e9F, RozIzObject::CatchUpStepS), RozIzObject::MaxCatchUpS);
    EXPECT_EQ(MotionFingerprint(*world->getObj(5)), MotionFingerprint(expected));
}

} // namespace
} // namespace RozIz::Libs
