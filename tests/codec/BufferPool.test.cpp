// The pool of 4 MiB buffers and the leases that make a double return impossible.
#include "messaging/codec/BufferPool.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <type_traits>

namespace Kestrum {
namespace {

// A copied lease would return the same buffer twice.
static_assert(!std::is_copy_constructible_v<BufferLease> && !std::is_copy_assignable_v<BufferLease>);
// Moves must not throw, so a vector can move its leases when it grows.
static_assert(std::is_nothrow_move_constructible_v<BufferLease> && std::is_nothrow_move_assignable_v<BufferLease>);

TEST(BufferPool, ObtainGivesAnEmpty4MiBBuffer) {
    BufferPool pool;
    BufferLease lease = pool.Obtain();
    EXPECT_EQ(lease->Capacity(), Buffer::BUFFER_SIZE);
    EXPECT_EQ(lease->Start(), 0U);
    EXPECT_EQ(lease->Length(), 0U);
    // Leaves marks on the buffer before returning it. The next lease must show both fields back at
    // 0.
    lease->SetStart(10);
    lease->SetLength(20);
    lease.Free();
    const BufferLease again = pool.Obtain();
    EXPECT_EQ(again->Start(), 0U);
    EXPECT_EQ(again->Length(), 0U);
    // A request above the standard size gets a buffer of the size asked for.
    EXPECT_EQ(pool.Obtain(Buffer::BUFFER_SIZE + 1)->Capacity(), Buffer::BUFFER_SIZE + 1);
}

TEST(BufferPool, ReusesTheMostRecentlyReturnedBufferFirst) {
    BufferPool pool;
    BufferLease first = pool.Obtain();
    BufferLease second = pool.Obtain();
    const Buffer* firstBuffer = &*first;
    const Buffer* secondBuffer = &*second;
    first.Free();
    second.Free();
    // This temporary lease ends with the statement, so its buffer is back on top and both are free
    // again.
    EXPECT_EQ(&*pool.Obtain(), secondBuffer);
    EXPECT_EQ(pool.FreeCount(), 2U);
    const BufferLease a = pool.Obtain();
    // Holding this lease keeps the top buffer out, so the next Obtain reaches the older one.
    EXPECT_EQ(&*a, secondBuffer);
    EXPECT_EQ(&*pool.Obtain(), firstBuffer);
}

TEST(BufferPool, KeepsAtMostPoolMaxFreeBuffers) {
    BufferPool pool;
    std::vector<BufferLease> leases;
    // More leases than POOL_MAX, so the surplus must be dropped when they return.
    for (int i = 0; i < 200; ++i) {
        leases.push_back(pool.Obtain());
    }
    EXPECT_EQ(pool.FreeCount(), 0U);
    leases.clear();
    EXPECT_EQ(pool.FreeCount(), BufferPool::POOL_MAX);
}

TEST(BufferPool, ALeaseReturnsItsBufferExactlyOnce) {
    BufferPool pool;
    BufferLease lease = pool.Obtain();
    BufferLease moved = std::move(lease);
    EXPECT_FALSE(lease); // NOLINT(bugprone-use-after-move): the moved-from lease is empty by contract
    // Freeing an empty lease does nothing, so the count stays at 0.
    lease.Free();
    EXPECT_EQ(pool.FreeCount(), 0U);
    moved.Free();
    moved.Free();
    EXPECT_EQ(pool.FreeCount(), 1U);
    {
        BufferLease scoped = pool.Obtain();
        BufferLease other = pool.Obtain();
        other = std::move(scoped); // returns other's buffer, takes scoped's
        EXPECT_EQ(pool.FreeCount(), 1U);
    }
    // The end of the block returns the buffer that other took over. scoped was emptied by the move
    // and adds nothing.
    EXPECT_EQ(pool.FreeCount(), 2U);
}

TEST(BufferPool, TwoThreadsShareOnePool) {
    BufferPool pool;
    auto work = [&pool] {
        for (int i = 0; i < 2000; ++i) {
            BufferLease a = pool.Obtain();
            BufferLease b = pool.Obtain();
            a->ByteBuffer()[0] = 1; // each buffer is this thread's alone while leased
            b->SetLength(1);
        }
    };
    std::thread main(work);
    std::thread receive(work);
    main.join();
    receive.join();
    // Each thread holds two buffers at a time. Two are enough if the threads never overlap, and
    // four are needed if they do.
    EXPECT_LE(pool.FreeCount(), 4U);
    EXPECT_GE(pool.FreeCount(), 2U);
}

} // namespace
} // namespace Kestrum
