/*
 * Narrows a buffer to its whole huge pages and passes that range to madvise.
 */
#include "platform/sdl/HugePages.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace platform::sdl {

void AdviseHugePages(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    // The start rounds up and the end down, so neighbouring memory is left out: 5 MB starting at
    // address 1 MB gives 2 MB to 6 MB. A buffer holding no whole huge page gives begin >= end and
    // no call.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(HugePage - 1);
    if (begin < end) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace platform::sdl
