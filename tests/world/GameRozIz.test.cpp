// The table world's set-up: modes, table ids, the bullet pool, respawn points and boxes,
// seats, and a server world's first fish.
#include "WorldTestKit.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/collision/SeparatingAxis.hpp"
#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;
using Kind = Config::FishType;

using GameRozIzTest = WorldTest;

// Turns bullets into their ids, so a test can compare a whole list, order included, and a failure
// prints numbers instead of addresses.
[[nodiscard]] std::vector<std::int32_t> IdsOf(const std::vector<RozIzBullet*>& bullets) {
    std::vector<std::int32_t> ids;
    for (const RozIzBullet* bullet : bullets) {
        ids.push_back(bullet->ID);
    }
    return ids;
}

// Builds a player as a snapshot would bring it, with the seat already chosen. The world may take
// it over or refuse it.
[[nodiscard]] std::unique_ptr<Player> Record(const std::string& playerId, std::int32_t seat, std::int64_t cash = 0) {
    auto player = std::make_unique<Player>();
    player->PlayerId = playerId;
    player->PosIndex = seat;
    player->Cash = cash;
    return player;
}

// The number given to the world decides its mode. A client world has no wave library and no
// current wave, and the blind stays at -1 until a level is set.
TEST_F(GameRozIzTest, TheModeFollowsTheServerNumber) {
    const auto client = MakeWorld(ClientId);
    EXPECT_FALSE(client->IsServer);
    EXPECT_EQ(client->ServerId, -1);
    EXPECT_EQ(client->WorldState, State::Waiting);
    EXPECT_EQ(client->TableBlindIndex, -1);
    EXPECT_EQ(client->TableBlind, -1);
    EXPECT_EQ(client->waveLength, Config::PLAYING_WAVE_DURATION);
    EXPECT_EQ(client->ReviveRateS, 3);
    EXPECT_TRUE(client->waveLibrary.empty()) << "only a server world picks waves";
    EXPECT_EQ(client->currentWave, nullptr);

    const auto server = MakeWorld(ServerNumber);
    EXPECT_TRUE(server->IsServer);
    EXPECT_FALSE(MakeWorld(0)->IsServer) << "only a number above 0 is a server";
}

TEST_F(GameRozIzTest, WorldsTakeConsecutiveTableIds) {
    // Ids come from one counter shared by all worlds, which earlier tests have already moved on.
    // Only the distance between two worlds can be checked until the counter is set below.
    const auto first = MakeWorld(ClientId);
    const auto second = MakeWorld(ClientId);
    EXPECT_EQ(second->Id(), first->Id() + 1);

    GameRozIz::setTableStartId(500);
    const auto third = MakeWorld(ServerNumber);
    EXPECT_EQ(third->Id(), 500);
    // Recycling counts as a new table: it takes the next id, 501, and the blind level passed in.
    third->Recycle(2);
    EXPECT_EQ(third->Id(), 501);
    EXPECT_EQ(third->TableBlindIndex, 2);
    EXPECT_EQ(third->TableBlind, 100000);
}

