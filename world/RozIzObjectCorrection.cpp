// The fixed-step catch-up and the phone's smoothed correction from server updates.
#include "world/RozIzObject.hpp"

#include "world/GameRozIz.hpp"
#include "world/Numeric.hpp"
#include "world/TimeUtil.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace RozIz::Libs {
namespace {

// The fish kind an update names: "t", or "type" when "t" is absent.
[[nodiscard]] Config::FishType KindOf(const Kestrum::NodeRef& data) {
    const Kestrum::NodeRef kind = data["t"];
    return static_cast<Config::FishType>((kind.IsNullLike() ? data["type"] : kind).To<std::int32_t>());
}

} // namespace

void RozIzObject::CheckAreaBound() {
    if (isSpecial) {
        CheckBound(Config::OutWorldX, Config::OutWorldY, Config::OutWorldW, Config::OutWorldH);
    } else if (world.WorldState != State::WaitingForNewWave) {
        CheckBound(Config::WorldX, Config::WorldY, Config::WorldW, Config::WorldH);
    }
}

float RozIzObject::AdvanceTime(float time, float step) {
    assert(step > 0);
    // Also refuses not-a-number, which would otherwise spread into the fish.
    if (!(time >= 0) || !(step > 0)) {
        return 0;
    }
    time = std::min(time, MaxCatchUpS);
    float rest = time - step;
    while (rest >= 0) {
        Update(step);
        CheckAreaBound();
        rest -= step;
    }
    // The fraction left: 0 <= rest + step < step.
    Update(rest + step);
    CheckAreaBound();
    return time;
}

void RozIzObject::ForceUpdate(const Kestrum::NodeRef& data) {
    const std::int64_t sent = data["time"].To<std::int64_t>();
    const Config::FishType kind = KindOf(data);
    if (sent <= lastTimeStamp) {
        // Older than a correction already applied.
        return;
    }
    lastTimeStamp = sent;
    if (kind != Type || Health <= 0) {
        // Re-typed or revived: replaced at once.
        ParseJson(data);
        return;
    }
    // How long ago the server sent it, by the server's clock. Bounded: a stamp from the
    // future glides one second instead of that many, an ancient one is not replayed.
    const std::int64_t serverNow = numeric::WrappingAdd(TimeUtil::TimeStamp(), TimeUtil::ClientServerTimeDifferentMs());
    const float age = std::clamp(static_cast<float>(numeric::WrappingSub(serverNow, sent)) / 1000,
                                 -TimeUtil::PREDICT_TIME, MaxCatchUpS - TimeUtil::PREDICT_TIME);
    if (shadow == nullptr) {
        shadow = std::make_unique<RozIzObject>(world);
        shadow->ID = ID;
        shadow->isShadow = true;
        shadow->isSpecial = isSpecial;
    }
    // Read before the glide starts: a throwing read leaves this fish as it was.
    shadow->ParseJson(data);
    followShadow = true;
    // Where the server's fish will be one second from now.
    const float advanced = shadow->AdvanceTime(age + TimeUtil::PREDICT_TIME, CatchUpStepS);
    followTime = advanced - age;
    tempV.Set(shadow->Pos.X - Pos.X, shadow->Pos.Y - Pos.Y).Mul(1 / followTime);
    const float speed2 = tempV.SquareLength();
    if (speed2 > Config::MAX_SHADOW_SPEED_2) {
        if (speed2 > Config::TELEPORT_SHADOW_SPEED_2) {
            // Too far off to glide: jump to the server's present.
            ParseJson(data);
            AdvanceTime(age, CatchUpStepS);
            followShadow = false;
            return;
        }
        // Glide at the top speed; the end of the glide takes the shadow's state anyway.
        tempV.Normalize().Mul(static_cast<float>(std::sqrt(static_cast<double>(Config::MAX_SHADOW_SPEED_2))));
    }
    V.Set(tempV);
}

} // namespace RozIz::Libs
