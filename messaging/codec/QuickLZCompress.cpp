// The level-1 compressor of QuickLZ 1.5.0. Its hashing must stay in step with the level-1
// decoder of the server: every literal and every match start is entered into the position
// table, positions inside a match never are, and a match is only taken from an entry set in
// this call.
#include "messaging/codec/QuickLZ.hpp"

#include "messaging/codec/CodecErrors.hpp"
#include "messaging/codec/QuickLZFormat.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>

namespace Kestrum {
namespace {

using namespace detail;

constexpr std::uint8_t LevelOneBits = 1 << 2;
constexpr std::size_t MaxMatchLen = 255;
// Lengths below this fit the 2-byte match item; longer ones take a third byte.
constexpr std::size_t ShortMatchLimit = 18;
// The published decoder refuses a payload shorter than this (its size functions read 9 bytes
// after the header), so shorter ones are padded with zeros that are never read.
constexpr std::size_t MinPayload = 9;
// The header's sizes and the tables' positions are 32-bit.
constexpr std::size_t MaxBlockInput = std::numeric_limits<std::uint32_t>::max() - QuickLZ::CompressRoom;
constexpr std::uint32_t Low24 = 0xFFFFFF;

void WriteHeader(std::uint8_t* out, bool compressed, std::size_t blockSize, std::size_t size) {
    out[0] =
        static_cast<std::uint8_t>(FlagAlwaysSet | LevelOneBits | FlagLongHeader | (compressed ? FlagCompressed : 0));
    WriteLE(out + 1, static_cast<std::uint32_t>(blockSize), 4);
    WriteLE(out + 5, static_cast<std::uint32_t>(size), 4);
}

std::size_t WriteStored(const std::uint8_t* in, std::size_t size, std::uint8_t* out) {
    WriteHeader(out, false, size + QuickLZ::DefaultHeaderLength, size);
    std::memcpy(out + QuickLZ::DefaultHeaderLength, in, size);
    return size + QuickLZ::DefaultHeaderLength;
}

// src-3 .. src+2 all equal: a run, where the decoder finds the same bytes 3 back.
[[nodiscard]] bool SixEqual(const std::uint8_t* at) {
    return at[0] == at[1] && at[0] == at[2] && at[0] == at[3] && at[0] == at[4] && at[0] == at[5];
}

// How far the bytes at `at` repeat those at `from`, given that the first `length` do, up to
// `limit`; `at + limit` stays inside the input. Eight bytes per step, the first differing
// byte found from the lowest set bit of their difference. Out of line: long matches are rare,
// and inlined this would take the registers the literal loop keeps its state in.
[[gnu::noinline]] std::size_t ExtendMatch(const std::uint8_t* in, std::size_t from, std::size_t at, std::size_t length,
                                          std::size_t limit) {
    while (length + 8 <= limit) {
        const std::uint64_t differ =
            ReadLE<std::uint64_t>(in + from + length) ^ ReadLE<std::uint64_t>(in + at + length);
        if (differ != 0) {
            return length + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
        }
        length += 8;
    }
    while (length < limit && in[from + length] == in[at + length]) {
        ++length;
    }
    return length;
}

// The length of a match whose first four bytes are equal, up to `limit` (at least 7, and
// `at + limit` inside the input). Bytes 3 to 10 are compared in one step, which settles
// nearly every match; they lie inside the input since `at` is at most the last match start.
constexpr std::size_t ComparedAtOnce = 3 + 8;
[[nodiscard]] std::size_t MatchLength(const std::uint8_t* in, std::size_t from, std::size_t at, std::size_t limit) {
    const std::uint64_t differ = ReadLE<std::uint64_t>(in + from + 3) ^ ReadLE<std::uint64_t>(in + at + 3);
    const std::size_t length = 3 + static_cast<std::size_t>(std::countr_zero(differ)) / 8; // 11 when all equal
    if (length < ComparedAtOnce || limit <= ComparedAtOnce) {
        return std::min(length, limit);
    }
    return ExtendMatch(in, from, at, ComparedAtOnce, limit);
}

// The control word collects one bit per item (1 = match) from bit 31 downward; the sentinel
// reaching bit 0 means 31 items, and the word is written with a fresh sentinel.
[[nodiscard]] bool ControlWordFull(std::uint32_t cword) { return (cword & 1) != 0; }
void WriteControlWord(std::uint8_t* at, std::uint32_t cword) { Write32(at, (cword >> 1) | CwordSentinel); }
// Writes the full word at its place and keeps the next four bytes for the next one.
void StartControlWord(std::uint8_t* out, std::size_t& cwordAt, std::size_t& dst, std::uint32_t& cword) {
    WriteControlWord(out + cwordAt, cword);
    cwordAt = dst;
    dst += CwordLen;
    cword = CwordSentinel;
}

// Writes the payload after the header and gives the block size, or 0 when the level-1 rule
// finds the input incompressible. The state lives in locals whose address never escapes, so
// that the byte stores into `out` never make the compiler reload it.
std::size_t CompressPayload(const std::uint8_t* in, std::size_t size, std::uint8_t* out, CompressTables& tables) {
    tables.Begin(size);
    const std::uint32_t base = tables.base;
    CompressTables::Entry* const entries = tables.entries;
    std::uint32_t cword = CwordSentinel;
    std::size_t cwordAt = QuickLZ::DefaultHeaderLength;
    std::size_t dst = cwordAt + CwordLen;
    std::size_t src = 0;
    // Where the last match ended: src minus this is the literals since, kept without a
    // counter so the literal loop carries nothing but src, dst and the control word.
    std::size_t matchEnd = 0;

    if (size > MatchTail) {
        const std::size_t lastMatchStart = size - MatchTail;
        while (src <= lastMatchStart) {
            if (ControlWordFull(cword)) {
                // Past half the input and not a 32nd smaller than it: store it raw.
                if (src > size / 2 && dst > src - src / 32) {
                    return 0;
                }
                StartControlWord(out, cwordAt, dst, cword);
            }
            const std::uint32_t fetch = Read32(in + src);
            const std::uint32_t hash = Hash(fetch);
            const CompressTables::Entry entry = entries[hash];
            entries[hash] = CompressTables::MakeEntry(static_cast<std::uint32_t>(base + src), fetch);
            const std::uint32_t seen = CompressTables::PositionOf(entry);
            const std::uint32_t differ = CompressTables::CacheOf(entry) ^ fetch;
            // One branch for the common test; the entry's position matters only when it is of
            // this call, and then o is its offset.
            const std::size_t o = seen - base;
            if (((differ & Low24) == 0) & (seen >= base) &&
                (src - o > MinOffset || (src == o + 1 && src - matchEnd >= 3 && src > 3 && SixEqual(in + src - 3)))) {
                cword = (cword >> 1) | CwordSentinel;
                // The cache holds the fourth byte too: equal there, the match goes on.
                const std::size_t length =
                    differ == 0 ? MatchLength(in, o, src, std::min(MaxMatchLen, size - UncompressedEnd - src)) : 3;
                // Both item forms in one 4-byte store; the byte past a 2-byte item is written
                // over by what follows.
                const auto item = static_cast<std::uint32_t>(hash << 4);
                const bool longItem = length >= ShortMatchLimit;
                Write32(out + dst, longItem ? item | static_cast<std::uint32_t>(length << 16)
                                            : item | static_cast<std::uint32_t>(length - 2));
                dst += longItem ? 3 : 2;
                src += length;
                matchEnd = src;
            } else {
                out[dst++] = static_cast<std::uint8_t>(fetch); // in[src], already loaded
                ++src;
                cword >>= 1;
            }
        }
    }
    while (src < size) {
        if (ControlWordFull(cword)) {
            StartControlWord(out, cwordAt, dst, cword);
        }
        out[dst++] = in[src++];
        cword >>= 1;
    }
    // The last, partly filled word with its items moved down to bit 0.
    while ((cword & 1) != 1) {
        cword >>= 1;
    }
    WriteControlWord(out + cwordAt, cword);
    const std::size_t minimum = QuickLZ::DefaultHeaderLength + MinPayload;
    if (dst < minimum) {
        std::memset(out + dst, 0, minimum - dst);
        dst = minimum;
    }
    return dst;
}

} // namespace

std::size_t QuickLZ::compress(std::span<const std::uint8_t> source, std::span<std::uint8_t> output) {
    const std::size_t size = source.size();
    if (size > output.size() || output.size() - size < CompressRoom) {
        throw QuickLZError("Output is not big enough to compress: " + std::to_string(size + CompressRoom));
    }
    if (size > MaxBlockInput) {
        throw QuickLZError("Input is too large for a QuickLZ block: " + std::to_string(size));
    }
    if (size == 0) {
        return 0;
    }
    const std::size_t blockSize = CompressPayload(source.data(), size, output.data(), ThreadCompressTables());
    if (blockSize == 0) {
        return WriteStored(source.data(), size, output.data());
    }
    WriteHeader(output.data(), true, blockSize, size);
    return blockSize;
}

} // namespace Kestrum
