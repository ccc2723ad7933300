#pragma once

// Internal to the QuickLZ codec: the format's constants, the level-1 hash and the
// per-thread scratch tables. Not part of the library's interface.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>

namespace Kestrum::detail {

inline constexpr std::size_t HashValues = 4096;
inline constexpr std::size_t MinOffset = 2;
inline constexpr std::size_t UnconditionalMatchLen = 6;
inline constexpr std::size_t UncompressedEnd = 4;
inline constexpr std::size_t CwordLen = 4;
// Bytes after the last position where a match may start: the last bytes are always literal.
inline constexpr std::size_t MatchTail = UnconditionalMatchLen + UncompressedEnd + 1;
inline constexpr std::uint32_t CwordSentinel = 0x80000000U;

inline constexpr std::uint8_t FlagCompressed = 0x01;
inline constexpr std::uint8_t FlagLongHeader = 0x02;
inline constexpr std::uint8_t FlagAlwaysSet = 0x40;

[[nodiscard]] inline std::uint32_t Read24(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16;
}
// One unaligned load of 4 or 8 bytes, little-endian.
template <class Word>
[[nodiscard]] inline Word ReadLE(const std::uint8_t* at) {
    static_assert(std::is_same_v<Word, std::uint32_t> || std::is_same_v<Word, std::uint64_t>);
    Word word = 0;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        if constexpr (sizeof word == 4) {
            word = __builtin_bswap32(word);
        } else {
            word = __builtin_bswap64(word);
        }
    }
    return word;
}
[[nodiscard]] inline std::uint32_t Read32(const std::uint8_t* at) { return ReadLE<std::uint32_t>(at); }
// One unaligned store of 4 bytes, little-endian.
inline void Write32(std::uint8_t* at, std::uint32_t value) {
    if constexpr (std::endian::native == std::endian::big) {
        value = __builtin_bswap32(value);
    }
    std::memcpy(at, &value, sizeof value);
}
inline void WriteLE(std::uint8_t* at, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The level-1 hash of three bytes; encoder and decoder must use the same one.
[[nodiscard]] inline std::uint32_t Hash(std::uint32_t fetch) { return ((fetch >> 12) ^ fetch) & (HashValues - 1); }

// A generation stamp per entry makes a table read as cleared in O(1) per call: an entry
// counts only when its stamp is the current one. Small frames would otherwise spend more
// time clearing 4096 entries than compressing.
class Generation {
public:
    // Starts a call; true when the counter wrapped and the caller must zero its stamps,
    // since stamps of 2^32 calls ago would match again.
    [[nodiscard]] bool Advance() {
        if (++current_ != 0) {
            return false;
        }
        current_ = 1;
        return true;
    }
    [[nodiscard]] std::uint32_t Current() const { return current_; }

private:
    std::uint32_t current_ = 0;
};

// Compressor state: per hash, the last position hashed there and the four bytes found at it,
// in one entry so a look-up touches one cache line. A position is stored as `base` plus its
// offset in the input, `base` growing by each call's input size, so entries of earlier calls
// read as below `base`: as unset, without clearing the table. Only literals and match starts
// are entered, and a match is only taken from an entry set in this call.
struct CompressTables {
    // Position in the low half, the four bytes in the high half: one load and one store per
    // look-up.
    using Entry = std::uint64_t;
    [[nodiscard]] static std::uint32_t PositionOf(Entry entry) { return static_cast<std::uint32_t>(entry); }
    [[nodiscard]] static std::uint32_t CacheOf(Entry entry) { return static_cast<std::uint32_t>(entry >> 32); }
    [[nodiscard]] static Entry MakeEntry(std::uint32_t position, std::uint32_t cache) {
        return std::uint64_t{cache} << 32 | position;
    }

    Entry entries[HashValues] = {};
    std::uint32_t base = 1;
    std::uint32_t next = 1;

    // Starts a call over `size` input bytes. Zero entries read as unset since base is at
    // least 1; the table is zeroed when the positions would run past 32 bits.
    void Begin(std::size_t size) {
        if (size > std::numeric_limits<std::uint32_t>::max() - next) {
            for (auto& entry : entries)
                entry = 0;
            next = 1;
        }
        base = next;
        next += static_cast<std::uint32_t>(size);
    }
};

// Decompressor state for level 1: the output position last hashed per hash. An entry
// not set in this call reads as position 0, as in a table cleared to zero.
struct DecompressTables {
    struct Entry {
        std::uint32_t position = 0;
        std::uint32_t stamp = 0;
    };
    Entry entries[HashValues] = {};
    Generation generation;

    void Begin() {
        if (generation.Advance()) {
            for (auto& entry : entries)
                entry.stamp = 0;
        }
    }
    [[nodiscard]] std::uint32_t Get(std::uint32_t hash) const {
        const Entry& entry = entries[hash];
        return entry.stamp == generation.Current() ? entry.position : 0;
    }
    void Set(std::uint32_t hash, std::uint32_t position) { entries[hash] = {position, generation.Current()}; }
};

// The fields of a block's header.
struct BlockHeader {
    std::uint8_t flags = 0;
    std::size_t headerLength = 0;
    std::size_t compressedSize = 0; // the whole block, header included
    std::size_t decompressedSize = 0;

    [[nodiscard]] bool Compressed() const { return (flags & FlagCompressed) != 0; }
    [[nodiscard]] int Level() const { return (flags >> 2) & 3; }
};
// Throws EndOfDataError when source is shorter than the header its flags announce.
[[nodiscard]] BlockHeader ReadHeader(std::span<const std::uint8_t> source);

// This thread's tables, made on first use. The compressor calls Begin itself; the
// decompressor's have had Begin called for the caller.
[[nodiscard]] CompressTables& ThreadCompressTables();
[[nodiscard]] DecompressTables& ThreadDecompressTables();

} // namespace Kestrum::detail
