/*
 * Writes and reads a small format with a text header: a picture 2 wide and 1 high becomes "FAKEPNG
 * 2 1 " followed by 8 pixel bytes. Decode strips the magic word, lets TakeNumber consume the width
 * and then the height, and takes what is left as pixels, so EncodePng must keep the same layout.
 * Both count the call before checking anything, so failed calls count too.
 */
#include "tests/kit/services/FakeImageCodec.hpp"

#include <charconv>

namespace platform::services {
namespace {

constexpr std::string_view Magic = "FAKEPNG";

// A positive whole number up to ' ', consumed from the front of text.
std::optional<int> TakeNumber(std::string_view& text) {
    const std::size_t space = text.find(' ');
    int value = 0;
    // Parsing must stop exactly at the space, which refuses "2x ". An empty or overflowing number
    // leaves value at 0 and is refused by the last test.
    if (space == std::string_view::npos ||
        std::from_chars(text.data(), text.data() + space, value).ptr != text.data() + space || value <= 0) {
        return std::nullopt;
    }
    text.remove_prefix(space + 1);
    return value;
}

} // namespace

DecodedPicture FakeImageCodec::Decode(std::string_view bytes) const {
    ++decodes_;
    if (bytes.starts_with(Magic) && bytes.size() > Magic.size() && bytes[Magic.size()] == ' ') {
        std::string_view rest = bytes.substr(Magic.size() + 1);
        const auto width = TakeNumber(rest);
        const auto height = TakeNumber(rest);
        // The size must match exactly, so a file cut short or with extra bytes fails. The casts
        // make the product a size_t rather than an int.
        if (width && height &&
            rest.size() == static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 4) {
            return {{*width, *height, std::vector<std::uint8_t>(rest.begin(), rest.end())}, {}};
        }
    }
    return {Picture::Placeholder(), "not a picture"};
}

std::optional<std::string> FakeImageCodec::EncodePng(const Picture& picture) const {
    ++encodes_;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        return std::nullopt;
    }
    return std::string(Magic) + " " + std::to_string(picture.width) + " " + std::to_string(picture.height) + " " +
           std::string(picture.rgba.begin(), picture.rgba.end());
}

} // namespace platform::services
