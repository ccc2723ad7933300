#pragma once

#include "WorldTestKit.hpp"
#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"
#include "world/TimeUtil.hpp"

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RozIz::Libs {

// WorldTest with the server's clock offset at 0, and seeded worlds.
class PlayTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetServerClockOffset(0);
    }
    void TearDown() override {
        SetServerClockOffset(0);
        WorldTest::TearDown();
    }

    // Fills every sample slot, so the mean is exactly `ms`.
    static void SetServerClockOffset(std::int64_t ms) {
        for (int i = 0; i < TimeUtil::BUFF_SIZE; ++i) {
            TimeUtil::SetClientServerTimeDifferentMs(ms);
        }
    }

    [[nodiscard]] static std::unique_ptr<GameRozIz> SeededWorld(std::int32_t serverId, std::uint32_t seed,
                                                                TableRoomType room = TableRoomType::Freedom) {
        return std::make_unique<GameRozIz>(serverId, room, std::make_unique<SeededRandom>(seed));
    }
    // A MakeWorld whose doubles not lined up in `random` are 0.5.
    [[nodiscard]] std::unique_ptr<GameRozIz> QueuedWorld(std::int32_t serverId,
                                                         TableRoomType room = TableRoomType::Freedom) {
        auto world = MakeWorld(serverId, room);
        random->fallbackDouble = 0.5;
        return world;
    }
};

// A fish of a hand-made snapshot: straight on at its velocity, no tick for 100 s.
struct FishRecord {
    std::int32_t id = 0;
    float x = 0;
    float y = 0;
    float vx = 0;
    float vy = 0;
    float health = 1000;
    Config::FishType type = Config::FishType::SeaFish;
    float width = 100;
    float height = 100;
    float turnTimeCount = 100;
    std::int32_t moveCount = 100;
};

// The fish JSON of a record, every key written.
[[nodiscard]] inline Kestrum::NodeRef FishJson(const FishRecord& fish) {
    auto json = Kestrum::JSONObject::Make();
    json->Add("id", fish.id);
    json->Add("px", fish.x);
    json->Add("py", fish.y);
    json->Add("vx", fish.vx);
    json->Add("vy", fish.vy);
    json->Add("ax", 0.0F);
    json->Add("ay", 0.0F);
    json->Add("s", true);
    json->Add("h", fish.health);
    json->Add("V", std::int64_t{0});
    json->Add("m", static_cast<std::int32_t>(Config::MoveType::Straight));
    json->Add("n", static_cast<std::int32_t>(Config::MoveType::Straight));
    json->Add("M", fish.moveCount);
    json->Add("tu", Config::TURN_ANGLE_RAD);
    json->Add("ts", Config::TURN_TIME);
    json->Add("nv", 50.0F);
    json->Add("nc", std::int32_t{20});
    json->Add("nr", Config::TURN_ANGLE_RAD);
    json->Add("ns", Config::TURN_TIME);
    json->Add("w", fish.width);
    json->Add("H", fish.height);
    json->Add("t", static_cast<std::int32_t>(fish.type));
    json->Add("dx", 1.0F);
    json->Add("dy", 0.0F);
    json->Add("tt", fish.turnTimeCount);
    return json;
}

// A snapshot of those fish with no bullets and no players, stamped `time` (0: no catch-up).
[[nodiscard]] inline Kestrum::NodeRef SnapshotJson(const std::vector<FishRecord>& normal,
                                                   const std::vector<FishRecord>& special = {}, std::int64_t time = 0,
                                                   State state = State::Playing) {
    const auto list = [](const std::vector<FishRecord>& records) {
        auto array = Kestrum::JSONArray::Make();
        for (const FishRecord& record : records) {
            array->Add(FishJson(record));
        }
        return array;
    };
    auto json = Kestrum::JSONObject::Make();
    json->Add("objects", list(normal));
    json->Add("sobjects", list(special));
    json->Add("bullets", Kestrum::JSONArray::Make());
    json->Add("players", Kestrum::JSONArray::Make());
    json->Add("time", time);
    json->Add("wstate", static_cast<std::int32_t>(state));
    json->Add("blind", std::int64_t{1000});
    json->Add("blindIndex", std::int32_t{1});
    json->Add("id", std::int32_t{42});
    return json;
}

