#pragma once

#include "platform/engine/SpriteCatalog.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {

// A sprite chosen by name and the catalogue entry it named when it was chosen, so drawing
// needs no lookup. A name the catalogue does not know is kept and reads as missing (logged
// with the owner's name). Value type.
class SpriteRef {
public:
    enum class State : std::uint8_t { None, Found, Missing };

    // Empty: no sprite.
    void Set(std::string_view name, const engine::SpriteCatalog& catalog, std::string_view owner);
    // An entry already looked up.
    void Set(std::string_view name, const engine::Sprite& sprite);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool found() const { return state_ == State::Found; }
    // Meaningful when found.
    [[nodiscard]] const engine::Sprite& sprite() const { return sprite_; }

private:
    std::string name_;
    engine::Sprite sprite_;
    State state_ = State::None;
};

} // namespace platform::ui
