#include "messaging/codec/Buffer.hpp"

#include <algorithm>

namespace Kestrum {

Buffer::Buffer(std::size_t capacity)
    // Not zeroed: a frame is written before it is read, and readers see only the content.
    : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(std::max(capacity, BUFFER_SIZE))),
      capacity_(std::max(capacity, BUFFER_SIZE)) {}

void Buffer::SetStart(std::size_t start) {
    start_ = std::min(start, capacity_);
    length_ = std::min(length_, capacity_ - start_);
}

void Buffer::SetLength(std::size_t length) { length_ = std::min(length, capacity_ - start_); }

void Buffer::Clear() {
    start_ = 0;
    length_ = 0;
}

void Buffer::EnsureCapacity(std::size_t capacity) {
    if (capacity <= capacity_) {
        return;
    }
    bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    capacity_ = capacity;
    Clear();
}

} // namespace Kestrum