// FNV-1a over bit patterns: equal fingerprints mean bit-identical state.
class Fingerprint {
public:
    Fingerprint& Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xFFU)) * 0x100000001B3ULL;
        }
        return *this;
    }
    Fingerprint& Add(float value) { return Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    Fingerprint& Add(double value) { return Add(std::bit_cast<std::uint64_t>(value)); }
    Fingerprint& Add(std::int32_t value) { return Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    Fingerprint& Add(std::int64_t value) { return Add(static_cast<std::uint64_t>(value)); }
    Fingerprint& Add(bool value) { return Add(std::uint64_t{value ? 1U : 0U}); }
    Fingerprint& Add(const Vector& v) { return Add(v.X).Add(v.Y); }
    [[nodiscard]] std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// A fish's present motion: everything its path depends on until its next plan starts (not
// Value, MaxHealth and moveIndex, which the phone keeps its own of).
[[nodiscard]] inline std::uint64_t MotionFingerprint(const RozIzObject& fish) {
    Fingerprint print;
    print.Add(fish.ID).Add(fish.Pos).Add(fish.V).Add(fish.A).Add(fish.direction).Add(fish.SpeedUp).Add(fish.Health);
    print.Add(static_cast<std::int32_t>(fish.MoveType)).Add(fish.MoveCount).Add(fish.TurnAngleRadian);
    print.Add(fish.TurnTimeS).Add(fish.turnTimeCount).Add(fish.Width).Add(fish.Height);
    print.Add(static_cast<std::int32_t>(fish.Type)).Add(fish.EnlargeRate());
    print.Add(fish.BoundingBox.X()).Add(fish.BoundingBox.Y()).Add(fish.BoundingBox.RotationRad());
    return print.Value();
}

// The plan that starts when the present one runs out.
[[nodiscard]] inline std::uint64_t NextPlanFingerprint(const RozIzObject& fish) {
    Fingerprint print;
    print.Add(static_cast<std::int32_t>(fish.NextMoveType)).Add(fish.NextMoveCount).Add(fish.NextV);
    print.Add(fish.NextTurnAngleRadian).Add(fish.NextTurnTimeS);
    return print.Value();
}

[[nodiscard]] inline std::uint64_t BulletFingerprint(const RozIzBullet& bullet) {
    Fingerprint print;
    print.Add(bullet.ID).Add(bullet.Pos).Add(bullet.V).Add(bullet.BoundTime).Add(bullet.TargetId);
    print.Add(static_cast<std::int32_t>(bullet.Type)).Add(bullet.Value).Add(bullet.Power).Add(bullet.Hit);
    return print.Value();
}

// The whole world's motion state: every fish of both lists and every bullet in flight, in
// order, plus the state and the seats' balances.
[[nodiscard]] inline std::uint64_t WorldFingerprint(const GameRozIz& world) {
    Fingerprint print;
    print.Add(static_cast<std::int32_t>(world.WorldState)).Add(world.waveLength).Add(world.ReviveRateS);
    for (const RozIzObject* fish : world.allObjects) {
        print.Add(MotionFingerprint(*fish)).Add(NextPlanFingerprint(*fish)).Add(fish->Value);
    }
    for (const RozIzObject* fish : world.allSpecialObjects) {
        print.Add(MotionFingerprint(*fish)).Add(NextPlanFingerprint(*fish)).Add(fish->Value);
    }
    for (const RozIzBullet* bullet : world.activeBullets) {
        print.Add(BulletFingerprint(*bullet));
    }
    for (int seat = 0; seat < GameRozIz::Seats; ++seat) {
        if (const Player* player = world.PlayerAt(seat)) {
            print.Add(player->Cash).Add(player->Exp).Add(player->Level);
        }
    }
    return print.Value();
}

} // namespace RozIz::Libs
