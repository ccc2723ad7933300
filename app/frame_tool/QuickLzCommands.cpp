// Raw QuickLZ blocks, for looking at a capture below the node form.
#include "app/frame_tool/Commands.hpp"
#include "app/frame_tool/StandardStreams.hpp"
#include "messaging/codec/BufferPool.hpp"
#include "messaging/codec/QuickLZ.hpp"

namespace frametool {

using Kestrum::BufferPool;
using Kestrum::QuickLZ;

// The buffer is sized for the input plus CompressRoom before compressing, and the returned length
// then limits Content to the bytes the block really has.
int QlzCompress() {
    const auto input = ReadStdin();
    const Kestrum::BufferLease block = BufferPool::Shared().Obtain(input.size() + QuickLZ::CompressRoom);
    block->SetLength(QuickLZ::compress(input, block->ByteBuffer()));
    WriteStdout(block->Content());
    return 0;
}

int QlzDecompress() {
    const auto block = ReadStdin();
    const Kestrum::BufferLease data = BufferPool::Shared().Obtain();
    // The length is known only once decompress returns it, and Content needs it set first.
    data->SetLength(QuickLZ::decompress(block, data->ByteBuffer()));
    WriteStdout(data->Content());
    return 0;
}

} // namespace frametool
