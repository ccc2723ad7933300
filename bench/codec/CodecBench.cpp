// Speed of the frame codec both ways, on a table snapshot and on a small request. Bytes
// per second count the uncompressed binary form; items per second are frames.
#include "TableSnapshot.hpp"

#include "messaging/codec/BufferPool.hpp"
#include "messaging/codec/JSONBinaryForm.hpp"
#include "messaging/codec/JSONCodec.hpp"
#include "messaging/codec/QuickLZ.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Kestrum;

struct Message {
    NodeRef tree;
    std::vector<std::uint8_t> form;
    std::vector<std::uint8_t> frame;
};

Message Prepare(NodeRef tree) {
    Message message;
    message.tree = std::move(tree);
    const BufferLease form = SaveToBuffer(*message.tree);
    message.form.assign(form->Content().begin(), form->Content().end());
    const BufferLease frame = SaveToQuickLzBuffer(*message.tree);
    message.frame.assign(frame->Content().begin(), frame->Content().end());
    return message;
}

const Message& Snapshot() {
    static const Message message = Prepare(codecbench::TableSnapshot());
    return message;
}

const Message& Envelope() {
    static const Message message = Prepare(codecbench::ShootEnvelope());
    return message;
}

void Report(benchmark::State& state, const Message& message) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.form.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["form_bytes"] = static_cast<double>(message.form.size());
    state.counters["frame_bytes"] = static_cast<double>(message.frame.size());
}

void EncodeAndCompress(benchmark::State& state, const Message& message) {
    for (auto _ : state) {
        BufferLease frame = SaveToQuickLzBuffer(*message.tree);
        benchmark::DoNotOptimize(frame->Length());
    }
    Report(state, message);
}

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

// The four stages of the snapshot apart, to see where the time goes.
void BM_Snapshot_Serialize(benchmark::State& state) {
    const Message& message = Snapshot();
    BufferLease buffer = BufferPool::Shared().Obtain();
    for (auto _ : state) {
        BinaryWriter writer = buffer->Writer();
        Serialize(*message.tree, writer);
        benchmark::DoNotOptimize(writer.Position());
    }
    Report(state, message);
}

void BM_Snapshot_Compress(benchmark::State& state) {
    const Message& message = Snapshot();
    BufferLease buffer = BufferPool::Shared().Obtain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuickLZ::compress(message.form, buffer->ByteBuffer()));
    }
    Report(state, message);
}

void BM_Snapshot_Decompress(benchmark::State& state) {
    const Message& message = Snapshot();
    BufferLease buffer = BufferPool::Shared().Obtain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuickLZ::decompress(message.frame, buffer->ByteBuffer()));
    }
    Report(state, message);
}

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
BENCHMARK(BM_Snapshot_Compress);
BENCHMARK(BM_Snapshot_Decompress);
BENCHMARK(BM_Snapshot_Deserialize);

} // namespace

BENCHMARK_MAIN();
