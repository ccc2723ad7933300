/*
 * Restarts one linear flight of the banner's own object each time a wave is announced, and hides
 * the object from the tween's completion callback.
 */
#include "table/WaveBanner.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/Tweens.hpp"

namespace RozIz::client {

void WaveBanner::NewWave() {
    platform::engine::GameObject& banner = gameObject();
    // Must come before the new move, or an earlier flight would compete for the position and could
    // hide the banner midway.
    engine().tweens().Kill(banner);
    banner.SetActive(true);
    banner.transform().SetLocalPosition(From);
    engine()
        .tweens()
        .LocalMove(banner, To, Seconds)
        .SetEase(platform::engine::Ease::Linear)
        .OnComplete([shown = platform::engine::Handle<platform::engine::GameObject>(banner)] {
            // The callback holds a handle because the banner may be gone by then.
            if (auto* live = shown.Get()) {
                live->SetActive(false);
            }
        });
}

} // namespace RozIz::client
