#include "messaging/codec/BufferPool.hpp"

namespace Kestrum {

BufferPool& BufferPool::Shared() {
    static BufferPool* const shared = new BufferPool();
    return *shared;
}

// Room for POOL_MAX entries up front, so Free never allocates and cannot fail.
BufferPool::BufferPool() { pools.reserve(POOL_MAX); }

BufferLease BufferPool::Obtain(std::size_t capacity) {
    std::unique_ptr<Buffer> buffer;
    {
        const std::lock_guard guard(lock_);
        if (!pools.empty()) {
            buffer = std::move(pools.back());
            pools.pop_back();
        }
    }
    if (buffer == nullptr) {
        buffer = std::make_unique<Buffer>(capacity);
    } else {
        buffer->Clear();
        buffer->EnsureCapacity(capacity);
    }
    return BufferLease(*this, std::move(buffer));
}

void BufferPool::Free(std::unique_ptr<Buffer> buffer) noexcept {
    std::unique_ptr<Buffer> dropped; // released after the lock, when the pool is full
    const std::lock_guard guard(lock_);
    if (pools.size() < POOL_MAX) {
        pools.push_back(std::move(buffer));
    } else {
        dropped = std::move(buffer);
    }
}

std::size_t BufferPool::FreeCount() const {
    const std::lock_guard guard(lock_);
    return pools.size();
}

} // namespace Kestrum
