/*
 * Pairs a sprite's name with a copy of its catalogue entry. An empty or unknown name changes only
 * the name and state_, leaving the former entry in sprite_, so test found() before reading it.
 */
#include "platform/ui/SpriteRef.hpp"

#include "platform/log/Log.hpp"

namespace platform::ui {

void SpriteRef::Set(std::string_view name, const engine::SpriteCatalog& catalog, std::string_view owner) {
    name_.assign(name);
    if (name.empty()) {
        state_ = State::None;
        return;
    }
    if (const engine::Sprite* found = catalog.Find(name)) {
        sprite_ = *found;
        state_ = State::Found;
        return;
    }
    state_ = State::Missing;
    platform::log::Debug(std::string(owner) + ": unknown sprite \"" + name_ + "\"");
}

void SpriteRef::Set(std::string_view name, const engine::Sprite& sprite) {
    name_.assign(name);
    sprite_ = sprite;
    state_ = State::Found;
}

} // namespace platform::ui
