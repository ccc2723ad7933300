#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/engine/Math.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::engine {

// A sprite as the screens name it: where its pixels are and how big it is drawn.
struct Sprite {
    // The atlas page and the sprite's place in it (0..1); NoTexture before rasterizing, which
    // headless runs never do: there sizes are all that matters.
    TextureId texture = NoTexture;
    Rect uv{0, 0, 1, 1};
    // The native size: reference pixels of the canvas, or world units for the world's sprites.
    Vec2 size{0, 0};
    // 0..1 within the sprite, (0.5, 0.5) the centre.
    Vec2 pivot{0.5f, 0.5f};
};

// Every sprite known by name. Filled by the asset pipeline at start-up (sizes from the art,
// textures once rasterized) and by pictures built at run time (downloaded avatars). Main
// thread only.
class SpriteCatalog {
public:
    void Put(std::string name, const Sprite& sprite) { sprites_.insert_or_assign(std::move(name), sprite); }
    [[nodiscard]] const Sprite* Find(std::string_view name) const {
        const auto found = sprites_.find(std::string(name));
        return found == sprites_.end() ? nullptr : &found->second;
    }
    [[nodiscard]] bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    void Remove(std::string_view name) { sprites_.erase(std::string(name)); }
    [[nodiscard]] std::size_t Size() const { return sprites_.size(); }
    [[nodiscard]] const std::unordered_map<std::string, Sprite>& All() const { return sprites_; }

private:
    std::unordered_map<std::string, Sprite> sprites_;
};

} // namespace platform::engine
