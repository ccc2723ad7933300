#pragma once

// The entry points that turn node trees into frames, buffers, Base64 text and files, and
// back. The transport uses SaveToQuickLzBuffer to send and JSON::LoadFromQuickLzBytes to
// receive; the others serve tools and tests.
//
// Thread contract: every function may run on any thread at the same time as the others
// (the main thread encodes while the network receive thread decodes). They share only the
// locked BufferPool::Shared() and per-thread QuickLZ tables; a tree passed in or returned
// belongs to the calling thread.
//
// Failures throw JSONError (or a subclass, CodecErrors.hpp) with the codec's texts and
// change nothing: buffers taken by the call go back to the pool, no tree is returned.
// Loaders treat their input as hostile (see Deserialize).
#include "messaging/codec/Buffer.hpp"
#include "messaging/codec/BufferLease.hpp"
#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Kestrum {

// The node as one QuickLZ frame (level 1, 9-byte header): the lease's content. The caller
// frees the lease once the frame is sent. Throws StreamFullError when the binary form
// exceeds the 4 MiB buffer, QuickLZError "Output is not big enough to compress: <n>" when
// it exceeds 4 MiB - 400 bytes, JSONError "Invalid json data type: " for a bad scalar.
[[nodiscard]] BufferLease SaveToQuickLzBuffer(const JSONNode& node);
// The binary form uncompressed, as the lease's content.
[[nodiscard]] BufferLease SaveToBuffer(const JSONNode& node);
// Base64 text (standard alphabet, padded) of the uncompressed binary form.
[[nodiscard]] std::string SaveToBase64(const JSONNode& node);
// The uncompressed binary form as the whole file; its folder is created when missing.
void SaveToFile(const JSONNode& node, const std::filesystem::path& path);
// The MessagePack form as the lease's content.
[[nodiscard]] BufferLease SaveToMsgPackBuffer(const JSONNode& node);

namespace JSON {

// The tree held in one QuickLZ frame (levels 1 and 3, either header). Only the frame's
// bytes and the decompressed data are read; bytes after the root node are ignored. Throws
// JSONError for a frame over 4 MiB, and as QuickLZ::decompress and Deserialize do.
[[nodiscard]] NodeRef LoadFromQuickLzBytes(std::span<const std::uint8_t> frame);
// The same for a frame that is a buffer's content.
[[nodiscard]] NodeRef LoadFromQuickLzBuffer(const Buffer& buffer);
// The tree in an uncompressed binary form: a buffer's content, or bytes.
[[nodiscard]] NodeRef LoadFromBuffer(const Buffer& buffer);
[[nodiscard]] NodeRef LoadFromBytes(std::span<const std::uint8_t> bytes);
// The tree in Base64 text of the binary form; white space in the text is skipped.
[[nodiscard]] NodeRef LoadFromBase64(std::string_view text);
// The tree in a file of the binary form (at most 4 MiB).
[[nodiscard]] NodeRef LoadFromFile(const std::filesystem::path& path);
// One MessagePack value; never throws for bad bytes (see MsgPackDecoder::Decode).
[[nodiscard]] NodeRef LoadFromMsgPackBytes(std::span<const std::uint8_t> bytes);

} // namespace JSON
} // namespace Kestrum
