// Splitting and bounded reassembly.

#include "platform/rudp/detail/Fragments.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "tests/rudp/TestKit.hpp"

namespace rudptest {
namespace {

using namespace std::chrono_literals;
using namespace platform::rudp::detail;
using Outcome = FragmentAssembler::Outcome;

// Checks how a message is cut into fragments and how FragmentAssembler puts it together under
// limits on open messages, held bytes and age. Pieces come either from SplitIntoFragments, for
// whole messages, or from Fragment, which sets header fields by hand so they can contradict each
// other. They go through Add one by one, and the outcome, the bytes held and the number of open
// records show what the assembler kept. Time is passed in as an argument, so expiry needs no
// waiting.
Packet Pattern(std::size_t size) {
    Packet data(size);
    // The byte values repeat with a period of 256, because 7 is odd. Data shifted by anything but
    // a multiple of 256 therefore fails the comparison after reassembly.
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return data;
}

// Header layout: kind with the fragment bit at 0, channel at 3, then id, part and total as 16-bit
// values at 4, 6 and 8. Bytes 1 and 2, the sequence, keep the 0x33 fill, so these pieces suit the
// assembler alone and not a channel.
Packet Fragment(std::uint16_t id, std::uint16_t part, std::uint16_t total, std::size_t dataSize,
                std::uint8_t channel = 2) {
    Packet packet(FragmentedHeaderSize + dataSize, 0x33);
    packet[0] = 0x81;
    packet[3] = channel;
    WriteU16(packet, 4, id);
    WriteU16(packet, 6, part);
    WriteU16(packet, 8, total);
    return packet;
}

TEST(FragmentSplit, PiecesOfA3000ByteMessageAtMtu508) {
    const Packet message = Pattern(3000);
    const auto pieces = SplitIntoFragments(message, 2, 9, 508).value();
    // Ten header bytes leave 508 - 10 = 498 for data. Six full pieces carry 2988 bytes and the
    // seventh the last 12.
    ASSERT_EQ(pieces.size(), 7u); // 6 x 498 + 12
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        EXPECT_EQ(pieces[i].size(), 508u);
    EXPECT_EQ(pieces.back().size(), 10u + 12u);
    EXPECT_EQ(ReadU16(pieces.back(), 6), 6);
    EXPECT_EQ(ReadU16(pieces.back(), 8), 7);
}

// Part numbers and totals are 16-bit fields, so 65535 is the largest total that can be written. An
// MTU of 11 leaves one data byte after the header, which makes the byte count equal the part
// count.
TEST(FragmentSplit, RefusesMoreThan65535Parts) {
    EXPECT_FALSE(SplitIntoFragments(Packet(65536, 1), 2, 0, 11).has_value()); // one data byte a part
    EXPECT_EQ(SplitIntoFragments(Packet(65535, 1), 2, 0, 11).value().size(), 65535u);
}

TEST(FragmentAssembly, RebuildsInAnyOrder) {
    // At 1422 data bytes a piece these sizes give 1, 3 and 738 pieces, so the first case completes
    // on its very first Add.
    for (const std::size_t size : {499u, 3000u, 1024u * 1024u}) {
        SCOPED_TRACE(size);
        const Packet message = Pattern(size);
        auto pieces = SplitIntoFragments(message, 0, 77, 1432).value();
        // Seeding with the size makes the shuffle the same on each run, so a failure can be
        // repeated.
        std::shuffle(pieces.begin(), pieces.end(), std::mt19937(static_cast<std::uint32_t>(size)));
        FragmentAssembler assembler;
        Packet rebuilt;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto outcome = assembler.Add(pieces[i], SteadyTime{}, rebuilt).outcome;
            ASSERT_EQ(outcome, i + 1 == pieces.size() ? Outcome::Complete : Outcome::Incomplete);
        }
        // The rebuilt packet starts with a plain four-byte channel header: the fragment bit is
        // gone from byte 0 (0x81 becomes 0x01) and the channel is carried over.
        ASSERT_EQ(rebuilt.size(), 4 + size);
        EXPECT_EQ(rebuilt[0], 0x01);
        EXPECT_EQ(rebuilt[3], 0);
        EXPECT_TRUE(std::equal(message.begin(), message.end(), rebuilt.begin() + 4));
        EXPECT_EQ(assembler.InProgress(), 0u);
        EXPECT_EQ(assembler.BytesHeld(), 0u);
    }
}

TEST(FragmentAssembly, RefusesMalformedParts) {
    struct Case {
        std::string name;
        std::vector<Packet> before; // accepted first
        Packet bad;
    };
    // The first three are wrong by themselves; the rest contradict a piece already held. Parts
    // before the last must share one size and the last may not exceed it, which has to hold
    // whichever arrives first: a held last part of 10 bytes rules out a first part of 9.
    const std::vector<Case> cases{
        {"part at total", {}, Fragment(1, 3, 3, 10)},
        {"total zero", {}, Fragment(1, 0, 0, 10)},
        {"no data", {}, Fragment(1, 0, 3, 0)},
        {"same part twice", {Fragment(1, 0, 3, 10)}, Fragment(1, 0, 3, 10)},
        {"other total for the id", {Fragment(1, 0, 3, 10)}, Fragment(1, 1, 4, 10)},
        {"other channel for the id", {Fragment(1, 0, 3, 10)}, Fragment(1, 1, 3, 10, 0)},
        {"uneven middle part", {Fragment(1, 0, 3, 10)}, Fragment(1, 1, 3, 9)},
        {"last part bigger", {Fragment(1, 0, 3, 10)}, Fragment(1, 2, 3, 11)},
        {"middle smaller than last", {Fragment(1, 2, 3, 10)}, Fragment(1, 0, 3, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FragmentAssembler assembler;
        Packet message;
        for (const Packet& good : c.before)
            ASSERT_EQ(assembler.Add(good, SteadyTime{}, message).outcome, Outcome::Incomplete);
        EXPECT_EQ(assembler.Add(c.bad, SteadyTime{}, message).outcome, Outcome::Malformed);
    }
}

// Feeds the pieces; the outcome of each.
std::vector<Outcome> AddAll(FragmentAssembler& assembler, const std::vector<Packet>& pieces, Packet& message,
                            SteadyTime now = {}) {
    // Goes on after a refusal, since callers also check what happens to the pieces that follow
    // one.
    std::vector<Outcome> outcomes;
    for (const Packet& piece : pieces)
        outcomes.push_back(assembler.Add(piece, now, message).outcome);
    return outcomes;
}

// Lies between the 3000-byte message that must fit and the messages of about 100000 bytes that
// must not.
constexpr std::size_t Budget = 64 * 1024;

TEST(FragmentAssembly, AMessageTooBigAloneIsRefusedAtItsFirstPieceAndTheNextOnesStillArrive) {
    FragmentAssembler assembler(FragmentLimits{16, Budget, 10s});
    Packet message;
    const auto oversized = SplitIntoFragments(Pattern(100000), 2, 1, 508).value(); // 201 pieces of 498
    const auto fits = SplitIntoFragments(Pattern(3000), 2, 2, 508).value();
    // Each round reuses id 1, which works because the final piece of the round before removed the
    // refused record. A record left behind would turn the next first piece into Discarded instead
    // of Refused.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const auto first = assembler.Add(oversized[0], SteadyTime{}, message);
        EXPECT_EQ(first.outcome, Outcome::Refused);
        // The first piece shows the size of all but the last part, and the last holds at least one
        // byte, so 99601 is a lower bound. The real message has 100000.
        EXPECT_EQ(first.leastBytes, 200u * 498u + 1u);
        EXPECT_EQ(assembler.BytesHeld(), 0u) << "nothing of it is held";
        const std::vector<Packet> rest(oversized.begin() + 1, oversized.end());
        for (const Outcome outcome : AddAll(assembler, rest, message))
            ASSERT_EQ(outcome, Outcome::Discarded);
        EXPECT_EQ(assembler.InProgress(), 0u) << "its last piece ends the record";
    }
    const auto outcomes = AddAll(assembler, fits, message);
    EXPECT_EQ(outcomes.back(), Outcome::Complete);
    EXPECT_EQ(message.size(), 4u + 3000u);
}

TEST(FragmentAssembly, ALastPieceFirstIsKeptUntilAnotherShowsTheMessageTooBig) {
    FragmentAssembler assembler(FragmentLimits{16, Budget, 10s});
    Packet message;
    auto pieces = SplitIntoFragments(Pattern(200 * 498 + 10), 0, 5, 508).value();
    ASSERT_EQ(pieces.size(), 201u);
    EXPECT_EQ(assembler.Add(pieces.back(), SteadyTime{}, message).outcome, Outcome::Incomplete)
        << "201 pieces of 10 bytes would fit";
    const auto shown = assembler.Add(pieces[0], SteadyTime{}, message);
    EXPECT_EQ(shown.outcome, Outcome::Refused);
    // With the last piece already seen, the figure is exact: 99600 + 10 = 99610.
    EXPECT_EQ(shown.leastBytes, 200u * 498u + 10u);
    EXPECT_EQ(assembler.BytesHeld(), 0u);
    // Leaves out the first and last pieces, which were already added.
    const std::vector<Packet> rest(pieces.begin() + 1, pieces.end() - 1);
    for (const Outcome outcome : AddAll(assembler, rest, message))
        ASSERT_EQ(outcome, Outcome::Discarded);
    EXPECT_EQ(assembler.InProgress(), 0u);
}

TEST(FragmentAssembly, NoRoomBesideTheMessagesInProgressIsOverLimit) {
    // Each message fits alone; the third does not fit beside the first two.
    FragmentAssembler byBytes(FragmentLimits{16, 10000, 10s});
    Packet message;
    EXPECT_EQ(byBytes.Add(Fragment(1, 0, 2, 4000), SteadyTime{}, message).outcome, Outcome::Incomplete);
    EXPECT_EQ(byBytes.Add(Fragment(2, 0, 2, 4000), SteadyTime{}, message).outcome, Outcome::Incomplete);
    // A third 4000 bytes beside the 8000 already held would pass 10000. The whole message is at
    // most 8000 bytes, so it is turned away for lack of room now and not as too big in itself.
    EXPECT_EQ(byBytes.Add(Fragment(3, 0, 2, 4000), SteadyTime{}, message).outcome, Outcome::OverLimit);
    EXPECT_LE(byBytes.BytesHeld(), 10000u);

    // A megabyte of budget keeps the byte limit out of play, so the fifth message meets the cap of
    // four.
    FragmentAssembler byCount(FragmentLimits{4, 1 << 20, 10s});
    for (std::uint16_t id = 0; id < 4; ++id) {
        ASSERT_EQ(byCount.Add(Fragment(id, 0, 2, 100), SteadyTime{}, message).outcome, Outcome::Incomplete);
    }
    EXPECT_EQ(byCount.Add(Fragment(4, 0, 2, 100), SteadyTime{}, message).outcome, Outcome::OverLimit);
}

TEST(FragmentAssembly, CraftedTotalsAreRefusedWithoutHoldingTheirSlotTables) {
    FragmentAssembler assembler(FragmentLimits{128, 4 * 1024 * 1024, 10s});
    Packet message;
    for (std::uint16_t id = 0; id < 100; ++id) {
        // The data alone would need at least 65534 x 64 + 1 = 4194177 bytes, just under the
        // 4194304 allowed. The refusal therefore depends on the budget also counting the cost of
        // tracking 65535 parts.
        ASSERT_EQ(assembler.Add(Fragment(id, 0, 65535, 64), SteadyTime{}, message).outcome, Outcome::Refused);
    }
    EXPECT_EQ(assembler.BytesHeld(), 0u);
    EXPECT_EQ(assembler.InProgress(), 100u) << "each refused message keeps a record, counted against the cap";
}

TEST(FragmentAssembly, ExpiresWithoutProgress) {
    FragmentAssembler assembler(FragmentLimits{128, Budget, 10s});
    Packet message;
    const SteadyTime start{};
    ASSERT_EQ(assembler.Add(Fragment(1, 0, 3, 10), start, message).outcome, Outcome::Incomplete);
    ASSERT_EQ(assembler.Add(Fragment(2, 0, 3, 10), start + 6s, message).outcome, Outcome::Incomplete);
    // At least 9998 x 10 + 1 = 99981 bytes, over the budget, so this leaves a record without data.
    ASSERT_EQ(assembler.Add(Fragment(3, 0, 9999, 10), start + 6s, message).outcome, Outcome::Refused);
    EXPECT_EQ(assembler.Expire(start + 9s), 0u);
    // Message 1 is exactly ten seconds old, which is enough to expire. Message 2 and the refused
    // record date from second 6 and stay until second 16.
    EXPECT_EQ(assembler.Expire(start + 10s), 1u);
    EXPECT_EQ(assembler.InProgress(), 2u);
    EXPECT_EQ(assembler.Expire(start + 16s), 1u) << "a refused record goes without being counted";
    EXPECT_EQ(assembler.InProgress(), 0u);
    EXPECT_EQ(assembler.BytesHeld(), 0u);
}

} // namespace
} // namespace rudptest
