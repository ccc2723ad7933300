/*
 * Plays a gift by enabling its animation player and ends it by disabling the player and then the
 * object, whose inactive state GiftPool::Obtain reads as free.
 */
#include "table/GiftEffect.hpp"

#include "platform/engine/GameObject.hpp"

void GiftEffect::OnAwake() {
    if (auto* player = gameObject().Get<platform::ui::Animator>()) {
        anim = platform::engine::Handle<platform::ui::Animator>(*player);
    }
}

void GiftEffect::Run() {
    if (auto* player = anim.Get()) {
        player->SetEnabled(true);
    }
}

void GiftEffect::Hide() {
    if (auto* player = anim.Get()) {
        player->SetEnabled(false);
    }
    gameObject().SetActive(false);
}
