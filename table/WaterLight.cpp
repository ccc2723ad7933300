/*
 * Gathers frame time in count and moves to the next picture once it exceeds interval, using the
 * renderer handle that Awake stored.
 */
#include "table/WaterLight.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "table/views/SpritePicture.hpp"

namespace RozIz::client {

void WaterLight::Awake() {
    if (auto* renderer = gameObject().Get<platform::ui::SpriteRenderer>()) {
        sprite_ = platform::engine::Handle<platform::ui::SpriteRenderer>(*renderer);
    }
}

void WaterLight::Update() {
    if (allSprites.empty()) {
        return;
    }
    count += engine().time().deltaTime();
    if (count <= interval) {
        return;
    }
    // Subtracting keeps the remainder: a count of 0.25 with interval 0.1 leaves 0.15, which steps
    // again next frame.
    count -= interval;
    const int last = static_cast<int>(allSprites.size()) - 1;
    // An index outside the list, or at its last picture, goes back to 0.
    index = index >= 0 && index < last ? index + 1 : 0;
    if (auto* renderer = sprite_.Get()) {
        // A step of the loop builds no log label: a steady frame allocates nothing.
        table::views::ShowSprite(*renderer, allSprites[static_cast<std::size_t>(index)]);
    }
}

} // namespace RozIz::client
