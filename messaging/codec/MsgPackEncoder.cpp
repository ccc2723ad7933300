#include "messaging/codec/MsgPackEncoder.hpp"

#include "messaging/codec/CodecErrors.hpp"

#include <limits>

namespace Utils {
namespace {

// A count in a 16- or 32-bit form after its header byte.
void WriteWideCount(MsgPackEncoder::Writer& writer, std::size_t count, std::uint8_t form16, std::uint8_t form32) {
    if (count <= 0xFFFF) {
        writer.WriteByte(form16);
        writer.WriteBigEndian(static_cast<std::uint16_t>(count));
    } else if (count <= std::numeric_limits<std::uint32_t>::max()) {
        writer.WriteByte(form32);
        writer.WriteBigEndian(static_cast<std::uint32_t>(count));
    } else {
        throw Kestrum::StreamFullError();
    }
}

// A fix form holding the count in its low bits when it fits, else a wide count.
void WriteHeader(MsgPackEncoder::Writer& writer, std::size_t count, std::uint8_t fix, std::size_t fixMax,
                 std::uint8_t form16, std::uint8_t form32) {
    if (count <= fixMax) {
        writer.WriteByte(static_cast<std::uint8_t>(fix | count));
    } else {
        WriteWideCount(writer, count, form16, form32);
    }
}

// A byte count of 8 bits after its header byte when it fits, else a wide count.
void WriteByteCount(MsgPackEncoder::Writer& writer, std::size_t count, std::uint8_t form8, std::uint8_t form16,
                    std::uint8_t form32) {
    if (count <= 0xFF) {
        writer.WriteByte(form8);
        writer.WriteByte(static_cast<std::uint8_t>(count));
    } else {
        WriteWideCount(writer, count, form16, form32);
    }
}

} // namespace

void MsgPackEncoder::writeMapLength(Writer& writer, std::uint32_t count) {
    WriteHeader(writer, count, 0x80, 15, 0xDE, 0xDF);
}

void MsgPackEncoder::writeArray(Writer& writer, std::uint32_t count) {
    WriteHeader(writer, count, 0x90, 15, 0xDC, 0xDD);
}

void MsgPackEncoder::writeString(Writer& writer, std::string_view text) {
    if (text.size() <= 31) {
        writer.WriteByte(static_cast<std::uint8_t>(0xA0 | text.size()));
    } else {
        WriteByteCount(writer, text.size(), 0xD9, 0xDA, 0xDB);
    }
    writer.WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void MsgPackEncoder::writeInt(Writer& writer, std::int64_t value) {
    if (value >= -32 && value <= 127) {
        writer.Write(static_cast<std::int8_t>(value)); // positive or negative fixint
    } else if (value >= 0) {
        if (value <= 0xFF) {
            writer.WriteByte(0xCC);
            writer.WriteByte(static_cast<std::uint8_t>(value));
        } else if (value <= 0xFFFF) {
            writer.WriteByte(0xCD);
            writer.WriteBigEndian(static_cast<std::uint16_t>(value));
        } else if (value <= std::numeric_limits<std::uint32_t>::max()) {
            writer.WriteByte(0xCE);
            writer.WriteBigEndian(static_cast<std::uint32_t>(value));
        } else {
            writeInt64(writer, value); // uint 64 would not read back: the decoder refuses it
        }
    } else if (value >= std::numeric_limits<std::int8_t>::min()) {
        writer.WriteByte(0xD0);
        writer.Write(static_cast<std::int8_t>(value));
    } else if (value >= std::numeric_limits<std::int16_t>::min()) {
        writer.WriteByte(0xD1);
        writer.WriteBigEndian(static_cast<std::int16_t>(value));
    } else if (value >= std::numeric_limits<std::int32_t>::min()) {
        writer.WriteByte(0xD2);
        writer.WriteBigEndian(static_cast<std::int32_t>(value));
    } else {
        writeInt64(writer, value);
    }
}

void MsgPackEncoder::writeInt64(Writer& writer, std::int64_t value) {
    writer.WriteByte(0xD3);
    writer.WriteBigEndian(value);
}

void MsgPackEncoder::writeFloat(Writer& writer, float value) {
    writer.WriteByte(0xCA);
    writer.WriteBigEndian(value);
}

void MsgPackEncoder::writeDouble(Writer& writer, double value) {
    writer.WriteByte(0xCB);
    writer.WriteBigEndian(value);
}

void MsgPackEncoder::writeBinary(Writer& writer, std::span<const std::uint8_t> bytes) {
    WriteByteCount(writer, bytes.size(), 0xC4, 0xC5, 0xC6);
    writer.WriteBytes(bytes);
}

void MsgPackEncoder::writeBool(Writer& writer, bool value) { writer.WriteByte(value ? 0xC3 : 0xC2); }

void MsgPackEncoder::writeNull(Writer& writer) { writer.WriteByte(0xC0); }

} // namespace Utils
