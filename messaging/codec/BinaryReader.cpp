#include "messaging/codec/BinaryReader.hpp"

namespace Kestrum {

std::span<const std::uint8_t> BinaryReader::Take(std::size_t count) {
    if (failed_ || count > bytes_.size() - position_) {
        failed_ = true;
        return {};
    }
    const auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

std::uint8_t BinaryReader::ReadByte() {
    const auto byte = Take(1);
    return byte.empty() ? std::uint8_t{0} : byte[0];
}

std::optional<std::uint32_t> BinaryReader::Read7BitEncodedInt() {
    constexpr int MaxBytes = 5;
    std::uint32_t value = 0;
    for (int i = 0; i < MaxBytes; ++i) {
        const std::uint8_t byte = ReadByte();
        if (i == MaxBytes - 1 && byte > 0x0FU) {
            return std::nullopt; // a sixth byte, or bits beyond 32
        }
        value |= static_cast<std::uint32_t>(byte & 0x7FU) << (7 * i);
        if ((byte & 0x80U) == 0) {
            break;
        }
    }
    return value;
}

std::optional<std::string_view> BinaryReader::ReadString() {
    const auto count = Read7BitEncodedInt();
    if (!count) {
        return std::nullopt;
    }
    const auto bytes = Take(*count);
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace Kestrum
