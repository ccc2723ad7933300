#pragma once

#include "platform/services/Picture.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

// Bounds on what a decode may cost: files from the network can claim any size.
struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    std::size_t maxBytes = 16 * 1024 * 1024;
};

struct DecodedPicture {
    // The picture, or Picture::Placeholder() when decoding failed.
    Picture picture;
    // Empty on success; else why, for the log ("too large", "not a PNG or JPEG", ...).
    std::string error;

    [[nodiscard]] bool Ok() const { return error.empty(); }
};

// PNG and JPEG from bytes, PNG to bytes. Any thread; no state between calls.
class ImageCodec {
public:
    ImageCodec() = default;
    ImageCodec(const ImageCodec&) = delete;
    ImageCodec& operator=(const ImageCodec&) = delete;
    virtual ~ImageCodec() = default;

    // The format is told by the bytes, not by a name. Bytes past the byte cap, a picture wider
    // or taller than the pixel caps (refused before its pixels are allocated), and anything
    // malformed or cut short fail with the placeholder.
    [[nodiscard]] virtual DecodedPicture Decode(std::string_view bytes) const = 0;
    // An 8-bit RGBA PNG, or nullopt for a picture whose size and pixels disagree.
    [[nodiscard]] virtual std::optional<std::string> EncodePng(const Picture& picture) const = 0;
};

} // namespace platform::services
