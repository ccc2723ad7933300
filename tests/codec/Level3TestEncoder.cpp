/*
 * Turns bytes into a compressed QuickLZ level-3 block in one pass over the input. EncodeLevel3
 * looks up an earlier place with the same next three bytes, lets MatchItem pick the encoding, and
 * otherwise writes a literal. ControlWords appends to the same output vector, so its Item must be
 * called before an item's bytes are added, and Finish once after the last. The header is reserved
 * first and filled in last, when the block size is known.
 */
#include "Level3TestEncoder.hpp"

#include <stdexcept>

namespace Kestrum::testing {
namespace {

constexpr std::size_t MatchTail = 11; // the last match may start at size - 11
constexpr std::size_t LiteralEnd = 4; // and must end before the last 4 bytes
constexpr std::uint32_t Sentinel = 0x80000000U;

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void Patch(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Each word holds 31 flags, first item in bit 0, with bit 31 set. While filling, flags enter at
// the top and the sentinel moves down; at bit 0 the word is full. A single match gives 0xC0000000,
// which Finish shifts to 3 and Flush stores as 0x80000001.
class ControlWords {
public:
    explicit ControlWords(std::vector<std::uint8_t>& out) : out_(out) { StartNext(); }
    void Item(bool match) {
        if ((word_ & 1) != 0) {
            Flush();
            StartNext();
        }
        word_ = match ? (word_ >> 1) | Sentinel : word_ >> 1;
    }
    void Finish() {
        while ((word_ & 1) != 1) {
            word_ >>= 1;
        }
        Flush();
    }

private:
    void StartNext() {
        at_ = out_.size();
        Put(out_, 0, 4);
        word_ = Sentinel;
    }
    void Flush() { Patch(out_, at_, (word_ >> 1) | Sentinel); }

    std::vector<std::uint8_t>& out_;
    // An index, not a pointer, since the vector may reallocate as it grows.
    std::size_t at_ = 0;
    std::uint32_t word_ = Sentinel;
};

struct Item {
    int form = -1; // -1: no form holds the match
    std::uint32_t value = 0;
    std::size_t bytes = 0;
};

// Expects a length of at least 3 and tries the shorter forms first. Offset 100 with length 10
// takes form 2: 100 << 6 | 7 << 2 | 2 = 0x191E. Forms 3 and 4 both end in binary 11; form 4 leaves
// the next five bits zero, which length - 2 in form 3 never is.
Item MatchItem(std::uint32_t offset, std::uint32_t length) {
    if (length == 3 && offset < 64) {
        return {0, offset << 2, 1};
    }
    if (length == 3 && offset < 16384) {
        return {1, (offset << 2) | 1, 2};
    }
    if (length <= 18 && offset < 1024) {
        return {2, (offset << 6) | ((length - 3) << 2) | 2, 2};
    }
    if (length <= 33 && offset < 131072) {
        return {3, (offset << 7) | ((length - 2) << 2) | 3, 3};
    }
    if (length <= 258 && offset < 131072) {
        return {4, (offset << 15) | ((length - 3) << 7) | 3, 4};
    }
    return {};
}

} // namespace

Level3Block EncodeLevel3(std::span<const std::uint8_t> input, bool shortHeader) {
    Level3Block block;
    const std::size_t size = input.size();
    if (size == 0) {
        return block;
    }
    auto& out = block.bytes;
    out.assign(9, 0);
    ControlWords cword(out);
    std::vector<std::int64_t> last(1 << 16, -1);
    std::size_t src = 0;
    while (size > MatchTail && src <= size - MatchTail) {
        // The unsigned product wraps, and its top 16 bits index the table. Different triples can
        // share a key, so the loop below compares the bytes from the start.
        const std::uint32_t key = (input[src] | input[src + 1] << 8 | input[src + 2] << 16) * 2654435761U >> 16;
        const std::int64_t candidate = last[key];
        last[key] = static_cast<std::int64_t>(src);
        if (candidate >= 0 && src - static_cast<std::size_t>(candidate) >= 3) {
            const auto from = static_cast<std::size_t>(candidate);
            std::size_t length = 0;
            // Odd lengths are capped at 33 now and then, so the 3-byte form gets used too.
            const std::size_t cap = (src % 3 == 0) ? 33 : 258;
            // The match may run past src into bytes it produces itself, as in a repeating pattern.
            while (length < cap && src + length < size - LiteralEnd && input[from + length] == input[src + length]) {
                ++length;
            }
            if (length >= 3) {
                const Item item = MatchItem(static_cast<std::uint32_t>(src - from), static_cast<std::uint32_t>(length));
                if (item.form >= 0) {
                    ++block.formsUsed[static_cast<std::size_t>(item.form)];
                    cword.Item(true); // before the item: a full control word is written first
                    Put(out, item.value, item.bytes);
                    src += length;
                    continue;
                }
            }
        }
        cword.Item(false);
        out.push_back(input[src++]);
    }
    while (src < size) {
        cword.Item(false);
        out.push_back(input[src++]);
    }
    cword.Finish();
    out[0] = 0x4F; // compressed, 9-byte header, level 3
    Patch(out, 1, static_cast<std::uint32_t>(out.size()));
    Patch(out, 5, static_cast<std::uint32_t>(size));
    if (shortHeader) {
        out = WithShortHeader(out);
    }
    return block;
}

std::vector<std::uint8_t> WithShortHeader(std::span<const std::uint8_t> block) {
    const std::size_t blockSize = block.size() - 6;
    // Without the cast, a top byte of 0x80 or more would land in the sign bit of an int and widen
    // to a huge size.
    const std::size_t size = block[5] | block[6] << 8 | block[7] << 16 | static_cast<std::size_t>(block[8]) << 24;
    if (blockSize > 255 || size > 255) {
        throw std::invalid_argument("sizes do not fit the 3-byte header");
    }
    std::vector<std::uint8_t> shorter{static_cast<std::uint8_t>(block[0] & ~0x02), static_cast<std::uint8_t>(blockSize),
                                      static_cast<std::uint8_t>(size)};
    shorter.insert(shorter.end(), block.begin() + 9, block.end());
    return shorter;
}

} // namespace Kestrum::testing
