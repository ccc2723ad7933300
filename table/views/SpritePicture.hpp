#pragma once

#include <string_view>

namespace platform::ui {
class SpriteRenderer;
}

namespace table::views {

// Shows the catalogue's sprite of that name on a renderer, as the views do every frame: a
// known name is set without building the renderer's log label, so it allocates nothing (the
// name itself fits the renderer's string); an unknown one goes through the renderer, which
// logs it and draws nothing.
void ShowSprite(platform::ui::SpriteRenderer& renderer, std::string_view name);

} // namespace table::views
