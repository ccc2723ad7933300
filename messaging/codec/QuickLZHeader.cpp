/*
 * Parses the header at the front of a block and hands out each thread's scratch tables. The public
 * size functions parse the header anew on every call and fail as ReadHeader does. Sizes come back
 * as the block states them; checking them against the real buffers is left to the caller, as
 * decompress does.
 */
#include "messaging/codec/QuickLZ.hpp"

#include "messaging/codec/CodecErrors.hpp"
#include "messaging/codec/QuickLZFormat.hpp"

namespace Kestrum {
namespace detail {

BlockHeader ReadHeader(std::span<const std::uint8_t> source) {
    if (source.empty()) {
        throw EndOfDataError();
    }
    BlockHeader header;
    header.flags = source[0];
    // The flags byte decides how many bytes must be present: 0x47 has bit 1 set and needs 9, 0x45
    // needs only 3.
    const bool longHeader = (header.flags & FlagLongHeader) != 0;
    header.headerLength = longHeader ? QuickLZ::DefaultHeaderLength : QuickLZ::ShortHeaderLength;
    if (source.size() < header.headerLength) {
        throw EndOfDataError();
    }
    if (longHeader) {
        header.compressedSize = Read32(&source[1]);
        header.decompressedSize = Read32(&source[5]);
    } else {
        header.compressedSize = source[1];
        header.decompressedSize = source[2];
    }
    return header;
}

// Per thread, so the encoding main thread and the decoding receive thread never share
// state; heap-allocated on first use rather than in every thread's static TLS block.
CompressTables& ThreadCompressTables() {
    thread_local const auto tables = std::make_unique<CompressTables>();
    return *tables;
}

DecompressTables& ThreadDecompressTables() {
    thread_local const auto tables = std::make_unique<DecompressTables>();
    // Makes entries of earlier blocks read as 0, so fetch the tables once per block: a second call
    // mid-decode would drop the positions entered so far.
    tables->Begin();
    return *tables;
}

} // namespace detail

std::size_t QuickLZ::headerLen(std::span<const std::uint8_t> source) { return detail::ReadHeader(source).headerLength; }

std::size_t QuickLZ::sizeCompressed(std::span<const std::uint8_t> source) {
    return detail::ReadHeader(source).compressedSize;
}

std::size_t QuickLZ::sizeDecompressed(std::span<const std::uint8_t> source) {
    return detail::ReadHeader(source).decompressedSize;
}

} // namespace Kestrum
