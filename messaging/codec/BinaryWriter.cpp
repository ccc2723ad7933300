#include "messaging/codec/BinaryWriter.hpp"

#include "messaging/codec/CodecErrors.hpp"

#include <algorithm>

namespace Kestrum {

BinaryWriter::BinaryWriter(std::span<std::uint8_t> bytes, std::size_t position)
    : bytes_(bytes), position_(std::min(position, bytes.size())) {}

void BinaryWriter::ThrowFull() { throw StreamFullError(); }

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) {
        std::copy(bytes.begin(), bytes.end(), Reserve(bytes.size()));
    }
}

void BinaryWriter::Write7BitEncodedInt(std::uint32_t value) {
    while (value >= 0x80U) {
        WriteByte(static_cast<std::uint8_t>(value | 0x80U));
        value >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
    if (text.size() > bytes_.size()) {
        throw StreamFullError(); // also keeps the count within 32 bits
    }
    Write7BitEncodedInt(static_cast<std::uint32_t>(text.size()));
    WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace Kestrum
