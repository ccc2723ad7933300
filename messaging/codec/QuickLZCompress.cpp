// The level-1 compressor of QuickLZ 1.5.0. Its hashing must stay in step with the level-1
// decoder of the server: every literal and every match start is entered into the position
// table, positions inside a match never are, and a match is only taken from an entry that
// a literal set in this call.
#include "messaging/codec/QuickLZ.hpp"

#include "messaging/codec/CodecErrors.hpp"
#include "messaging/codec/QuickLZFormat.hpp"

#include <algorithm>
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
// The header's sizes and the tables' positions are 32-bit.
constexpr std::size_t MaxBlockInput = std::numeric_limits<std::uint32_t>::max() - QuickLZ::CompressRoom;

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

// The control word collects one bit per item (1 = match) from bit 31 downward; the
// sentinel reaching bit 0 means 31 items, and the word is written with a fresh sentinel.
class ControlWords {
public:
    explicit ControlWords(std::uint8_t* out, std::size_t& dst) : out_(out), dst_(dst), at_(dst) { dst_ += CwordLen; }

    [[nodiscard]] bool Full() const { return (word_ & 1) != 0; }
    void StartNext() {
        Flush();
        at_ = dst_;
        dst_ += CwordLen;
        word_ = CwordSentinel;
    }
    void Literal() { word_ >>= 1; }
    void Match() { word_ = (word_ >> 1) | CwordSentinel; }
    // Writes the last, partly filled word with its items moved down to bit 0.
    void Finish() {
        while ((word_ & 1) != 1) {
            word_ >>= 1;
        }
        Flush();
    }

private:
    void Flush() { WriteLE(out_ + at_, (word_ >> 1) | CwordSentinel, CwordLen); }

    std::uint8_t* out_;
    std::size_t& dst_;
    std::size_t at_;
    std::uint32_t word_ = CwordSentinel;
};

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
    CompressTables& tables = ThreadCompressTables();
    const std::uint8_t* in = source.data();
    std::uint8_t* out = output.data();
    std::size_t src = 0;
    std::size_t dst = DefaultHeaderLength;
    ControlWords cword(out, dst);
    std::size_t lits = 0;

    if (size > MatchTail) {
        const std::size_t lastMatchStart = size - MatchTail;
        std::uint32_t fetch = Read24(in);
        while (src <= lastMatchStart) {
            if (cword.Full()) {
                // Past half the input and not a 32nd smaller than it: store it raw.
                if (src > size / 2 && dst > src - src / 32) {
                    return WriteStored(in, size, out);
                }
                cword.StartNext();
            }
            const std::uint32_t hash = Hash(fetch);
            const std::uint32_t o = tables.position[hash];
            const std::uint32_t cached = tables.cache[hash] ^ fetch;
            tables.cache[hash] = fetch;
            tables.position[hash] = static_cast<std::uint32_t>(src);

            if (cached == 0 && tables.LiteralSeen(hash) &&
                (src - o > MinOffset || (src == o + 1 && lits >= 3 && src > 3 && SixEqual(in + src - 3)))) {
                cword.Match();
                if (in[o + 3] != in[src + 3]) {
                    WriteLE(out + dst, 1 | (hash << 4), 2); // length 3
                    dst += 2;
                    src += 3;
                } else {
                    const std::size_t oldSrc = src;
                    const std::size_t remaining = std::min(MaxMatchLen, size - UncompressedEnd - src);
                    src += 4;
                    if (in[o + src - oldSrc] == in[src]) {
                        ++src;
                        if (in[o + src - oldSrc] == in[src]) {
                            ++src;
                            while (in[o + (src - oldSrc)] == in[src] && src - oldSrc < remaining) {
                                ++src;
                            }
                        }
                    }
                    const auto matchLen = static_cast<std::uint32_t>(src - oldSrc);
                    if (matchLen < ShortMatchLimit) {
                        WriteLE(out + dst, (matchLen - 2) | (hash << 4), 2);
                        dst += 2;
                    } else {
                        WriteLE(out + dst, (hash << 4) | (matchLen << 16), 3);
                        dst += 3;
                    }
                }
                lits = 0;
                fetch = Read24(in + src);
            } else {
                ++lits;
                tables.MarkLiteral(hash);
                out[dst++] = in[src++];
                cword.Literal();
                fetch = ((fetch >> 8) & 0xFFFF) | static_cast<std::uint32_t>(in[src + 2]) << 16;
            }
        }
    }
    while (src < size) {
        if (cword.Full()) {
            cword.StartNext();
        }
        out[dst++] = in[src++];
        cword.Literal();
    }
    cword.Finish();
    WriteHeader(out, true, dst, size);
    return dst;
}

} // namespace Kestrum
