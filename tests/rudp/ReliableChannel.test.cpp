// The reliable channel on its own: window, resend timing, the ack window rule, and delivery
// through a seeded lossy, reordering, duplicating link.

#include "platform/rudp/detail/ReliableChannel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

#include "tests/rudp/TestKit.hpp"

namespace rudptest {
namespace {

using namespace std::chrono_literals;
using namespace platform::rudp::detail;

struct Capture final : PacketQueue {
    void Queue(MutableBytes packet) override { packets.emplace_back(packet.begin(), packet.end()); }
    std::vector<Packet> Take() {
        std::vector<Packet> taken;
        taken.swap(packets);
        return taken;
    }
    std::vector<Packet> packets;
};

Packet Message(std::uint8_t channelId, std::uint32_t index) {
    Packet packet{0x01, 0, 0, channelId, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        packet[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(index >> (8 * i));
    return packet;
}

std::uint32_t IndexOf(const Packet& packet) { return static_cast<std::uint32_t>(ReadI32(packet, 4)); }

Packet AckFor(std::uint8_t channelId, std::uint16_t start, std::uint64_t bits) {
    Packet ack(ReliableAckSize, 0);
    ack[0] = 0x02;
    WriteU16(ack, 1, start);
    ack[3] = channelId;
    WriteU64(ack, 4, bits);
    return ack;
}

TEST(ReliableChannelSender, NeverMoreThan64Unacked) {
    ReliableChannel sender(2, true);
    Statistics stats;
    Capture out;
    for (std::uint32_t i = 0; i < 100; ++i)
        sender.Enqueue(Message(2, i));
    sender.Flush(SteadyTime{}, 27ms, out, stats);
    auto first = out.Take();
    ASSERT_EQ(first.size(), 64u);
    EXPECT_EQ(ReadU16(first.front(), 1), 0);
    EXPECT_EQ(ReadU16(first.back(), 1), 63);

    // Acking 0..9 opens the window by exactly ten.
    sender.ProcessAck(AckFor(2, 0, 0x3FF), stats);
    sender.Flush(SteadyTime{} + 1ms, 27ms, out, stats);
    const auto next = out.Take();
    ASSERT_EQ(next.size(), 10u);
    EXPECT_EQ(ReadU16(next.front(), 1), 64);
    EXPECT_EQ(stats.acksIgnored, 0u);
}

TEST(ReliableChannelSender, CountsQueuedBytesUntilTheyAreAcked) {
    ReliableChannel sender(2, true);
    Statistics stats;
    Capture out;
    for (std::uint32_t i = 0; i < 100; ++i)
        sender.Enqueue(Message(2, i)); // 8 bytes each
    EXPECT_EQ(sender.QueuedBytes(), 800u);
    sender.Flush(SteadyTime{}, 27ms, out, stats);
    EXPECT_EQ(sender.QueuedBytes(), 800u) << "sent is not acknowledged";
    sender.ProcessAck(AckFor(2, 0, 0x3FF), stats);
    EXPECT_EQ(sender.QueuedBytes(), 720u);
    sender.ProcessAck(AckFor(2, 0, 0x3FF), stats); // a repeat frees nothing twice
    EXPECT_EQ(sender.QueuedBytes(), 720u);
}

TEST(ReliableChannelSender, ResendsAfterTheDelayOnTheTickGrid) {
    ReliableChannel sender(0, false);
    Statistics stats;
    Capture out;
    sender.Enqueue(Message(0, 1));
    const SteadyTime start{};
    sender.Flush(start, 27ms, out, stats);
    EXPECT_EQ(out.Take().size(), 1u);
    sender.Flush(start + 15ms, 27ms, out, stats);
    EXPECT_TRUE(out.Take().empty());
    sender.Flush(start + 30ms, 27ms, out, stats); // 27 ms rounded up to the 15-ms tick
    EXPECT_EQ(out.Take().size(), 1u);
    EXPECT_EQ(stats.resends, 1u);
    sender.ProcessAck(AckFor(0, 0, 1), stats);
    sender.Flush(start + 90ms, 27ms, out, stats);
    EXPECT_TRUE(out.Take().empty());
    EXPECT_TRUE(sender.Idle());
}

TEST(ReliableChannelSender, IgnoresAnAckWhoseStartRunsAhead) {
    ReliableChannel sender(2, true);
    Statistics stats;
    Capture out;
    for (std::uint32_t i = 0; i < 5; ++i)
        sender.Enqueue(Message(2, i));
    sender.Flush(SteadyTime{}, 27ms, out, stats);
    out.Take();
    // "Next expected" as the start (1) is ahead of our oldest unacked (0): useless.
    sender.ProcessAck(AckFor(2, 1, 0x1F), stats);
    EXPECT_EQ(stats.acksIgnored, 1u);
    sender.Flush(SteadyTime{} + 30ms, 27ms, out, stats);
    EXPECT_EQ(out.Take().size(), 5u); // all still pending
    sender.ProcessAck(AckFor(2, 0, 0x1F), stats);
    EXPECT_TRUE(sender.Idle());
}

TEST(ReliableChannelReceiver, RejectsSequencesOutsideTheWindow) {
    ReliableChannel receiver(2, true);
    Statistics stats;
    std::vector<Packet> delivered;
    auto at = [](std::uint16_t sequence) {
        Packet packet = Message(2, sequence);
        WriteU16(packet, 1, sequence);
        return packet;
    };
    receiver.ProcessPacket(at(32768), delivered, stats); // beyond the 15-bit space
    receiver.ProcessPacket(at(65), delivered, stats);    // more than 64 ahead of the next expected
    receiver.ProcessPacket(at(32767), delivered, stats); // behind the ack window
    EXPECT_EQ(stats.droppedOutOfWindow, 3u);
    receiver.ProcessPacket(at(0), delivered, stats);
    receiver.ProcessPacket(at(0), delivered, stats);
    EXPECT_EQ(stats.droppedDuplicate, 1u);
    EXPECT_EQ(delivered.size(), 1u);
}

// A link between two channels: loss, duplication and reordering both ways, seeded.
struct LossyRun {
    bool ordered = true;
    double loss = 0.2;
    std::uint32_t seed = 1;
    std::uint32_t messages = 600;
};

void PrintTo(const LossyRun& run, std::ostream* out) {
    *out << (run.ordered ? "ordered" : "unordered") << " loss " << run.loss << " seed " << run.seed << " x"
         << run.messages;
}

class ReliableChannelLossy : public ::testing::TestWithParam<LossyRun> {};

TEST_P(ReliableChannelLossy, DeliversEveryMessageOnceAndKeepsTheAckRule) {
    const LossyRun run = GetParam();
    const std::uint8_t channelId = run.ordered ? 2 : 0;
    ReliableChannel sender(channelId, run.ordered);
    ReliableChannel receiver(channelId, run.ordered);
    Statistics senderStats;
    Statistics receiverStats;
    std::mt19937 random(run.seed);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> delayTicks(0, 3);

    for (std::uint32_t i = 0; i < run.messages; ++i)
        sender.Enqueue(Message(channelId, i));
    std::vector<std::pair<int, Packet>> inFlight;
    std::vector<std::uint32_t> received;
    Capture out;
    SteadyTime now{};
    for (int tick = 0; tick < 20000 && !(sender.Idle() && inFlight.empty()); ++tick) {
        now += 15ms;
        sender.Flush(now, 27ms, out, senderStats);
        for (Packet& packet : out.Take()) {
            if (chance(random) < run.loss) continue;
            if (chance(random) < 0.05) inFlight.emplace_back(tick + delayTicks(random), packet);
            inFlight.emplace_back(tick + delayTicks(random), std::move(packet));
        }
        std::shuffle(inFlight.begin(), inFlight.end(), random);
        std::vector<Packet> delivered;
        std::erase_if(inFlight, [&](std::pair<int, Packet>& item) {
            if (item.first > tick) return false;
            receiver.ProcessPacket(std::move(item.second), delivered, receiverStats);
            return true;
        });
        for (const Packet& packet : delivered)
            received.push_back(IndexOf(packet));
        receiver.Flush(now, 27ms, out, receiverStats);
        for (const Packet& ack : out.Take()) {
            // Every ack the receiver makes must be one the sender accepts at once.
            if (chance(random) >= run.loss) sender.ProcessAck(ack, senderStats);
        }
    }
    EXPECT_EQ(senderStats.acksIgnored, 0u);
    ASSERT_EQ(received.size(), run.messages);
    if (!run.ordered) std::sort(received.begin(), received.end());
    for (std::uint32_t i = 0; i < run.messages; ++i)
        ASSERT_EQ(received[i], i) << "at " << i;
    EXPECT_GT(senderStats.resends, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReliableChannelLossy,
                         ::testing::Values(LossyRun{true, 0.2, 1}, LossyRun{true, 0.2, 7}, LossyRun{false, 0.2, 3},
                                           LossyRun{false, 0.2, 11}, LossyRun{true, 0.5, 5, 300},
                                           // Past the 32768 wrap of the sequence space.
                                           LossyRun{true, 0.1, 9, 33000}));

} // namespace
} // namespace rudptest
