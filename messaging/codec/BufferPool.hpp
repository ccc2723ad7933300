#pragma once

#include "messaging/codec/Buffer.hpp"
#include "messaging/codec/BufferLease.hpp"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Kestrum {

// Free 4 MiB buffers kept for reuse, so frames are written and read without allocating
// per message. Obtain hands out the most recently returned buffer (last in, first out) or
// makes a new one; a returned buffer is kept while fewer than POOL_MAX are free, else
// released. Thread-safe: the main thread (encoding) and the network receive thread
// (decoding) share Shared(); the lock is held for one list operation only, never while a
// buffer is made.
class BufferPool {
public:
    static constexpr std::size_t POOL_MAX = 128;

    // The process-wide pool. Never destroyed, so a lease released during shutdown or by a
    // late thread still has its pool.
    [[nodiscard]] static BufferPool& Shared();

    BufferPool();
    BufferPool(const BufferPool&) = delete;
    BufferPool& operator=(const BufferPool&) = delete;

    // A buffer of at least capacity bytes (never less than Buffer::BUFFER_SIZE) with empty
    // content at 0. Throws std::bad_alloc when a new buffer cannot be made.
    [[nodiscard]] BufferLease Obtain(std::size_t capacity = 0);

    // How many free buffers the pool holds now.
    [[nodiscard]] std::size_t FreeCount() const;

private:
    friend class BufferLease;
    void Free(std::unique_ptr<Buffer> buffer) noexcept;

    mutable std::mutex lock_;
    std::vector<std::unique_ptr<Buffer>> pools;
};

} // namespace Kestrum
