/*
 * Ties the codec interface to limits that are set at construction and only read afterwards.
 */
#pragma once

#include "platform/services/ImageCodec.hpp"

namespace platform::services {

// The codec over libpng and libjpeg.
class PngJpegCodec final : public ImageCodec {
public:
    // Uses the ImageLimits defaults: 4096 x 4096 pixels and 16 MiB.
    PngJpegCodec() = default;
    explicit PngJpegCodec(const ImageLimits& limits) : limits_(limits) {}

    [[nodiscard]] DecodedPicture Decode(std::string_view bytes) const override;
    [[nodiscard]] std::optional<std::string> EncodePng(const Picture& picture) const override;

private:
    ImageLimits limits_;
};

} // namespace platform::services
