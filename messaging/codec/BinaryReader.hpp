#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Kestrum {

// Reads numbers, bytes and strings from a span of untrusted bytes. Every read is checked
// against the span; a read that does not fit marks the reader failed, gives 0 (or an empty
// span) and leaves the position where it was. The failure is sticky: every later read fails
// too, so a caller checks Failed() once where it matters instead of after every field.
// The reader never allocates. Not synchronised: one thread per reader.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::uint8_t ReadByte();

    // Little-endian two's complement integers and IEEE 754 floats.
    template <class T>
    requires std::integral<T> || std::floating_point<T>
    [[nodiscard]] T Read() { return FromBytes<T>(Take(sizeof(T)), false); }
    // The same, most significant byte first.
    template <class T>
    requires std::integral<T> || std::floating_point<T>
    [[nodiscard]] T ReadBigEndian() { return FromBytes<T>(Take(sizeof(T)), true); }

    // A view of the next count bytes inside the reader's span.
    [[nodiscard]] std::span<const std::uint8_t> ReadBytes(std::size_t count) { return Take(count); }

    // Groups of 7 bits, least significant first. nullopt when more than 5 bytes, or a value
    // beyond 32 bits, are announced (the reader is then not failed: the input is malformed,
    // not short).
    [[nodiscard]] std::optional<std::uint32_t> Read7BitEncodedInt();
    // A 7-bit encoded byte count, then that many bytes (raw UTF-8, not validated).
    // nullopt on a malformed count; an empty view when the reader failed.
    [[nodiscard]] std::optional<std::string_view> ReadString();

    [[nodiscard]] bool Failed() const { return failed_; }
    [[nodiscard]] std::size_t Position() const { return position_; }

private:
    [[nodiscard]] std::span<const std::uint8_t> Take(std::size_t count);

    template <class T>
    [[nodiscard]] static T FromBytes(std::span<const std::uint8_t> bytes, bool bigEndian) {
        using U =
            std::conditional_t<sizeof(T) == 1, std::uint8_t,
                               std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
        U value = 0;
        if (bytes.size() == sizeof(T)) {
            for (std::size_t i = 0; i < sizeof(T); ++i) {
                const std::size_t shift = 8 * (bigEndian ? sizeof(T) - 1 - i : i);
                value = static_cast<U>(value | static_cast<U>(static_cast<U>(bytes[i]) << shift));
            }
        }
        return std::bit_cast<T>(value);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

} // namespace Kestrum