// The pool works as a stack, and a bullet is either in the pool or in the active list. Waiting
// bullets are parked at (-2000, -2000), far outside the screen.
TEST_F(GameRozIzTest, ThePoolHandsOutItsLastBulletFirst) {
    const auto world = MakeWorld(ClientId);
    ASSERT_EQ(world->bulletPool.size(), 100U);
    EXPECT_EQ(world->bulletPool.front()->ID, 1000);
    EXPECT_EQ(world->bulletPool.back()->ID, 1099);
    EXPECT_EQ(world->objIdCount, 100) << "fish ids follow the bullets";
    for (const RozIzBullet* bullet : world->bulletPool) {
        EXPECT_EQ(bullet->Pos.X, -2000);
        EXPECT_EQ(bullet->Pos.Y, -2000);
        EXPECT_FALSE(bullet->Active);
    }

    std::vector<std::int32_t> recycled;
    std::vector<std::int32_t> removed;
    for (RozIzBullet* bullet : world->bulletPool) {
        // The handlers go on the pooled bullets themselves, so they also report what happens later
        // through the world.
        bullet->OnRecycle = [&](std::int32_t id) { recycled.push_back(id); };
        bullet->OnRemove = [&](std::int32_t id) { removed.push_back(id); };
    }
    RozIzBullet* a = world->obtainBullet();
    RozIzBullet* b = world->obtainBullet();
    RozIzBullet* c = world->obtainBullet();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(IdsOf(world->activeBullets), (std::vector<std::int32_t>{1099, 1098, 1097}));
    EXPECT_EQ(recycled, (std::vector<std::int32_t>{1099, 1098, 1097}));
    EXPECT_TRUE(a->Active);
    EXPECT_EQ(world->bulletPool.size(), 97U);

    // Moved away from its parking place first, so that the return to it can be seen.
    b->Pos.Set(5, 5);
    // The middle one of the three is freed, which shows that the active list closes the gap
    // instead of moving its last bullet into it.
    world->freeBullet(*b);
    EXPECT_EQ(IdsOf(world->activeBullets), (std::vector<std::int32_t>{1099, 1097})) << "the others keep their order";
    EXPECT_EQ(world->bulletPool.back(), b);
    EXPECT_EQ(b->Pos.X, -2000);
    EXPECT_EQ(b->Pos.Y, -2000);
    EXPECT_FALSE(b->Active);
    EXPECT_EQ(removed, (std::vector<std::int32_t>{1098}));

    // A second entry in the pool would let two shots share one bullet. The inactive bullet is left
    // as it is and its OnRemove does not fire again.
    world->freeBullet(*b);
    EXPECT_EQ(world->bulletPool.size(), 98U) << "a bullet freed twice enters the pool once";
    EXPECT_EQ(removed.size(), 1U);
    EXPECT_EQ(world->obtainBullet(), b) << "the returned bullet is the next one out";
}

TEST_F(GameRozIzTest, AnEmptyPoolGivesNoBullet) {
    // The count is read when the world is made, so it must be set first.
    Config::NUMBER_OF_BULLETS = 2;
    const auto world = MakeWorld(ClientId);
    EXPECT_NE(world->obtainBullet(), nullptr);
    EXPECT_NE(world->obtainBullet(), nullptr);
    // With both bullets in flight the caller gets null. The pool does not grow, nor does it take
    // back a bullet in use, so callers must check the result.
    EXPECT_EQ(world->obtainBullet(), nullptr);
    EXPECT_EQ(world->activeBullets.size(), 2U);
}

TEST_F(GameRozIzTest, TheBulletCountRoundsUpAndIsBounded) {
    const struct {
        float configured;
        // 2.5 rounds up to 3, and a negative count or one that is not a number gives 0. The cap of
        // 1000 also matters for the conversion, since turning a float that does not fit into an
        // integer is undefined in C++.
        std::size_t made;
    } cases[] = {{2.5F, 3}, {0, 0}, {-4, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1e9F, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured);
        Config::NUMBER_OF_BULLETS = c.configured;
        const auto world = MakeWorld(ClientId);
        EXPECT_EQ(world->bulletPool.size(), c.made);
        // Fish ids start after the bullets really made, not after the number asked for.
        EXPECT_EQ(world->objIdCount, static_cast<std::int32_t>(c.made));
    }
}

// Points 0 to 7 stand on the left edge and 8 to 15 on the right one, in pairs of equal height.
TEST_F(GameRozIzTest, RespawnPointsLineBothEdgesOfTheSpawnArea) {
    const auto world = MakeWorld(ServerNumber);
    const auto& points = world->RespawnPoints;
    ASSERT_EQ(points.size(), 16U);
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].X, Config::SpawnX);
        EXPECT_EQ(points[i + 8].X, Config::SpawnX + Config::SpawnW);
        EXPECT_EQ(points[i].Y, points[i + 8].Y);
    }
    // 30% and 65% of the 1600 high area above its lower edge at -800.
    EXPECT_EQ(points[0].Y, -320);
    // -800 + 0.65 x 1600 = 240, while the first point is at -800 + 0.3 x 1600 = -320. No fish
    // comes back near the upper or lower edge.
    EXPECT_EQ(points[15].Y, 240);
}

