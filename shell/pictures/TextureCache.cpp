/*
 * Turns an address into a decoded picture, with a file named by the address's hash as the store
 * between requests. GetTexture tries that file first; ReadCacheFile says whether to deliver,
 * download or give up. A download goes through StoreDownload, which decodes, re-encodes and writes
 * before the picture is delivered. Nothing is held in memory between calls, so the disk is the
 * only state that requests share.
 */
#include "shell/pictures/TextureCache.hpp"

#include "platform/engine/Utf8.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/WebAddress.hpp"

#include <utility>

namespace shell::pictures {
namespace {

using platform::services::DataPath;
using platform::services::Picture;
using platform::services::Services;

// Both constants feed into the cache file names; with other values, files already on disk would no
// longer be found.
constexpr std::uint32_t HashSeed = 5381;
constexpr std::uint32_t LaneTwoFactor = 1566083941;

void Log(const DataPath& file, std::string_view what) {
    platform::log::Debug("Picture cache " + file.folder + "/" + file.name + ": " + std::string(what));
}

std::u16string Utf16Of(std::string_view utf8) {
    std::u16string units;
    platform::engine::utf8::ForEach(utf8, [&units](char32_t codePoint, std::size_t, std::size_t) {
        // Code points above 0xFFFF become a surrogate pair: U+1F600 has offset 0xF600 and gives
        // 0xD83D, 0xDE00. The hash counts these as two units.
        if (codePoint > 0xFFFF) {
            const char32_t offset = codePoint - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(codePoint));
        }
    });
    return units;
}

// What a cache file gave: a picture, a file to download again, or a failure to stop on.
struct CacheRead {
    std::optional<Picture> picture;
    bool downloadAgain = false;
};

CacheRead ReadCacheFile(Services& services, const DataPath& file) {
    auto read = services.files.Read(file, TextureCache::MaxPictureBytes);
    if (!read.bytes) {
        // Matched by its exact wording: under any other text an oversized file would count as
        // unreadable and end the request instead of being replaced.
        if (read.error == "too large") {
            Log(file, "too large, downloading it again");
            return {.picture = std::nullopt, .downloadAgain = true};
        }
        Log(file, "not read: " + read.error);
        return {};
    }
    auto decoded = services.images.Decode(*read.bytes);
    if (!decoded.Ok()) {
        Log(file, "does not decode (" + decoded.error + "), downloading it again");
        return {.picture = std::nullopt, .downloadAgain = true};
    }
    return {.picture = std::move(decoded.picture), .downloadAgain = false};
}

// The downloaded bytes as a picture, written to the cache file; nothing on any failure.
std::optional<Picture> StoreDownload(Services& services, const DataPath& file, std::string_view bytes) {
    // Decoded before the disk is touched, so bytes that are no picture cannot overwrite a cache
    // file.
    auto decoded = services.images.Decode(bytes);
    if (!decoded.Ok()) {
        Log(file, "download is not a picture we show: " + decoded.error);
        return std::nullopt;
    }
    // Written as PNG whatever format arrived, to suit the .png name from FileOf.
    const auto png = services.images.EncodePng(decoded.picture);
    if (!png) {
        Log(file, "picture does not encode as PNG");
        return std::nullopt;
    }
    if (const auto error = services.files.MakeFolder(TextureCache::Folder)) {
        Log(file, "folder not made: " + *error);
        return std::nullopt;
    }
    if (const auto error = services.files.Write(file, *png)) {
        Log(file, "not written: " + *error);
        return std::nullopt;
    }
    return std::move(decoded.picture);
}

} // namespace

platform::engine::Routine TextureCache::GetTexture(Services& services, std::string url, Delivery deliver) {
    const DataPath file = FileOf(url);
    if (services.files.Exists(file)) {
        CacheRead cached = ReadCacheFile(services, file);
        if (cached.picture) {
            co_await platform::engine::NextFrame();
            deliver(std::move(cached.picture));
            co_return;
        }
        if (!cached.downloadAgain) {
            deliver(std::nullopt);
            co_return;
        }
    }
    // Reached only without a usable cache file, so an address whose file decodes is served without
    // being parsed.
    if (const auto parsed = platform::services::ParseWebAddress(url); !parsed.address) {
        Log(file, "address refused: " + parsed.refusal);
        deliver(std::nullopt);
        co_return;
    }
    const auto download = services.downloads.Get(url, MaxPictureBytes);
    co_await download;
    if (download->Failed()) {
        Log(file, "download failed: " + download->Error());
        deliver(std::nullopt);
        co_return;
    }
    std::optional<Picture> picture = StoreDownload(services, file, *download->Result());
    if (picture) {
        co_await platform::engine::NextFrame();
    }
    deliver(std::move(picture));
}

std::int32_t TextureCache::GetStableHashCode(std::string_view utf8) {
    const std::u16string units = Utf16Of(utf8);
    std::uint32_t lane1 = HashSeed;
    std::uint32_t lane2 = HashSeed;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        // For "a", 5381 * 33 is 177573, and XOR with 97 gives 177604; lane2 keeps its seed, as
        // there is no second unit.
        lane1 = (lane1 * 33U) ^ units[i];
        // Ends an odd-length text here, before units[i + 1] below could read past the end.
        if (i + 1 == units.size() || units[i + 1] == 0) {
            break;
        }
        lane2 = (lane2 * 33U) ^ units[i + 1];
    }
    // Unsigned arithmetic makes the wrap-around well defined; the cast can give a negative number,
    // so a file name may start with a minus.
    return static_cast<std::int32_t>(lane1 + lane2 * LaneTwoFactor);
}

DataPath TextureCache::FileOf(std::string_view url) {
    return {.folder = std::string(Folder), .name = std::to_string(GetStableHashCode(url)) + ".png"};
}

} // namespace shell::pictures
