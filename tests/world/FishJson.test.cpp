// The fish's JSON form, its reused cache node, and the fish events a server sends.
#include "WorldTestKit.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "world/FishFactory.hpp"
#include "world/RozIzObject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;
using Tag = Kestrum::JSONBinaryTag;
using Plan = Config::MoveType;

// Fill gives the fields values that tell them apart, so a swapped or dropped key shows up in the
// comparisons.
class FishJsonTest : public WorldTest {
protected:
    // A fish with a distinct value in every field of the JSON form.
    static void Fill(RozIzObject& fish) {
        fish.ID = 4321;
        fish.Pos.Set(-12.5F, 33.25F);
        fish.V.Set(30, -40);
        fish.A.Set(1.5F, -2.5F);
        fish.SpeedUp = false;
        fish.Health = 640.5F;
        // Above the largest 32-bit integer, 2147483647, so a value cut to an int on the way would
        // be noticed.
        fish.Value = 5000000000;
        fish.MoveType = Plan::TurnRight;
        fish.NextMoveType = Plan::None;
        fish.MoveCount = 17;
        fish.TurnAngleRadian = 0.0174F;
        fish.TurnTimeS = 0.3F;
        fish.NextV = 88.5F;
        fish.NextMoveCount = 23;
        fish.NextTurnAngleRadian = 0.02F;
        fish.NextTurnTimeS = 0.35F;
        fish.Width = 22;
        fish.Height = 46;
        fish.Type = Config::FishType::PufferFish;
        // This is the unit vector of V, since (30, -40) / 50 = (0.6, -0.8), so the heading a
        // reader recomputes from the velocity can be checked against it.
        fish.direction.Set(0.6F, -0.8F);
        fish.turnTimeCount = 0.125F;
    }
};

