#include "shell/community/PartValues.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace shell::community::parts {

void SetText(const platform::engine::Handle<platform::ui::Text>& label, std::string_view text) {
    if (auto* live = label.Get()) {
        live->SetText(text);
    }
}

void SetSprite(const platform::engine::Handle<platform::ui::Image>& image, std::string_view sprite) {
    if (auto* live = image.Get()) {
        live->SetSprite(sprite);
    }
}

void SetShown(const platform::engine::Handle<platform::engine::GameObject>& object, bool shown) {
    if (auto* live = object.Get()) {
        live->SetActive(shown);
    }
}

void SetParityBackground(const platform::engine::Handle<platform::ui::Image>& bg,
                         const std::array<std::string, 2>& sprites, std::int64_t number) {
    SetSprite(bg, sprites[static_cast<std::size_t>(number & 1)]);
}

} // namespace shell::community::parts
