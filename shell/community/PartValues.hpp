#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {
class Image;
class Text;
} // namespace platform::ui

// Setting the parts a controller holds by handle; a part that is gone is skipped. Main thread
// only.
namespace shell::community::parts {

void SetText(const platform::engine::Handle<platform::ui::Text>& label, std::string_view text);
void SetSprite(const platform::engine::Handle<platform::ui::Image>& image, std::string_view sprite);
void SetShown(const platform::engine::Handle<platform::engine::GameObject>& object, bool shown);
// The row's background by the parity of its number: sprites[number AND 1].
void SetParityBackground(const platform::engine::Handle<platform::ui::Image>& bg,
                         const std::array<std::string, 2>& sprites, std::int64_t number);

} // namespace shell::community::parts