TEST_F(GameRozIzTest, TheBoxesCoverTheScreenAndItsSurroundings) {
    const auto world = MakeWorld(ClientId);
    // Two opposite corners fix an upright box, so vertices 0 and 2 are enough.
    const auto expectCorners = [](const platform::collision::Polygon& box, double x0, double y0, double x1, double y1) {
        const auto& v = box.TransformedVertices();
        ASSERT_EQ(v.size(), 4U);
        EXPECT_EQ(v[0].x, x0);
        EXPECT_EQ(v[0].y, y0);
        EXPECT_EQ(v[2].x, x1);
        EXPECT_EQ(v[2].y, y1);
    };
    expectCorners(world->BoundingBox, -640, -360, 640, 360);
    // The outer box adds 200 units to the screen on each side.
    expectCorners(world->WorldBoundingBox, -840, -560, 840, 560);
}

TEST_F(GameRozIzTest, AServerWorldMakesItsFishWhenTheFirstPlayerSits) {
    const auto world = MakeWorld(ServerNumber);
    // A draw below 0.4 would let a fish start dead. 0.5 keeps all of them alive, so the health of
    // each can be checked.
    random->fallbackDouble = 0.5;
    world->startInit(1);
    // Seating the first player is what starts the table: the server picks the lowest seat, goes to
    // Playing and makes the fish.
    Player* player = world->RegisterPlayer("an", 5000);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->PosIndex, 0);
    EXPECT_EQ(player->Cash, 5000);
    EXPECT_EQ(world->WorldState, State::Playing);
    EXPECT_EQ(world->NumberOfPlayer(), 1);

    ASSERT_EQ(world->allObjects.size(), 100U);
    for (std::size_t i = 0; i < world->allObjects.size(); ++i) {
        const RozIzObject& fish = *world->allObjects[i];
        SCOPED_TRACE(i);
        // The 100 bullets set the counter to 100, so the normal fish get 100 to 199 and the two
        // special ones 200 and 201.
        EXPECT_EQ(fish.ID, 100 + static_cast<std::int32_t>(i));
        EXPECT_FALSE(fish.isSpecial);
        EXPECT_GT(fish.Health, 0);
        EXPECT_EQ(world->getObj(fish.ID), &fish);
    }
    ASSERT_EQ(world->allSpecialObjects.size(), 2U);
    EXPECT_EQ(world->allSpecialObjects[0]->ID, 200);
    EXPECT_EQ(world->allSpecialObjects[0]->Type, Kind::GoldenFrog);
    EXPECT_EQ(world->allSpecialObjects[1]->ID, 201);
    EXPECT_EQ(world->allSpecialObjects[1]->Type, Kind::BombFish);
    EXPECT_TRUE(world->allSpecialObjects[1]->isSpecial);
    // The map covers both lists, so getObj finds normal and special fish alike.
    EXPECT_EQ(world->objectMap.size(), 102U);
    EXPECT_EQ(world->getObj(202), nullptr);
    EXPECT_EQ(world->objIdCount, 202);
    EXPECT_TRUE(world->deadFish.empty()) << "draws of 0.5 leave every fish alive";
}

TEST_F(GameRozIzTest, TheFirstFishTakeTheDecidedKindsFromTheEndThenSeaFish) {
    const auto world = MakeWorld(ServerNumber);
    world->startInit(0);
    world->RegisterPlayer("an", 100);
    std::vector<Kind> expected;
    // The kinds are listed in the order in which the fish are built, which is the reverse of the
    // order in which the world holds them.
    const std::pair<Kind, int> decided[] = {{Kind::CaThanTai, 1}, {Kind::MermaidBig, 1},  {Kind::MermaidSmall, 1},
                                            {Kind::MerMan, 1},    {Kind::LightenFish, 2}, {Kind::Stringray, 3},
                                            {Kind::Mermaid, 2},   {Kind::Shark, 4},       {Kind::FlyingFish, 6},
                                            {Kind::SeaFish, 9},   {Kind::Turtle, 9},      {Kind::PufferFish, 8}};
    for (const auto& [kind, count] : decided) {
        expected.insert(expected.end(), static_cast<std::size_t>(count), kind);
    }
    ASSERT_EQ(expected.size(), 47U);
    // The 47 decided fish come first, and the remaining 53 of the 100 are filled up with SeaFish.
    expected.resize(100, Kind::SeaFish);
    std::vector<Kind> built;
    for (const RozIzObject* fish : world->allObjects) {
        built.push_back(fish->Type);
    }
    EXPECT_EQ(built, expected);
}

