#pragma once

#include "platform/engine/Math.hpp"
#include "world/GameRozIz.hpp"

#include <cstdint>
#include <memory>

namespace table {

// What the power-ups steer of the table's fire: the locked target with its aiming point, the
// manual-fire flag and the fire period. The table's driver fires by them; the power-ups never
// fire themselves. World units. Main thread only.
class FireSteering {
public:
    virtual ~FireSteering() = default;

    // The locked fish, -1 for none.
    [[nodiscard]] virtual std::int32_t targetId() const = 0;
    // Locks the fish, aims at the point and lets the fire go.
    virtual void Aim(std::int32_t fishId, platform::engine::Vec2 at) = 0;
    virtual void ClearTarget() = 0;
    virtual void SetManualFire(bool on) = 0;
    // The rapid and the normal fire period.
    virtual void SpeedUp() = 0;
    virtual void SpeedNormal() = 0;
    // The world the table draws; null before it is attached.
    [[nodiscard]] virtual std::shared_ptr<RozIz::Libs::GameRozIz> world() const = 0;
};

} // namespace table
