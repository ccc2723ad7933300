#pragma once

#include "world/GameRozIz.hpp"
#include "world/TimeUtil.hpp"

#include <cstdint>
#include <memory>

namespace testkit {

// A client world whose one bullet in flight, moving at 100 units a second from the screen's
// centre, tells how far the world has been stepped.
class WorldProbe {
public:
    static constexpr float Speed = 100;

    WorldProbe() : world(std::make_shared<RozIz::Libs::GameRozIz>(-1, RozIz::Libs::TableRoomType::Freedom)) {
        bullet_ = world->obtainBullet();
        bullet_->Pos.Set(0, 0);
        bullet_->V.Set(Speed, 0);
        bullet_->BoundTime = 10;
    }

    [[nodiscard]] float SteppedSeconds() const { return bullet_->Pos.X / Speed; }

    std::shared_ptr<RozIz::Libs::GameRozIz> world;

private:
    RozIz::Libs::RozIzBullet* bullet_ = nullptr;
};

// Installs a clock the test sets by hand (Unix ms), and puts the previous one back.
class ManualClock {
public:
    ManualClock() : previous_(RozIz::Libs::TimeUtil::SetClock([this] { return now; })) {}
    ~ManualClock() { RozIz::Libs::TimeUtil::SetClock(previous_); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    std::int64_t now = 1'700'000'000'000;

private:
    RozIz::Libs::TimeUtil::Clock previous_;
};

} // namespace testkit
