#include "table/AvatarPicture.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/ui/Image.hpp"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace table {
namespace {

constexpr std::string_view Fallback = "img_avatar_6";

// A whole 32-bit number, optionally signed, with nothing around it.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void ShowAvatar(platform::ui::Image& image, std::string_view avatar) {
    const std::optional<std::int32_t> number = avatar.empty() ? std::optional<std::int32_t>(0) : WholeNumber(avatar);
    if (!number) {
        return;
    }
    // % keeps the sign of the number, as the built-in pictures are numbered.
    const std::string sprite = "img_avatar_" + std::to_string(*number % 8 + 6);
    image.SetSprite(image.engine().sprites().Contains(sprite) ? std::string_view(sprite) : Fallback);
}

} // namespace table
