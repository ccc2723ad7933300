#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Kestrum {

// Blocks of the QuickLZ 1.5.0 format, non-streaming, as the game server writes and reads
// them. A block is a header and a payload:
//   byte 0     flags: bit 0 compressed (else the input stored raw), bit 1 9-byte header
//              (else 3-byte), bits 2-3 level, bit 6 always 1; 0x47 compressed, 0x46 stored
//   9-byte     u32 LE block size (header included), u32 LE decompressed size
//   3-byte     u8 block size, u8 decompressed size
// compress writes level 1 with the 9-byte header; decompress reads levels 1 and 3 with
// either header. Blocks come from the network: every read is checked against the block
// and every match against the data already decoded.
//
// Failures throw (all are JSONError): EndOfDataError for a block shorter than its header
// or payload says, QuickLZError otherwise. Thread-safe: the scratch tables are per thread,
// made on a thread's first call and reused (read as cleared) by every later one.
class QuickLZ {
public:
    static constexpr std::size_t DefaultHeaderLength = 9;
    static constexpr std::size_t ShortHeaderLength = 3;
    // The room compress asks for beyond the input.
    static constexpr std::size_t CompressRoom = 400;

    // Compresses source into output from its first byte and gives the block size. An empty
    // source gives 0 (no header); input the level-1 rule finds incompressible is stored
    // raw after the header. output must hold source.size() + CompressRoom bytes, else
    // QuickLZError "Output is not big enough to compress: <that size>".
    [[nodiscard]] static std::size_t compress(std::span<const std::uint8_t> source, std::span<std::uint8_t> output);

    // Decompresses the block at the start of source into output from its first byte and
    // gives the decompressed size. Bytes of source after the block are not read. A
    // decompressed size larger than output fails with "Output is not big enough to
    // decompress: <size>"; a level other than 1 or 3 is refused.
    [[nodiscard]] static std::size_t decompress(std::span<const std::uint8_t> source, std::span<std::uint8_t> output);

    // Header fields of the block at the start of source (EndOfDataError when it is shorter).
    [[nodiscard]] static std::size_t headerLen(std::span<const std::uint8_t> source);
    [[nodiscard]] static std::size_t sizeCompressed(std::span<const std::uint8_t> source);
    [[nodiscard]] static std::size_t sizeDecompressed(std::span<const std::uint8_t> source);
};

} // namespace Kestrum
