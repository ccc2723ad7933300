/*
 * Ends the bomb's explosion; the sound and the bomb request need a host, while the object is moved
 * and hidden without one.
 */
#include "table/views/BombEffect.hpp"

#include "platform/engine/GameObject.hpp"
#include "table/views/WorldViews.hpp"

namespace table::views {

void BombEffect::BombFinish() {
    auto* host = WorldViews::host();
    if (host != nullptr) {
        host->BombExplosionSound();
    }
    transform().SetLocalPosition(RestAt);
    if (host != nullptr) {
        host->UseBomb();
    }
    gameObject().SetActive(false);
}

} // namespace table::views
