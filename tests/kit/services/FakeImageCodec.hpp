#pragma once

#include "platform/services/ImageCodec.hpp"

#include <cstddef>

namespace platform::services {

// A codec with a trivial format of its own, so screen tests need no real PNG: EncodePng
// writes "FAKEPNG", the width and height as text, then the pixels; Decode reads exactly that
// back and fails on anything else (with the placeholder), as the real one fails on bad files.
class FakeImageCodec final : public ImageCodec {
public:
    [[nodiscard]] DecodedPicture Decode(std::string_view bytes) const override;
    [[nodiscard]] std::optional<std::string> EncodePng(const Picture& picture) const override;

    [[nodiscard]] std::size_t Decodes() const { return decodes_; }
    [[nodiscard]] std::size_t Encodes() const { return encodes_; }

private:
    mutable std::size_t decodes_ = 0;
    mutable std::size_t encodes_ = 0;
};

} // namespace platform::services