TEST_F(GameRozIzTest, EachFirstFishStartsDeadOnADrawBelowPointFour) {
    // A first world counts the draws; the last one per normal fish decides its start.
    int drawsBeforeStart = 0;
    {
        const auto counting = MakeWorld(ServerNumber);
        random->fallbackDouble = 0.5;
        counting->initFish();
        // The last 100 doubles of the set-up are the start draws, one per normal fish. What
        // remains is the number of draws to skip before them.
        drawsBeforeStart = random->doubleDraws - 100;
    }
    const auto world = MakeWorld(ServerNumber);
    // Neutral draws carry the second world up to the first start draw. A change in the number of
    // earlier draws would shift the pattern below and fail the test.
    random->doubles.assign(static_cast<std::size_t>(drawsBeforeStart), 0.5);
    for (int i = 0; i < 100; ++i) {
        // The limit itself belongs to the living: 0.39999 starts dead and 0.4 starts alive.
        random->doubles.push_back(i % 2 == 0 ? 0.39999 : 0.4);
    }
    world->initFish();
    // An empty script shows that the set-up really got as far as the last start draw.
    EXPECT_TRUE(random->doubles.empty());

    std::vector<const RozIzObject*> queued(world->deadFish.begin(), world->deadFish.end());
    ASSERT_EQ(queued.size(), 50U);
    for (std::size_t i = 0; i < world->allObjects.size(); ++i) {
        const RozIzObject& fish = *world->allObjects[i];
        SCOPED_TRACE(i);
        if (i % 2 == 0) {
            // Fish 0, 2, 4 and so on are dead, so fish i is number i / 2 in the queue.
            EXPECT_EQ(queued[i / 2], &fish) << "queued in list order";
            EXPECT_EQ(fish.Health, -1);
            EXPECT_EQ(fish.Value, 0);
            // Dead fish wait parked at (2000, 2000), outside the play area, with no stored value
            // or health for their revival.
            EXPECT_EQ(fish.Pos.X, 2000);
            EXPECT_EQ(fish.Pos.Y, 2000);
            EXPECT_EQ(fish.reviveValue, 0);
            EXPECT_EQ(fish.reviveHealth, -1);
        } else {
            EXPECT_GT(fish.Health, 0);
        }
    }
    for (const RozIzObject* special : world->allSpecialObjects) {
        EXPECT_GT(special->Health, 0) << "the specials start alive";
    }
}

TEST_F(GameRozIzTest, FishAreMadeOnceAndOnlyByAServer) {
    const auto client = MakeWorld(ClientId);
    // On a client the call does nothing, not even to the id counter, because its fish come from
    // the server.
    client->initFish();
    EXPECT_TRUE(client->allObjects.empty());
    EXPECT_EQ(client->objIdCount, 100);

    const auto server = MakeWorld(ServerNumber);
    server->initFish();
    // The second call must not add another sea, which would double the lists and use new ids.
    server->initFish();
    EXPECT_EQ(server->allObjects.size(), 100U);
    EXPECT_EQ(server->objectMap.size(), 102U);

    Config::NUMBER_OF_OBJECTS = 3;
    const auto small = MakeWorld(ServerNumber);
    small->initFish();
    EXPECT_EQ(small->allObjects.size(), 3U);
    // Three fish take 100 to 102, so the special ones follow at 103 and 104.
    EXPECT_EQ(small->allSpecialObjects[0]->ID, 103);
    EXPECT_EQ(small->allSpecialObjects[1]->ID, 104);

    Config::NUMBER_OF_OBJECTS = 1e9F;
    const auto bounded = MakeWorld(ServerNumber);
    bounded->initFish();
    // The cap applies to the normal fish only; the two special ones are added on top of it.
    EXPECT_EQ(bounded->allObjects.size(), GameRozIz::MaxNormalFish);
    EXPECT_EQ(bounded->allSpecialObjects.size(), 2U);
}

