/*
 * Looks in the catalogue of the renderer's own engine, so the lookup and the picture belong to the
 * same engine whichever renderer is passed.
 */
#include "table/views/SpritePicture.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/SpriteCatalog.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace table::views {

void ShowSprite(platform::ui::SpriteRenderer& renderer, std::string_view name) {
    if (const platform::engine::Sprite* sprite = renderer.engine().sprites().Find(name)) {
        renderer.SetSprite(name, *sprite);
    } else {
        renderer.SetSprite(name);
    }
}

} // namespace table::views
