#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace Kestrum {

// Writes numbers, bytes and strings into a fixed span that never grows. A write that would
// pass the end throws StreamFullError; what was written before it stays. Not synchronised:
// one thread per writer.
class BinaryWriter {
public:
    explicit BinaryWriter(std::span<std::uint8_t> bytes, std::size_t position = 0);

    void WriteByte(std::uint8_t value) { *Reserve(1) = value; }

    // Little-endian two's complement integers and IEEE 754 floats.
    template <class T>
    requires std::integral<T> || std::floating_point<T>
    void Write(T value) { StoreBytes(Reserve(sizeof(T)), ToUnsigned(value), false); }
    // The same, most significant byte first.
    template <class T>
    requires std::integral<T> || std::floating_point<T>
    void WriteBigEndian(T value) { StoreBytes(Reserve(sizeof(T)), ToUnsigned(value), true); }

    void WriteBytes(std::span<const std::uint8_t> bytes);
    // Groups of 7 bits, least significant first, top bit set while more follow (1 to 5 bytes).
    void Write7BitEncodedInt(std::uint32_t value);
    // The UTF-8 byte count as a 7-bit encoded int, then the bytes.
    void WriteString(std::string_view text);

    // Bytes from the start of the span up to the next write.
    [[nodiscard]] std::size_t Position() const { return position_; }

private:
    template <class T>
    [[nodiscard]] static auto ToUnsigned(T value) {
        if constexpr (sizeof(T) == 1)
            return std::bit_cast<std::uint8_t>(value);
        else if constexpr (sizeof(T) == 2)
            return std::bit_cast<std::uint16_t>(value);
        else if constexpr (sizeof(T) == 4)
            return std::bit_cast<std::uint32_t>(value);
        else
            return std::bit_cast<std::uint64_t>(value);
    }
    template <class U>
    static void StoreBytes(std::uint8_t* out, U value, bool bigEndian) {
        if (std::endian::native == std::endian::little && !bigEndian) {
            std::memcpy(out, &value, sizeof(U)); // the common case, one store
            return;
        }
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            const std::size_t shift = 8 * (bigEndian ? sizeof(U) - 1 - i : i);
            out[i] = static_cast<std::uint8_t>(value >> shift);
        }
    }
    // Room for count more bytes, or StreamFullError.
    [[nodiscard]] std::uint8_t* Reserve(std::size_t count) {
        if (count > bytes_.size() - position_) {
            ThrowFull();
        }
        std::uint8_t* at = bytes_.data() + position_;
        position_ += count;
        return at;
    }
    [[noreturn]] static void ThrowFull();

    std::span<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace Kestrum
