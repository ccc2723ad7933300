#pragma once

#include "platform/ui/FieldReader.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <string>

namespace shell::shop {

// Reads a scene field that is an array of exactly N sprite names the catalogue knows.
template <std::size_t N>
bool ReadSpriteList(platform::ui::FieldReader& reader, std::array<std::string, N>& sprites) {
    const auto& json = reader.json();
    if (!json.is_array() || json.size() != N) {
        return reader.Fail("an array of " + std::to_string(N) + " sprite names");
    }
    for (std::size_t i = 0; i < N; ++i) {
        platform::ui::FieldReader item(json[i], reader.where() + "[" + std::to_string(i) + "]", reader.context());
        if (!item.ReadSprite(sprites[i])) {
            return false;
        }
    }
    return true;
}

} // namespace shell::shop
