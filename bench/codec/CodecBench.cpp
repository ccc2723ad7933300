// Speed of the frame codec both ways, on a table snapshot and on a small request, and of the
// QuickLZ block codec alone on the snapshot's binary form, 1 MiB of mixed text and random
// bytes, and a 40-byte request envelope. Bytes per second count the
// uncompressed input; items per second are frames or blocks.
#include "MixedData.hpp"
#include "TableSnapshot.hpp"

#include "messaging/codec/BufferPool.hpp"
#include "messaging/codec/JSONBinaryForm.hpp"
#include "messaging/codec/JSONCodec.hpp"
#include "messaging/codec/QuickLZ.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Kestrum;

// One message in its three stages: the tree, its uncompressed binary form and the compressed
// frame. Each benchmark takes the stage it needs as input, so making that input is not timed.
struct Message {
    NodeRef tree;
    std::vector<std::uint8_t> form;
    std::vector<std::uint8_t> frame;
};

Message Prepare(NodeRef tree) {
    Message message;
    message.tree = std::move(tree);
    // The content is copied out because the lease ends with this function, while the message lives
    // on.
    const BufferLease form = SaveToBuffer(*message.tree);
    message.form.assign(form->Content().begin(), form->Content().end());
    const BufferLease frame = SaveToQuickLzBuffer(*message.tree);
    message.frame.assign(frame->Content().begin(), frame->Content().end());
    return message;
}

// Built on the first call and then shared. The benchmarks call this before their timed loop, so
// the preparation stays out of the measurement.
const Message& Snapshot() {
    static const Message message = Prepare(codecbench::TableSnapshot());
    return message;
}

const Message& Envelope() {
    static const Message message = Prepare(codecbench::ShootEnvelope());
    return message;
}

// Both directions count the uncompressed form, so encoding and decoding speeds can be compared
// directly. The two size counters together show the compression ratio.
void Report(benchmark::State& state, const Message& message) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.form.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["form_bytes"] = static_cast<double>(message.form.size());
    state.counters["frame_bytes"] = static_cast<double>(message.frame.size());
}

// The lease is taken and given back inside the loop, so the cost of handling the buffer is part of
// the time.
void EncodeAndCompress(benchmark::State& state, const Message& message) {
    for (auto _ : state) {
        BufferLease frame = SaveToQuickLzBuffer(*message.tree);
        benchmark::DoNotOptimize(frame->Length());
    }
    Report(state, message);
}

// The tree is released at the end of each pass, so the time covers freeing the nodes as well as
// building them.
void DecompressAndDecode(benchmark::State& state, const Message& message) {
    for (auto _ : state) {
        NodeRef tree = JSON::LoadFromQuickLzBytes(message.frame);
        benchmark::DoNotOptimize(tree.Ptr());
    }
    Report(state, message);
}

void BM_Snapshot_EncodeCompress(benchmark::State& state) { EncodeAndCompress(state, Snapshot()); }
void BM_Snapshot_DecompressDecode(benchmark::State& state) { DecompressAndDecode(state, Snapshot()); }
void BM_Envelope_EncodeCompress(benchmark::State& state) { EncodeAndCompress(state, Envelope()); }
void BM_Envelope_DecompressDecode(benchmark::State& state) { DecompressAndDecode(state, Envelope()); }

// The stages of the snapshot apart, to see where the time goes (the block codec below).
void BM_Snapshot_Serialize(benchmark::State& state) {
    const Message& message = Snapshot();
    // One buffer serves the whole run, unlike in EncodeAndCompress, so obtaining it is not part of
    // this stage's time.
    BufferLease buffer = BufferPool::Shared().Obtain();
    for (auto _ : state) {
        BinaryWriter writer = buffer->Writer();
        Serialize(*message.tree, writer);
        benchmark::DoNotOptimize(writer.Position());
    }
    Report(state, message);
}

// The block codec alone, on input of the given bytes.
struct Block {
    std::vector<std::uint8_t> input;
    std::vector<std::uint8_t> block;
};

