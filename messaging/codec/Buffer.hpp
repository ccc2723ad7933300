#pragma once

#include "messaging/codec/BinaryReader.hpp"
#include "messaging/codec/BinaryWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Kestrum {

// One pooled byte array of at least 4 MiB in which a frame is written or read, with the
// bounds of its content. Its bytes are not initialised: only the content is meaningful.
// Reached through a BufferLease; one thread at a time.
class Buffer {
public:
    static constexpr std::size_t BUFFER_SIZE = std::size_t{4} * 1024 * 1024;

    explicit Buffer(std::size_t capacity = BUFFER_SIZE);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    // The whole array.
    [[nodiscard]] std::span<std::uint8_t> ByteBuffer() { return {bytes_.get(), capacity_}; }
    [[nodiscard]] std::span<const std::uint8_t> ByteBuffer() const { return {bytes_.get(), capacity_}; }
    [[nodiscard]] std::size_t Capacity() const { return capacity_; }

    // The content is [Start, Start + Length) of the array; setting either keeps it inside.
    [[nodiscard]] std::size_t Start() const { return start_; }
    [[nodiscard]] std::size_t Length() const { return length_; }
    void SetStart(std::size_t start);
    void SetLength(std::size_t length);
    [[nodiscard]] std::span<const std::uint8_t> Content() const { return ByteBuffer().subspan(start_, length_); }
    // Empty content at 0, as a fresh buffer has.
    void Clear();

    // A writer over the array from Start; the caller sets Length from its Position.
    [[nodiscard]] BinaryWriter Writer() { return BinaryWriter(ByteBuffer(), start_); }
    // A reader over the content only, so nothing past the content can be read.
    [[nodiscard]] BinaryReader Reader() const { return BinaryReader(Content()); }

    // Replaces the array with a larger one when it is shorter than capacity; the old bytes
    // and the content are dropped.
    void EnsureCapacity(std::size_t capacity);

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t capacity_ = 0;
    std::size_t start_ = 0;
    std::size_t length_ = 0;
};

} // namespace Kestrum
