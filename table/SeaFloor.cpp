/*
 * Swaps the sprite on its own object once, at start; with the default prefix, room 2 gives
 * "bg_table_2".
 */
#include "table/SeaFloor.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "table/PickedRoom.hpp"

namespace RozIz::client {

void SeaFloor::Start() {
    auto* renderer = gameObject().Get<platform::ui::SpriteRenderer>();
    const std::string floor = prefix + std::to_string(table::PickedRoom());
    // A missing renderer ends here too, with the same log message as an unknown sprite.
    if (renderer == nullptr || !engine().sprites().Contains(floor)) {
        platform::log::Debug("SeaFloor: no floor \"" + floor + "\"; the scene's stays");
        return;
    }
    renderer->SetSprite(floor);
}

} // namespace RozIz::client