// The block is first sized for the input plus CompressRoom, then cut to the length compress
// returns. The input is moved into the result first and is read from there afterwards, because the
// parameter is empty of use by then.
Block Blocked(std::vector<std::uint8_t> input) {
    Block prepared{std::move(input), {}};
    prepared.block.resize(prepared.input.size() + QuickLZ::CompressRoom);
    prepared.block.resize(QuickLZ::compress(prepared.input, prepared.block));
    return prepared;
}

// Calling Snapshot() here builds it on demand, so it does not matter which benchmark runs first.
const Block& SnapshotBlock() {
    static const Block block = Blocked(Snapshot().form);
    return block;
}
const Block& MixedBlock() {
    static const Block block = Blocked(codecbench::MixedMegabyte());
    return block;
}
// This is the chat message, not the shoot message that Envelope() holds, so the "envelope" rows of
// the block codec and of the whole frame codec measure different inputs.
const Block& EnvelopeBlock() {
    static const Block block = Blocked(Prepare(codecbench::ChatEnvelope()).form);
    return block;
}

// Takes the input size as the byte count for compressing and decompressing alike, as Report does
// with the form.
void ReportBlock(benchmark::State& state, const Block& block) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.input.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["input_bytes"] = static_cast<double>(block.input.size());
    state.counters["block_bytes"] = static_cast<double>(block.block.size());
}

// Takes a function rather than a block, so the input is built when the benchmark runs and not when
// it is registered. The output buffer is allocated once, outside the loop, and needs the extra
// room in addition to the input size.
void BM_QuickLZ_Compress(benchmark::State& state, const Block& (*which)()) {
    const Block& block = which();
    std::vector<std::uint8_t> out(block.input.size() + QuickLZ::CompressRoom);
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuickLZ::compress(block.input, out));
        // Makes the compiler treat the bytes written to the output as used, so the writes cannot
        // be dropped.
        benchmark::ClobberMemory();
    }
    ReportBlock(state, block);
}

void BM_QuickLZ_Decompress(benchmark::State& state, const Block& (*which)()) {
    const Block& block = which();
    // The output has exactly the original size; unlike compressing, this direction gets no extra
    // room.
    std::vector<std::uint8_t> out(block.input.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuickLZ::decompress(block.block, out));
        benchmark::ClobberMemory();
    }
    ReportBlock(state, block);
}

// The same decoding as in DecompressAndDecode but from the uncompressed form; the gap between the
// two results is roughly the cost of decompression.
void BM_Snapshot_Deserialize(benchmark::State& state) {
    const Message& message = Snapshot();
    for (auto _ : state) {
        NodeRef tree = JSON::LoadFromBytes(message.form);
        benchmark::DoNotOptimize(tree.Ptr());
    }
    Report(state, message);
}

BENCHMARK(BM_Snapshot_EncodeCompress);
BENCHMARK(BM_Snapshot_DecompressDecode);
BENCHMARK(BM_Envelope_EncodeCompress);
BENCHMARK(BM_Envelope_DecompressDecode);
BENCHMARK(BM_Snapshot_Serialize);
// The second argument becomes part of the reported name, as in BM_QuickLZ_Compress/snapshot, and
// the third is passed on as the function that supplies the block.
BENCHMARK_CAPTURE(BM_QuickLZ_Compress, snapshot, SnapshotBlock);
BENCHMARK_CAPTURE(BM_QuickLZ_Compress, mixed_1mib, MixedBlock);
BENCHMARK_CAPTURE(BM_QuickLZ_Compress, envelope, EnvelopeBlock);
BENCHMARK_CAPTURE(BM_QuickLZ_Decompress, snapshot, SnapshotBlock);
BENCHMARK_CAPTURE(BM_QuickLZ_Decompress, mixed_1mib, MixedBlock);
BENCHMARK_CAPTURE(BM_QuickLZ_Decompress, envelope, EnvelopeBlock);
BENCHMARK(BM_Snapshot_Deserialize);

} // namespace

BENCHMARK_MAIN();
