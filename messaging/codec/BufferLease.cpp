#include "messaging/codec/BufferLease.hpp"

#include "messaging/codec/BufferPool.hpp"

#include <cassert>
#include <utility>

namespace Kestrum {

BufferLease::BufferLease(BufferLease&& other) noexcept
    : pool_(std::exchange(other.pool_, nullptr)), buffer_(std::move(other.buffer_)) {}

BufferLease& BufferLease::operator=(BufferLease&& other) noexcept {
    if (this != &other) {
        Free();
        pool_ = std::exchange(other.pool_, nullptr);
        buffer_ = std::move(other.buffer_);
    }
    return *this;
}

Buffer& BufferLease::operator*() const {
    assert(buffer_ != nullptr && "use of an empty BufferLease");
    return *buffer_;
}

void BufferLease::Free() noexcept {
    if (buffer_ != nullptr) {
        std::exchange(pool_, nullptr)->Free(std::move(buffer_));
    }
}

} // namespace Kestrum
