#pragma once

#include "DefaultConfigTest.hpp"
#include "ScriptedRandom.hpp"
#include "world/GameRozIz.hpp"
#include "world/TimeUtil.hpp"

#include <cstdint>
#include <memory>

namespace RozIz::Libs {

// Defaults in force, a fixed clock, and worlds with a scripted random source.
class WorldTest : public DefaultConfigTest {
protected:
    static constexpr std::int64_t Now = 1'700'000'000'000;
    static constexpr std::int32_t ClientId = -1;
    static constexpr std::int32_t ServerNumber = 1;

    void SetUp() override {
        DefaultConfigTest::SetUp();
        previousClock_ = TimeUtil::SetClock([this] { return now; });
    }
    void TearDown() override {
        TimeUtil::SetClock(previousClock_);
        DefaultConfigTest::TearDown();
    }

    // A world whose draws `random` (left to the world) scripts; the reference stays valid
    // for the world's life.
    std::unique_ptr<GameRozIz> MakeWorld(std::int32_t serverId, TableRoomType room = TableRoomType::Freedom) {
        auto source = std::make_unique<ScriptedRandom>();
        random = source.get();
        return std::make_unique<GameRozIz>(serverId, room, std::move(source));
    }

    std::int64_t now = Now;
    ScriptedRandom* random = nullptr;

private:
    TimeUtil::Clock previousClock_;
};

} // namespace RozIz::Libs
