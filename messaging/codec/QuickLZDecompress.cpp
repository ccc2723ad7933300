// The level-1 and level-3 decoders of QuickLZ 1.5.0, for blocks from the network. Every
// payload read is checked against the block, and every match against the output already
// written: its source at least 3 bytes back, its end before the always-literal tail.
#include "messaging/codec/QuickLZ.hpp"

#include "messaging/codec/CodecErrors.hpp"
#include "messaging/codec/QuickLZFormat.hpp"

#include <algorithm>
#include <cstring>
#include <string>

namespace Kestrum {
namespace {

using namespace detail;

// The payload of one block, read front to back; a read past the block throws.
class Payload {
public:
    Payload(const std::uint8_t* bytes, std::size_t position, std::size_t end)
        : bytes_(bytes), at_(position), end_(end) {}

    void Need(std::size_t count) const {
        if (count > end_ - at_) {
            throw EndOfDataError();
        }
    }
    void Skip(std::size_t count) {
        Need(count);
        at_ += count;
    }
    [[nodiscard]] std::uint8_t TakeByte() {
        Need(1);
        return bytes_[at_++];
    }
    [[nodiscard]] std::uint32_t TakeWord() {
        Need(CwordLen);
        const std::uint32_t word = Read32(bytes_ + at_);
        at_ += CwordLen;
        return word;
    }
    // The next up-to-4 bytes little-endian, zero past the block; the item then takes as many
    // as its form uses, so the zeros are never part of a value.
    [[nodiscard]] std::uint32_t Peek32() const {
        std::uint32_t value = 0;
        const std::size_t count = std::min<std::size_t>(4, end_ - at_);
        for (std::size_t i = 0; i < count; ++i) {
            value |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        }
        return value;
    }

private:
    const std::uint8_t* bytes_;
    std::size_t at_;
    std::size_t end_;
};

struct Match {
    std::size_t source = 0;
    std::size_t length = 0;
};

[[noreturn]] void Corrupt() { throw QuickLZError("Corrupt QuickLZ block: a match points outside the data"); }

// Level 1: 2 bytes (length 3..17) or 3 bytes (length in the third), naming the hash slot
// whose position this decoder entered from its own output.
[[nodiscard]] Match ReadLevel1Match(Payload& in, const DecompressTables& tables) {
    const std::uint32_t fetch = in.Peek32();
    Match match{.source = tables.Get((fetch >> 4) & 0xFFF)};
    if ((fetch & 0xF) != 0) {
        match.length = (fetch & 0xF) + 2;
        in.Skip(2);
    } else {
        match.length = (fetch >> 16) & 0xFF;
        in.Skip(3);
    }
    return match;
}

// Level 3: 1 to 4 bytes giving a distance back from dst and a length.
[[nodiscard]] Match ReadLevel3Match(Payload& in, std::size_t dst) {
    const std::uint32_t fetch = in.Peek32();
    std::uint32_t offset = 0;
    Match match;
    if ((fetch & 3) == 0) {
        offset = (fetch & 0xFF) >> 2;
        match.length = 3;
        in.Skip(1);
    } else if ((fetch & 2) == 0) {
        offset = (fetch & 0xFFFF) >> 2;
        match.length = 3;
        in.Skip(2);
    } else if ((fetch & 1) == 0) {
        offset = (fetch & 0xFFFF) >> 6;
        match.length = ((fetch >> 2) & 15) + 3;
        in.Skip(2);
    } else if ((fetch & 127) != 3) {
        offset = (fetch >> 7) & 0x1FFFF;
        match.length = ((fetch >> 2) & 0x1F) + 2;
        in.Skip(3);
    } else {
        offset = fetch >> 15;
        match.length = ((fetch >> 7) & 255) + 3;
        in.Skip(4);
    }
    if (offset > dst) {
        Corrupt();
    }
    match.source = dst - offset;
    return match;
}

// Level-1 hashing of output position p, the same hash the compressor used on its input.
void HashPosition(DecompressTables& tables, const std::uint8_t* out, std::size_t p) {
    tables.Set(Hash(Read24(out + p)), static_cast<std::uint32_t>(p));
}

template <int Level>
std::size_t Decode(Payload in, std::uint8_t* out, std::size_t size) {
    DecompressTables* tables = nullptr;
    if constexpr (Level == 1) {
        tables = &ThreadDecompressTables();
    }
    const bool matchesPossible = size > MatchTail;
    const std::size_t lastMatchStart = matchesPossible ? size - MatchTail : 0;
    std::size_t dst = 0;
    std::size_t nextToHash = 0;
    std::uint32_t cword = 1;

    while (dst < size) {
        if (cword == 1) {
            cword = in.TakeWord();
        }
        if (!matchesPossible || dst > lastMatchStart) {
            // The tail is all literals; control words still come every 31 bytes.
            while (dst < size) {
                if (cword == 1) {
                    in.Skip(CwordLen);
                    cword = CwordSentinel;
                }
                out[dst++] = in.TakeByte();
                cword >>= 1;
            }
            break;
        }
        if ((cword & 1) != 0) {
            cword >>= 1;
            Match match;
            if constexpr (Level == 1) {
                match = ReadLevel1Match(in, *tables);
            } else {
                match = ReadLevel3Match(in, dst);
            }
            if (match.length < 3 || match.source + MinOffset + 1 > dst || match.length > size - UncompressedEnd - dst) {
                Corrupt();
            }
            if (match.source + match.length <= dst) {
                std::memcpy(out + dst, out + match.source, match.length);
            } else {
                for (std::size_t i = 0; i < match.length; ++i) { // overlapping: repeats the pattern
                    out[dst + i] = out[match.source + i];
                }
            }
            if constexpr (Level == 1) {
                for (; nextToHash <= dst; ++nextToHash) { // up to and including the match start
                    HashPosition(*tables, out, nextToHash);
                }
                nextToHash = dst + match.length; // positions inside a match are never hashed
            }
            dst += match.length;
        } else {
            out[dst++] = in.TakeByte();
            cword >>= 1;
            if constexpr (Level == 1) {
                for (; nextToHash + 3 <= dst; ++nextToHash) {
                    HashPosition(*tables, out, nextToHash);
                }
            }
        }
    }
    return size;
}

} // namespace

std::size_t QuickLZ::decompress(std::span<const std::uint8_t> source, std::span<std::uint8_t> output) {
    const BlockHeader header = ReadHeader(source);
    const std::size_t size = header.decompressedSize;
    if (size > output.size()) {
        throw QuickLZError("Output is not big enough to decompress: " + std::to_string(size));
    }
    const int level = header.Level();
    if (level != 1 && level != 3) {
        throw QuickLZError("Only QuickLZ levels 1 and 3 are supported, not level " + std::to_string(level));
    }
    // The block must lie inside the bytes given; nothing after it is read.
    const std::size_t blockEnd = header.compressedSize;
    if (blockEnd > source.size() || blockEnd < header.headerLength) {
        throw EndOfDataError();
    }
    Payload payload(source.data(), header.headerLength, blockEnd);
    if (!header.Compressed()) {
        payload.Need(size);
        if (size > 0) {
            std::memcpy(output.data(), source.data() + header.headerLength, size);
        }
        return size;
    }
    return level == 1 ? Decode<1>(payload, output.data(), size) : Decode<3>(payload, output.data(), size);
}

} // namespace Kestrum
