// PNG through libpng's simplified interface, which keeps its error handling to itself (no
// longjmp crosses our frames) and turns every colour type into 8-bit RGBA.
#include "platform/services/detail/PictureFormats.hpp"

#include <png.h>

#include <cstring>

namespace platform::services::detail {
namespace {

// png_image_free on every path out.
class PngImage {
public:
    // libpng requires the control structure zeroed and the version set before its first call on
    // it.
    PngImage() {
        std::memset(&image_, 0, sizeof(image_));
        image_.version = PNG_IMAGE_VERSION;
    }
    // A copy would share libpng's internal pointer, and both destructors would free it.
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&image_); }

    png_image& Get() { return image_; }
    [[nodiscard]] std::string Message(std::string_view what) const { return std::string(what) + ": " + image_.message; }

private:
    png_image image_;
};

} // namespace

bool LooksLikePng(std::string_view bytes) {
    static constexpr std::string_view Signature{"\x89PNG\r\n\x1a\n", 8};
    return bytes.starts_with(Signature);
}

std::optional<std::string> DecodePng(std::string_view bytes, const ImageLimits& limits, Picture& out) {
    PngImage png;
    png_image& image = png.Get();
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return png.Message("bad PNG");
    }
    // Beginning the read has parsed only the header, so an oversized picture is turned away here
    // before its pixels are allocated.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(limits.maxWidth) ||
        image.height > static_cast<png_uint_32>(limits.maxHeight)) {
        return "too large";
    }
    // Must come after the begin call, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which counts by it: 100 x 50 in RGBA gives 20000 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, matching the buffer's size.
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        return png.Message("bad PNG");
    }
    out = {static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels)};
    return std::nullopt;
}

// Here nullopt means failure, the reverse of the decoders. The picture's rgba must hold width x
// height x 4 bytes, since libpng reads that many from it.
std::optional<std::string> WritePng(const Picture& picture) {
    PngImage png;
    png_image& image = png.Get();
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this pass only works out the encoded size; the second call writes the
    // bytes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    // The second call sets size to the bytes really written.
    bytes.resize(size);
    return bytes;
}

} // namespace platform::services::detail
