/*
 * Checks the byte cap before any format code runs, then hands the bytes to the first format that
 * recognises them. The error text alone decides the outcome, so a partly filled picture is dropped
 * for the placeholder.
 */
#include "platform/services/PngJpegCodec.hpp"

#include "platform/services/detail/PictureFormats.hpp"

namespace platform::services {

DecodedPicture PngJpegCodec::Decode(std::string_view bytes) const {
    std::optional<std::string> error;
    Picture picture;
    if (bytes.size() > limits_.maxBytes) {
        error = "too large";
    } else if (detail::LooksLikePng(bytes)) {
        error = detail::DecodePng(bytes, limits_, picture);
    } else if (detail::LooksLikeJpeg(bytes)) {
        error = detail::DecodeJpeg(bytes, limits_, picture);
    } else {
        error = "not a PNG or JPEG";
    }
    if (error) {
        return {Picture::Placeholder(), std::move(*error)};
    }
    return {std::move(picture), {}};
}

std::optional<std::string> PngJpegCodec::EncodePng(const Picture& picture) const {
    // The casts precede the multiplication, so the product is not computed in int.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        return std::nullopt;
    }
    return detail::WritePng(picture);
}

} // namespace platform::services
