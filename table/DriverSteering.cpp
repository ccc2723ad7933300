/*
 * Steers the live table driver for code that does not hold it: target calls go to the lock inside
 * the driver's sea view, fire and speed calls to the driver itself. The driver is looked up on
 * each call, and without it the calls do nothing or return an empty value.
 */
#include "table/DriverSteering.hpp"

#include "table/WorldLiteNet.hpp"

namespace table {
namespace {

using RozIz::client::WorldLiteNet;

// Null when either the driver or its sea view is absent. The lock is part of the view, so the
// pointer is for use within the call and not for keeping.
[[nodiscard]] views::TargetLock* LiveLock() {
    auto* net = WorldLiteNet::instance.Get();
    auto* sea = net != nullptr ? net->views.Get() : nullptr;
    return sea != nullptr ? &sea->lock : nullptr;
}

} // namespace

std::int32_t DriverSteering::targetId() const {
    const auto* lock = LiveLock();
    return lock != nullptr ? lock->targetId : views::TargetLock::None;
}

void DriverSteering::Aim(std::int32_t fishId, platform::engine::Vec2 at) {
    if (auto* lock = LiveLock()) {
        lock->targetId = fishId;
        lock->mousePos = at;
        // Inside the check, so no fire starts without a lock to aim with.
        SetManualFire(true);
    }
}

// Leaves the fire flag as it is; stopping the fire takes SetManualFire(false).
void DriverSteering::ClearTarget() {
    if (auto* lock = LiveLock()) {
        lock->Clear();
    }
}

void DriverSteering::SetManualFire(bool on) {
    if (auto* net = WorldLiteNet::instance.Get()) {
        net->isShoot = on;
    }
}

void DriverSteering::SpeedUp() {
    if (auto* net = WorldLiteNet::instance.Get()) {
        net->SpeedUp();
    }
}

void DriverSteering::SpeedNormal() {
    if (auto* net = WorldLiteNet::instance.Get()) {
        net->SpeedNormal();
    }
}

std::shared_ptr<RozIz::Libs::GameRozIz> DriverSteering::world() const {
    const auto* net = WorldLiteNet::instance.Get();
    return net != nullptr ? net->world() : nullptr;
}

} // namespace table
