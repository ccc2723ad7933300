#pragma once

#include "platform/engine/Routine.hpp"
#include "platform/services/DataPath.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/Picture.hpp"
#include "platform/services/Services.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shell::pictures {

// Pictures from web addresses, downloaded once: each is kept as a PNG file in the data
// folder, "download/<stable hash of the address>.png", and later requests for the address are
// served from that file, in this run and the next. Files never expire; two addresses of one
// hash share a file. Main thread only.
class TextureCache {
public:
    using Delivery = std::function<void(std::optional<platform::services::Picture>)>;

    static constexpr std::string_view Folder = "download";
    // A download or cache file larger than this is not a picture we show.
    static constexpr std::size_t MaxPictureBytes = platform::services::ImageLimits{}.maxBytes;

    TextureCache() = delete;

    // The cache routine (run it with StartRoutine or co_await it). It ends by calling deliver
    // once, with the picture or with nothing, unless it is stopped first:
    // - a cache file that decodes is delivered a frame later;
    // - a cache file that does not decode (or is too large) is downloaded again and replaced;
    //   one that cannot be read delivers nothing;
    // - without a usable cache file, the address is downloaded when it is a well-formed http
    //   or https address (anything else delivers nothing, at once); an answer beyond
    //   MaxPictureBytes, a failed download and anything that does not decode within the
    //   codec's caps deliver nothing and leave the disk as it was; a picture is written as
    //   PNG (creating the folder) and delivered a frame later; a failed write delivers nothing.
    // Failures are logged with the cache file's name, never the address (it may hold a token).
    // The services must outlive the routine.
    [[nodiscard]] static platform::engine::Routine GetTexture(platform::services::Services& services, std::string url,
                                                              Delivery deliver);

    // Two lanes of djb2 over the text's UTF-16 units (even and odd places), stopping at a
    // unit 0, joined as lane1 + lane2 x 1566083941 with wrap-around: "abc" gives 1099313834,
    // "" gives 371857150.
    [[nodiscard]] static std::int32_t GetStableHashCode(std::string_view utf8);

    // The cache file of an address.
    [[nodiscard]] static platform::services::DataPath FileOf(std::string_view url);
};

} // namespace shell::pictures
