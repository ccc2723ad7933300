// The pooled-buffer entry points: frames, plain binary form and MessagePack.
#include "messaging/codec/JSONCodec.hpp"

#include "messaging/codec/BufferPool.hpp"
#include "messaging/codec/JSONBinaryForm.hpp"
#include "messaging/codec/JSONMsgPackForm.hpp"
#include "messaging/codec/MsgPackDecoder.hpp"
#include "messaging/codec/QuickLZ.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <string>

namespace Kestrum {
namespace {

using FormWriter = void (*)(const JSONNode&, BinaryWriter&);

[[nodiscard]] BufferLease WriteForm(const JSONNode& node, FormWriter write) {
    BufferLease buffer = BufferPool::Shared().Obtain();
    BinaryWriter writer = buffer->Writer();
    write(node, writer);
    buffer->SetLength(writer.Position());
    return buffer;
}

} // namespace

BufferLease SaveToQuickLzBuffer(const JSONNode& node) {
    const BufferLease form = WriteForm(node, Serialize);
    BufferLease frame = BufferPool::Shared().Obtain();
    frame->SetLength(QuickLZ::compress(form->Content(), frame->ByteBuffer()));
    return frame;
}

BufferLease SaveToBuffer(const JSONNode& node) { return WriteForm(node, Serialize); }

BufferLease SaveToMsgPackBuffer(const JSONNode& node) { return WriteForm(node, SerializeMsgPack); }

namespace JSON {

NodeRef LoadFromQuickLzBytes(std::span<const std::uint8_t> frame) {
    // Decompressed straight from the caller's bytes: copying the frame into a pooled
    // buffer first would only cost time. The size limit of that copy stays.
    if (frame.size() > Buffer::BUFFER_SIZE) {
        throw JSONError("Frame is larger than the 4 MiB buffer: " + std::to_string(frame.size()));
    }
    BufferLease data = BufferPool::Shared().Obtain();
    data->SetLength(QuickLZ::decompress(frame, data->ByteBuffer()));
    return LoadFromBuffer(*data);
}

NodeRef LoadFromQuickLzBuffer(const Buffer& buffer) { return LoadFromQuickLzBytes(buffer.Content()); }

NodeRef LoadFromBuffer(const Buffer& buffer) { return LoadFromBytes(buffer.Content()); }

NodeRef LoadFromBytes(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    return Deserialize(reader);
}

NodeRef LoadFromMsgPackBytes(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    return Utils::MsgPackDecoder::Decode(reader);
}

} // namespace JSON
} // namespace Kestrum