// All chance in the set-up must come from the world's own random. A draw from elsewhere would make
// two runs of the same seed differ.
TEST_F(GameRozIzTest, ASeedReplaysTheWholeSea) {
    const auto sea = [](std::uint32_t seed) {
        GameRozIz world(ServerNumber, TableRoomType::Freedom, std::make_unique<SeededRandom>(seed));
        world.startInit(1);
        world.initFish();
        std::vector<std::string> fish;
        for (RozIzObject* object : world.allObjects) {
            // Turned into text at once, since the node a fish returns is reused. The text covers
            // the whole record, so a difference in a single field is noticed.
            fish.push_back(object->ToJson().ToString());
        }
        for (RozIzObject* object : world.allSpecialObjects) {
            fish.push_back(object->ToJson().ToString());
        }
        return fish;
    };
    const std::vector<std::string> first = sea(42);
    EXPECT_EQ(first.size(), 102U);
    EXPECT_EQ(sea(42), first);
    // Without this check, a world that ignored its seed would pass as well.
    EXPECT_NE(sea(43), first);
}

// The pushed data disagrees with the arguments on purpose. Id and seat follow the arguments, and
// only the cash comes from the data.
TEST_F(GameRozIzTest, AClientWorldPlaysOnThePlayerEnteredPushButMakesNoFish) {
    const auto world = MakeWorld(ClientId);
    Player* player =
        world->RegisterPlayer("an", 2, Kestrum::JSON::Parse(R"({"playerId":"other","posIndex":0,"cash":7})"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->PlayerId, "an") << "the push's id and seat win over its data";
    EXPECT_EQ(player->PosIndex, 2);
    EXPECT_EQ(player->Cash, 7);
    EXPECT_EQ(world->PlayerAt(2), player);
    EXPECT_EQ(world->WorldState, State::Playing);
    EXPECT_TRUE(world->allObjects.empty());
}

// In a Solo room seating the player succeeds, but the world stays in Waiting and the sea stays
// empty.
TEST_F(GameRozIzTest, TheDuelDoesNotStartFishWhenAPlayerSits) {
    const auto world = MakeWorld(ServerNumber, TableRoomType::Solo);
    ASSERT_NE(world->RegisterPlayer("an", 100), nullptr);
    EXPECT_EQ(world->WorldState, State::Waiting);
    EXPECT_TRUE(world->allObjects.empty());
}

TEST_F(GameRozIzTest, TheEnteredPushRefusesTakenAndUnknownSeats) {
    const auto world = MakeWorld(ClientId);
    const NodeRef data = Kestrum::JSON::Parse(R"({"cash":10})");
    Player* seated = world->RegisterPlayer("an", 1, data);
    ASSERT_NE(seated, nullptr);

    // The id is looked up before the seat, so asking for seat 3 neither moves the player nor fills
    // a second seat.
    EXPECT_EQ(world->RegisterPlayer("an", 3, data), seated) << "already seated: the same record";
    EXPECT_EQ(seated->PosIndex, 1);
    EXPECT_EQ(world->PlayerAt(3), nullptr);
    EXPECT_EQ(world->NumberOfPlayer(), 1);

    // Seats run from 0 to 3. The values just outside and the largest integer must be refused
    // before they are used as an index.
    for (const std::int32_t seat : {-1, 4, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(world->RegisterPlayer("binh", seat, data), nullptr);
        EXPECT_EQ(world->NumberOfPlayer(), 1) << "an impossible seat changes nothing";
    }

    // The refusal leaves the seated record alone but sets the player count to 4, although only one
    // seat is filled.
    EXPECT_EQ(world->RegisterPlayer("binh", 1, data), nullptr);
    EXPECT_EQ(world->NumberOfPlayer(), 4) << "a taken seat counts the table as full";
    EXPECT_EQ(world->PlayerAt(1), seated);
    EXPECT_EQ(seated->PlayerId, "an");

    // The cash is text where a number is expected. The data is read before the seat is filled, so
    // the exception leaves no half-read player behind.
    EXPECT_THROW(world->RegisterPlayer("chi", 0, Kestrum::JSON::Parse(R"({"cash":"nhiều"})")), Kestrum::JSONError);
    EXPECT_EQ(world->PlayerAt(0), nullptr) << "a record that does not read is not seated";
}

TEST_F(GameRozIzTest, ASnapshotRecordReplacesTheSameIdAndIsRefusedElsewhere) {
    const auto world = MakeWorld(ClientId);
    Player* seated = world->RegisterPlayer(Record("an", 2, 100));
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(world->NumberOfPlayer(), 1);
    EXPECT_EQ(world->WorldState, State::Playing);

    // The values are copied into the record already seated, so pointers to it stay valid and the
    // count does not go up.
    EXPECT_EQ(world->RegisterPlayer(Record("an", 2, 900)), seated) << "the seated record takes the new values";
    EXPECT_EQ(seated->Cash, 900);
    EXPECT_EQ(world->NumberOfPlayer(), 1);

    EXPECT_EQ(world->RegisterPlayer(Record("binh", 2, 5)), nullptr);
    EXPECT_EQ(world->NumberOfPlayer(), 4);
    EXPECT_EQ(seated->PlayerId, "an");

    // The refused record never becomes findable by its id, whether the seat is too high or
    // negative. A null record is refused as well.
    EXPECT_EQ(world->RegisterPlayer(Record("chi", 7)), nullptr);
    EXPECT_EQ(world->RegisterPlayer(Record("chi", -1)), nullptr);
    EXPECT_EQ(world->RegisterPlayer(nullptr), nullptr);
    EXPECT_EQ(world->getPlayer("chi"), nullptr);
}

TEST_F(GameRozIzTest, AServerSeatsAtTheLowestEmptySeatUntilFull) {
    const auto world = MakeWorld(ServerNumber);
    // A record brings its own seat, here 1, which leaves a gap at 0.
    ASSERT_NE(world->RegisterPlayer(Record("b", 1)), nullptr);
    EXPECT_EQ(world->RegisterPlayer("a", 10)->PosIndex, 0);
    // Seat 1 is taken by the record, so the third player goes on to seat 2.
    EXPECT_EQ(world->RegisterPlayer("c", 10)->PosIndex, 2);
    EXPECT_EQ(world->RegisterPlayer("d", 10)->PosIndex, 3);
    // Joining again does not top up the cash: the 99 is ignored.
    EXPECT_EQ(world->RegisterPlayer("a", 99)->Cash, 10) << "a seated id is returned unchanged";
    EXPECT_TRUE(world->IsFull());
    EXPECT_EQ(world->RegisterPlayer("e", 10), nullptr);
    EXPECT_EQ(world->NumberOfPlayer(), 4);
}

// A removal hands the record over to the caller, announces the leaving once and puts an empty
// table back to Waiting. An id that is not found does none of this.
TEST_F(GameRozIzTest, RemovingTheLastPlayerEmptiesTheTable) {
    const auto world = MakeWorld(ClientId);
    std::vector<std::string> left;
    world->OnLeavePlayer = [&](const NodeRef& json) { left.push_back(json.ToString()); };
    Player* seated = world->RegisterPlayer(Record("an", 3));
    // Set so that the check after the removal shows the item being taken away.
    seated->Item = Config::PowerUp::FreeShot;
    seated->PeerId = "peer-7";

    EXPECT_EQ(world->RemovePlayer("An", Config::QuitReason::Normal), nullptr) << "ids compare exactly";
    EXPECT_EQ(world->RemovePlayerByPeerId("peer-8", Config::QuitReason::Normal), nullptr);
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(world->NumberOfPlayer(), 1);

    const std::unique_ptr<Player> removed = world->RemovePlayerByPeerId("peer-7", Config::QuitReason::TimeOut);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->PlayerId, "an");
    EXPECT_EQ(removed->Item, Config::PowerUp::None);
    // One message in all, so the two failed attempts sent nothing. The reason TimeOut travels as
    // the number 1.
    EXPECT_EQ(left, (std::vector<std::string>{R"({"playerId":"an","reason":1})"}));
    EXPECT_TRUE(world->IsEmpty());
    EXPECT_EQ(world->NumberOfPlayer(), 0);
    EXPECT_EQ(world->WorldState, State::Waiting);
}

TEST_F(GameRozIzTest, TheLastPlayerOutResetsAFullCount) {
    const auto world = MakeWorld(ClientId);
    world->RegisterPlayer(Record("an", 0));
    // Refused because seat 0 is taken, which raises the count to 4 with one player seated.
    world->RegisterPlayer(Record("binh", 0));
    ASSERT_EQ(world->NumberOfPlayer(), 4);
    world->RemovePlayer("an", Config::QuitReason::Normal);
    // The count is cleared, not lowered by one: 4 - 1 would leave 3 players at an empty table.
    EXPECT_EQ(world->NumberOfPlayer(), 0);
}

} // namespace
} // namespace RozIz::Libs
