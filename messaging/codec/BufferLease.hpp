#pragma once

#include "messaging/codec/Buffer.hpp"

#include <memory>

namespace Kestrum {

class BufferPool;

// The one owner of a pooled Buffer between BufferPool::Obtain and its return. Move-only:
// the buffer goes back to its pool exactly once, when the lease is freed or destroyed
// (also when an error unwinds past it), so two users can never share a buffer.
// An empty lease (moved from, freed, or default-made) owns nothing.
class BufferLease {
public:
    BufferLease() = default;
    BufferLease(BufferLease&& other) noexcept;
    BufferLease& operator=(BufferLease&& other) noexcept;
    BufferLease(const BufferLease&) = delete;
    BufferLease& operator=(const BufferLease&) = delete;
    ~BufferLease() { Free(); }

    // The buffer; the lease must not be empty.
    [[nodiscard]] Buffer& operator*() const;
    [[nodiscard]] Buffer* operator->() const { return &**this; }
    [[nodiscard]] explicit operator bool() const { return buffer_ != nullptr; }

    // Gives the buffer back now; the lease is empty afterwards and a second Free does nothing.
    void Free() noexcept;

private:
    friend class BufferPool;
    BufferLease(BufferPool& pool, std::unique_ptr<Buffer> buffer) : pool_(&pool), buffer_(std::move(buffer)) {}

    BufferPool* pool_ = nullptr;
    std::unique_ptr<Buffer> buffer_;
};

} // namespace Kestrum
