// A frame from the network may be anything: JSON::LoadFromQuickLzBytes must give a tree or
// fail with a JSONError, read nothing outside the frame, and leave the pool as it was.
#include "messaging/codec/BufferPool.hpp"
#include "messaging/codec/JSONCodec.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Kestrum::BufferPool& pool = Kestrum::BufferPool::Shared();
    (void)pool.Obtain(); // the pool holds a buffer from here on
    const std::size_t freeBefore = pool.FreeCount();
    try {
        const Kestrum::NodeRef tree = Kestrum::JSON::LoadFromQuickLzBytes({data, size});
        (void)tree.ToString();
    } catch (const Kestrum::JSONError&) {
        // refused cleanly
    }
    if (pool.FreeCount() != freeBefore) {
        std::abort();
    }
    return 0;
}
