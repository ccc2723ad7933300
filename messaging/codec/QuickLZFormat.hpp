#pragma once

// Internal to the QuickLZ codec: the format's constants, the level-1 hash and the
// per-thread scratch tables. Not part of the library's interface.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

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
[[nodiscard]] inline std::uint32_t Read32(const std::uint8_t* at) {
    return Read24(at) | static_cast<std::uint32_t>(at[3]) << 24;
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

// Compressor state: the last position and its three bytes per hash, and whether a literal
// was hashed there in this call (only such entries may start a match, so stale positions
// and caches of earlier calls are never used).
struct CompressTables {
    std::uint32_t position[HashValues] = {};
    std::uint32_t cache[HashValues] = {};
    std::uint32_t literalStamp[HashValues] = {};
    Generation generation;

    void Begin() {
        if (generation.Advance()) {
            for (auto& stamp : literalStamp)
                stamp = 0;
        }
    }
    [[nodiscard]] bool LiteralSeen(std::uint32_t hash) const { return literalStamp[hash] == generation.Current(); }
    void MarkLiteral(std::uint32_t hash) { literalStamp[hash] = generation.Current(); }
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

// This thread's tables, made on first use; Begin() has been called for the caller.
[[nodiscard]] CompressTables& ThreadCompressTables();
[[nodiscard]] DecompressTables& ThreadDecompressTables();

} // namespace Kestrum::detail
