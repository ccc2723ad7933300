#pragma once

#include "table/FireSteering.hpp"

namespace table {

// The power-ups' steering of the live table driver (RozIz::client::WorldLiteNet::instance):
// its targeted fire's lock, its manual-fire flag and its fire period. Each call finds the
// driver anew, so a driver that has gone is steered no more. Main thread only.
class DriverSteering final : public FireSteering {
public:
    [[nodiscard]] std::int32_t targetId() const override;
    void Aim(std::int32_t fishId, platform::engine::Vec2 at) override;
    void ClearTarget() override;
    void SetManualFire(bool on) override;
    void SpeedUp() override;
    void SpeedNormal() override;
    [[nodiscard]] std::shared_ptr<RozIz::Libs::GameRozIz> world() const override;
};

} // namespace table
