#include "table/PS.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "world/Config.hpp"

#include <algorithm>
#include <cmath>

namespace RozIz::client {
namespace {

using platform::engine::WaitSeconds;

// Half of a side of the configured screen, in whole world units; the configuration comes from
// the server, so anything but a sane positive size gives 0 (the burst stays at the centre).
int HalfOf(float side) {
    constexpr float Largest = 1.0e6f;
    return std::isfinite(side) && side > 0.0f ? static_cast<int>(std::min(side, Largest)) / 2 : 0;
}

} // namespace

void PS::Awake() {
    if (auto* particles = gameObject().Get<platform::ui::ParticleSystem>()) {
        ps = platform::engine::Handle<platform::ui::ParticleSystem>(*particles);
    }
}

void PS::Start() { StartRoutine(Show()); }

platform::engine::Routine PS::Show() {
    auto& random = engine().random();
    for (;;) {
        co_await WaitSeconds{random.Range(MinWaitSeconds, MaxWaitSeconds)};
        // In the world's units: the configured screen rectangle, centred on the origin.
        const int halfWidth = HalfOf(Libs::Config::ScreenW);
        const int halfHeight = HalfOf(Libs::Config::ScreenH);
        const auto position = transform().localPosition();
        transform().SetLocalPosition(platform::engine::Vec3{static_cast<float>(random.Range(-halfWidth, halfWidth)),
                                                            static_cast<float>(random.Range(-halfHeight, halfHeight)),
                                                            position.z});
        if (auto* particles = ps.Get()) {
            particles->Stop();
            particles->Play();
        }
        co_await WaitSeconds{PlaySeconds};
        if (auto* particles = ps.Get()) {
            particles->Stop();
        }
    }
}

} // namespace RozIz::client
