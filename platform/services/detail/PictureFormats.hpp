#pragma once

#include "platform/services/ImageCodec.hpp"

#include <optional>
#include <string>
#include <string_view>

// The two file formats, one library each. Each decoder checks the declared size against the
// limits before allocating pixels; on failure out is left empty and the error is returned.
namespace platform::services::detail {

[[nodiscard]] bool LooksLikePng(std::string_view bytes);
[[nodiscard]] bool LooksLikeJpeg(std::string_view bytes);

[[nodiscard]] std::optional<std::string> DecodePng(std::string_view bytes, const ImageLimits& limits, Picture& out);
[[nodiscard]] std::optional<std::string> DecodeJpeg(std::string_view bytes, const ImageLimits& limits, Picture& out);
[[nodiscard]] std::optional<std::string> WritePng(const Picture& picture);

} // namespace platform::services::detail
