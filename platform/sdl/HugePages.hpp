#pragma once

#include <cstddef>

namespace platform::sdl {

// Asks the kernel to back the 2 MB-aligned part of [data, data + bytes) with huge pages when
// it is first touched. Canvases and atlas pages are megabytes read and written row by row,
// rows kilobytes apart: in 4 KB pages nearly every row is a miss of the address cache, and
// the first touch costs a fault per 4 KB. Call before touching the memory; where the kernel
// takes no such advice, nothing changes.
void AdviseHugePages(void* data, std::size_t bytes);

} // namespace platform::sdl