// Keys differ by case alone in places: h is the health and H the height, m the move type and M the
// move count. A reader that ignored case would mix them up.
TEST_F(FishJsonTest, WritesEveryKeyInOrderWithItsType) {
    const auto world = MakeWorld(ServerNumber);
    RozIzObject fish(*world);
    Fill(fish);
    const NodeRef json = fish.ToJson();
    EXPECT_EQ(json->Keys(),
              (std::vector<std::string>{"id", "px", "py", "vx", "vy", "ax", "ay", "s", "h", "V",  "m",  "n", "M",
                                        "tu", "ts", "nv", "nc", "nr", "ns", "w",  "H", "t", "dx", "dy", "tt"}));
    // The tag follows the number as well as the type: 4321 fits an unsigned 16-bit value, while
    // the -1 of None below needs a signed int.
    EXPECT_EQ(json["id"]->GetJsonType(), Tag::UShortValue) << "an int node";
    EXPECT_EQ(json["V"]->GetJsonType(), Tag::LongValue);
    EXPECT_EQ(json["s"]->GetJsonType(), Tag::BoolValue);
    EXPECT_EQ(json["n"]->GetJsonType(), Tag::IntValue) << "None is -1";
    for (const char* key :
         {"px", "py", "vx", "vy", "ax", "ay", "h", "tu", "ts", "nv", "nr", "ns", "w", "H", "dx", "dy", "tt"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(json[key]->GetJsonType(), Tag::FloatValue);
    }
    EXPECT_EQ(json["t"], std::int32_t{5});
    EXPECT_EQ(json["m"], std::int32_t{2});
    EXPECT_EQ(json["H"], 46.0F);
    EXPECT_EQ(json["h"], 640.5F);
}

// ToJson refills one node per fish, so a reference kept from an earlier call shows the newer
// state: first reads health 7 although it was taken at 640.5. A caller that needs a snapshot has
// to turn the node into text or copy it.
TEST_F(FishJsonTest, TheCacheIsOneNodeRewrittenByEveryCall) {
    const auto world = MakeWorld(ClientId);
    RozIzObject fish(*world);
    Fill(fish);
    const NodeRef first = fish.ToJson();
    first->Add("time", std::int64_t{99});
    fish.Health = 7;
    const NodeRef second = fish.ToJson();
    EXPECT_EQ(first.Ptr(), second.Ptr());
    EXPECT_EQ(first["h"], 7.0F);
    // Keys that ToJson does not write survive the refill, so an event has to set its time anew on
    // every send.
    EXPECT_EQ(first["time"], std::int64_t{99}) << "an event's time stays in the cache";
    EXPECT_EQ(first->Keys().back(), "time");
}

TEST_F(FishJsonTest, ReadingRestoresTheStateAndRecomputesTheRest) {
    const auto server = MakeWorld(ServerNumber);
    RozIzObject sent(*server);
    Fill(sent);
    // Going through text gives the reader a node of its own, apart from the sender's cache, and
    // covers the written form of the numbers too.
    const NodeRef json = Kestrum::JSON::Parse(sent.ToJson().ToString());

    const auto client = MakeWorld(ClientId);
    // Starts the client at blind 0, which the expected MaxValue of 5500 relies on.
    client->startInit(0);
    RozIzObject phone(*client);
    phone.Value = 60;
    // Set beforehand to show that a full read ends a running glide.
    phone.followShadow = true;
    phone.ParseJson(json);
    EXPECT_EQ(phone.ID, 4321);
    EXPECT_EQ(phone.Pos.X, -12.5F);
    EXPECT_EQ(phone.Pos.Y, 33.25F);
    EXPECT_EQ(phone.V.Y, -40);
    EXPECT_EQ(phone.A.Y, -2.5F);
    EXPECT_FALSE(phone.SpeedUp);
    EXPECT_EQ(phone.Health, 640.5F);
    EXPECT_EQ(phone.Value, 60) << "the phone keeps its own value";
    EXPECT_EQ(phone.MoveType, Plan::TurnRight);
    EXPECT_EQ(phone.NextMoveType, Plan::None);
    EXPECT_EQ(phone.MoveCount, 17);
    EXPECT_EQ(phone.TurnAngleRadian, 0.0174F);
    EXPECT_EQ(phone.TurnTimeS, 0.3F);
    EXPECT_EQ(phone.NextV, 88.5F);
    EXPECT_EQ(phone.NextMoveCount, 23);
    EXPECT_EQ(phone.NextTurnAngleRadian, 0.02F);
    EXPECT_EQ(phone.NextTurnTimeS, 0.35F);
    EXPECT_EQ(phone.Width, 22);
    EXPECT_EQ(phone.Height, 46);
    EXPECT_EQ(phone.Type, Config::FishType::PufferFish);
    EXPECT_EQ(phone.turnTimeCount, 0.125F);
    EXPECT_FALSE(phone.followShadow);
    // The heading follows the velocity (the sent one is overwritten), the box is sized and
    // turned, MaxValue comes from the phone's own MaxHealth and blind.
    EXPECT_FLOAT_EQ(phone.direction.X, 0.6F);
    EXPECT_FLOAT_EQ(phone.direction.Y, -0.8F);
    // MaxHealth is not among the keys, so the phone works from its own 1000: 500 x (1000 / 100 +
    // 1) = 5500.
    EXPECT_EQ(phone.MaxValue, FishFactory::CalculateMaxValue(1000, 0));
    EXPECT_EQ(phone.MaxValue, 5500);
    // Half the height of 46 is 23, enlarged by the phone's own value: 60 of 5500 gives a rate of
    // about 1.002.
    EXPECT_FLOAT_EQ(static_cast<float>(phone.BoundingBox.Vertices()[2].y), 23 * phone.EnlargeRate());
    EXPECT_NEAR(phone.BoundingBox.Rotation(), phone.V.GetAngle() * 180 / 3.14159265 - 90, 1e-3);

    RozIzObject serverCopy(*server);
    serverCopy.ParseJson(json);
    EXPECT_EQ(serverCopy.Value, 5000000000) << "a server reads the value";
}

// Nothing of the old state is kept for a missing key: position, health and width drop to 0, and
// the move type becomes Straight, which is 0. A partial update would therefore wipe a fish.
TEST_F(FishJsonTest, MissingKeysReadAsZeroAndAreAdded) {
    const auto world = MakeWorld(ClientId);
    RozIzObject fish(*world);
    Fill(fish);
    const NodeRef partial = Kestrum::JSON::Parse(R"({"id": 9, "t": 7})");
    fish.ParseJson(partial);
    EXPECT_EQ(fish.ID, 9);
    EXPECT_EQ(fish.Type, Config::FishType::Shark);
    EXPECT_EQ(fish.Pos.X, 0);
    EXPECT_EQ(fish.Health, 0);
    EXPECT_EQ(fish.MoveType, Plan::Straight);
    EXPECT_EQ(fish.Width, 0);
    // Reading changes the caller's node, because every missing key that is looked up is also added
    // to it.
    EXPECT_TRUE(partial->HasKey("px"));
    EXPECT_TRUE(partial->HasKey("tt"));
    EXPECT_FALSE(partial->HasKey("V")) << "a phone does not read the value";
}

TEST_F(FishJsonTest, AValueOfTheWrongKindThrows) {
    const auto world = MakeWorld(ClientId);
    RozIzObject fish(*world);
    EXPECT_THROW(fish.ParseJson(Kestrum::JSON::Parse(R"({"id": 1, "px": "xa"})")), Kestrum::JSONError);
    // Reading is not undone on failure. The id comes before px, so the fish already carries the
    // new id when the exception leaves; a caller that needs the old state has to guard it.
    EXPECT_EQ(fish.ID, 1) << "what was read before stays";
}

TEST_F(FishJsonTest, UpdatesGoOutWhilePlayingOrInANewWave) {
    const auto world = MakeWorld(ServerNumber);
    RozIzObject fish(*world);
    Fill(fish);
    std::vector<std::string> updates;
    std::vector<std::string> teleports;
    std::vector<std::string> sequences;
    const auto record = [](std::vector<std::string>& into) {
        // The text is stored, not the node: events reuse the fish's cache, so stored nodes would
        // all show the latest state.
        return [&into](const NodeRef& json) { into.push_back(json.ToString()); };
    };
    fish.pushUpdate();
    world->WorldState = State::Playing;
    // Playing would allow the update, so the missing handler is the one thing that stops this
    // call.
    fish.pushUpdate();
    EXPECT_TRUE(updates.empty()) << "no event set, nothing sent";

    world->OnUpdateObject = record(updates);
    world->OnObjectTeleport = record(teleports);
    world->OnUpdateObjectSequence = record(sequences);
    // Of the four states just Playing and NewWave let events through, hence two entries in each
    // list. The three kinds of event carry identical text because the test clock stands still.
    for (const State state : {State::Waiting, State::Playing, State::WaitingForNewWave, State::NewWave}) {
        world->WorldState = state;
        fish.pushUpdate();
        fish.pushTeleport();
        fish.pushUpdateSequence();
    }
    ASSERT_EQ(updates.size(), 2U);
    EXPECT_EQ(teleports, updates);
    EXPECT_EQ(sequences, updates);
    const NodeRef sent = Kestrum::JSON::Parse(updates[0]);
    EXPECT_EQ(sent["id"], std::int32_t{4321});
    EXPECT_EQ(sent["time"], Now);
    EXPECT_EQ(sent["h"], 640.5F);
    // The form has 25 keys, and the time makes 26.
    EXPECT_EQ(sent->Count(), 26) << "the fish's keys and the time";
}

TEST_F(FishJsonTest, ARemovalNamesNoKillerAndNoValueInAnyState) {
    const auto world = MakeWorld(ServerNumber);
    RozIzObject fish(*world);
    Fill(fish);
    // No handler is set yet, so this call must pass quietly and leave nothing for the later count.
    fish.pushRemove();
    std::vector<NodeRef> removals;
    world->OnObjectDie = [&](const NodeRef& json) { removals.push_back(json); };
    // Updates are held back in this state, but a removal has to go out, or a phone would keep
    // showing a fish the server has dropped.
    world->WorldState = State::WaitingForNewWave;
    fish.pushRemove();
    ASSERT_EQ(removals.size(), 1U);
    // The fish holds 5000000000, yet the event says 0 and names no player, so nobody is credited
    // for a fish that merely left.
    EXPECT_EQ(removals[0].ToString(), R"({"playerId":"","id":4321,"value":0,"time":1700000000000})");
    EXPECT_EQ(removals[0]["value"]->GetJsonType(), Tag::UShortValue) << "an int 0, not a long";
    EXPECT_EQ(removals[0]["time"]->GetJsonType(), Tag::LongValue);
}

} // namespace
} // namespace RozIz::Libs
