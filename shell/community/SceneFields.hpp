#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/Geometry.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

// Scene-file fields the community's components share: a row template named by its prefab, and
// fixed lists of colours or sprites. A value of the wrong shape, a prefab that does not load or
// an unknown sprite fails the file's load with the field's place. Main thread only.
namespace shell::community::fields {

// A prefab's name, e.g. "popups/rows/announcementItem": the template is loaded (once, by the
// scene files, which own it) while the file loads.
bool ReadPrefab(platform::ui::FieldReader& reader, platform::engine::Handle<const platform::engine::GameObject>& out);

// An array of exactly count values, each read by read(element reader, index).
bool ReadEach(platform::ui::FieldReader& reader, std::size_t count,
              const std::function<bool(platform::ui::FieldReader&, std::size_t)>& read);

template <std::size_t N>
bool ReadColors(platform::ui::FieldReader& reader, std::array<platform::ui::Color, N>& out) {
    return ReadEach(reader, N, [&out](platform::ui::FieldReader& element, std::size_t i) { return element.Read(out[i]); });
}

template <std::size_t N>
bool ReadSprites(platform::ui::FieldReader& reader, std::array<std::string, N>& out) {
    return ReadEach(reader, N,
                    [&out](platform::ui::FieldReader& element, std::size_t i) { return element.ReadSprite(out[i]); });
}

} // namespace shell::community::fields
