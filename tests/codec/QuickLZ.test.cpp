// QuickLZ blocks: the published byte format, short blocks, round trips through both decoder
// levels, and blocks that lie.
#include "messaging/codec/QuickLZ.hpp"

#include "Level3TestEncoder.hpp"
#include "RandomTrees.hpp"
#include "TestBytes.hpp"
#include "messaging/codec/CodecErrors.hpp"
#include "messaging/codec/QuickLZFormat.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace Kestrum {
namespace {

using testing::Bytes;
using testing::ByteShape;
using testing::Hex;

std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> input) {
    std::vector<std::uint8_t> block(input.size() + QuickLZ::CompressRoom);
    block.resize(QuickLZ::compress(input, block));
    return block;
}

std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> block, std::size_t room = 1 << 20) {
    std::vector<std::uint8_t> output(room);
    output.resize(QuickLZ::decompress(block, output));
    return output;
}

std::string ErrorOf(std::span<const std::uint8_t> block) {
    try {
        (void)Decompress(block);
    } catch (const JSONError& e) {
        return e.what();
    }
    return "no failure";
}

TEST(QuickLZ, Level1BlockOfARunIsThePublishedFormat) {
    // 20 bytes 'a': four literals, a 12-byte match from the hash slot 0x777 (written as the
    // 2-byte item 7A 77), four literals of the tail. One control word with bit 4 set.
    const auto block = Compress(std::vector<std::uint8_t>(20, 'a'));
    EXPECT_EQ(block, Hex("47 17 00 00 00 14 00 00 00 10 00 00 80 61 61 61 61 7a 77 61 61 61 61"));
    EXPECT_EQ(QuickLZ::headerLen(block), 9U);
    EXPECT_EQ(QuickLZ::sizeCompressed(block), 23U);
    EXPECT_EQ(QuickLZ::sizeDecompressed(block), 20U);
    EXPECT_EQ(Decompress(block), std::vector<std::uint8_t>(20, 'a'));
}

TEST(QuickLZ, AShortInputIsPaddedToTheNineBytePayloadThePublishedDecoderNeeds) {
    // One literal after its control word is 5 payload bytes; four zeros make it 9. The block
    // size counts them, the decompressed size does not.
    const auto one = Compress(Bytes("A"));
    EXPECT_EQ(one, Hex("47 12 00 00 00 01 00 00 00 00 00 00 80 41 00 00 00 00"));
    EXPECT_EQ(Decompress(one), Bytes("A"));
    // The binary form of {}.
    const auto empty = Compress(Hex("02 00"));
    EXPECT_EQ(empty, Hex("47 12 00 00 00 02 00 00 00 00 00 00 80 02 00 00 00 00"));
    EXPECT_EQ(Decompress(empty), Hex("02 00"));
}

TEST(QuickLZ, EverySizeUpTo300RoundTripsWithAPayloadOfAtLeastNineBytes) {
    std::mt19937 random(300);
    for (const ByteShape shape : {ByteShape::Noise, ByteShape::Runs, ByteShape::Repeats}) {
        for (std::size_t size = 0; size <= 300; ++size) {
            SCOPED_TRACE(std::to_string(static_cast<int>(shape)) + " size " + std::to_string(size));
            const auto input = testing::RandomBytes(random, size, shape);
            const auto block = Compress(input);
            if (size == 0) {
                EXPECT_TRUE(block.empty());
                continue;
            }
            ASSERT_GE(block.size(), QuickLZ::DefaultHeaderLength + 9);
            EXPECT_EQ(QuickLZ::sizeCompressed(block), block.size());
            EXPECT_EQ(QuickLZ::sizeDecompressed(block), size);
            ASSERT_EQ(Decompress(block, size), input);
        }
    }
}

TEST(QuickLZ, PositionsRunningPast32BitsLeaveNoStaleEntry) {
    // Positions are numbered on across calls; when they would pass 32 bits the table starts
    // over, and nothing an earlier call entered may then read as this call's.
    std::mt19937 random(32);
    const auto input = testing::RandomBytes(random, 5000, ByteShape::Repeats);
    const auto expected = Compress(input);
    constexpr std::uint32_t Top = std::numeric_limits<std::uint32_t>::max();
    detail::CompressTables& tables = detail::ThreadCompressTables();
    tables.next = Top - 20000; // entries of this call lie near the top
    EXPECT_EQ(Compress(input), expected);
    tables.next = Top - 2000; // this call starts over from position 1
    EXPECT_EQ(Compress(input), expected);
    EXPECT_EQ(Compress(input), expected);
}

TEST(QuickLZ, IncompressibleInputIsStoredAfterTheHeader) {
    std::mt19937 random(46);
    const auto noise = testing::RandomBytes(random, 5000, ByteShape::Noise);
    const auto block = Compress(noise);
    ASSERT_EQ(block.size(), noise.size() + 9);
    EXPECT_EQ(block[0], 0x46);
    EXPECT_EQ(QuickLZ::sizeCompressed(block), noise.size() + 9);
    EXPECT_EQ(QuickLZ::sizeDecompressed(block), noise.size());
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 9, block.end()), noise);
    EXPECT_EQ(Decompress(block), noise);
}

TEST(QuickLZ, EmptyInputGivesAnEmptyBlock) {
    std::vector<std::uint8_t> out(QuickLZ::CompressRoom);
    EXPECT_EQ(QuickLZ::compress({}, out), 0U);
}

TEST(QuickLZ, ShortHeaderBlocksDecode) {
    // "hello" as a 3-byte-header level-1 block: all literals, one control word.
    EXPECT_EQ(Decompress(Hex("45 0c 05 00 00 00 80 68 65 6c 6c 6f")), Bytes("hello"));
    // A stored block with the short header.
    EXPECT_EQ(Decompress(Hex("44 06 03 61 62 63")), Bytes("abc"));
    // Compressed blocks of both levels, re-headed.
    const auto text = Bytes("abcabcabcabcabcabcabcabc-abcabcabcabc!");
    EXPECT_EQ(Decompress(testing::WithShortHeader(Compress(text))), text);
    const auto level3 = testing::EncodeLevel3(text, true);
    EXPECT_EQ(level3.bytes[0], 0x4D);
    EXPECT_EQ(Decompress(level3.bytes), text);
}

TEST(QuickLZ, RandomBytesRoundTripThroughBothLevels) {
    std::mt19937 random(1);
    std::array<int, 5> formsUsed{};
    for (const ByteShape shape : {ByteShape::Noise, ByteShape::Runs, ByteShape::Repeats}) {
        for (int i = 0; i < 120; ++i) {
            const std::size_t size = i < 40 ? static_cast<std::size_t>(i + 1) : random() % (i < 110 ? 3000 : 200000);
            SCOPED_TRACE(std::to_string(static_cast<int>(shape)) + " size " + std::to_string(size));
            const auto input = testing::RandomBytes(random, size, shape);
            const auto level1 = Compress(input);
            ASSERT_LE(level1.size(), input.size() + QuickLZ::CompressRoom);
            EXPECT_EQ(Decompress(level1, size), input);
            const auto level3 = testing::EncodeLevel3(input);
            EXPECT_EQ(Decompress(level3.bytes, size), input);
            for (std::size_t f = 0; f < formsUsed.size(); ++f) {
                formsUsed[f] += level3.formsUsed[f];
            }
        }
    }
    for (std::size_t f = 0; f < formsUsed.size(); ++f) {
        EXPECT_GT(formsUsed[f], 0) << "level-3 item form " << f << " never decoded";
    }
}

TEST(QuickLZ, RepeatedCallsOnOneThreadGiveTheSameBlock) {
    // The per-thread tables must read as cleared: stale positions of an earlier call would
    // change the output, and the server's decoder would then copy wrong bytes.
    std::mt19937 random(7);
    const auto first = testing::RandomBytes(random, 4000, ByteShape::Repeats);
    const auto other = testing::RandomBytes(random, 4000, ByteShape::Repeats);
    const auto block = Compress(first);
    (void)Compress(other);
    EXPECT_EQ(Compress(first), block);
    EXPECT_EQ(Decompress(block), first);
}

TEST(QuickLZ, HeaderChecks) {
    const auto block = Compress(Bytes("some text some text some text"));
    // Output too small for the decompressed size.
    try {
        std::vector<std::uint8_t> small(10);
        (void)QuickLZ::decompress(block, small);
        ADD_FAILURE() << "no failure";
    } catch (const QuickLZError& e) {
        EXPECT_STREQ(e.what(), "Output is not big enough to decompress: 29");
    }
    // Output too small for the compressor's margin.
    try {
        std::vector<std::uint8_t> out(100 + QuickLZ::CompressRoom - 1);
        (void)QuickLZ::compress(std::vector<std::uint8_t>(100), out);
        ADD_FAILURE() << "no failure";
    } catch (const QuickLZError& e) {
        EXPECT_STREQ(e.what(), "Output is not big enough to compress: 500");
    }
    // Levels other than 1 and 3.
    for (const int flags : {0x4B, 0x43, 0x4A}) { // level 2, level 0, level 2 stored
        SCOPED_TRACE(flags);
        auto other = block;
        other[0] = static_cast<std::uint8_t>(flags);
        EXPECT_EQ(ErrorOf(other).rfind("Only QuickLZ levels 1 and 3 are supported", 0), 0U) << ErrorOf(other);
    }
}

TEST(QuickLZ, BlocksThatLieFailCleanly) {
    const auto text = Bytes("abcabcabcabcabcabcabcabcabcabcabcabcxyzxyzxyzxyz0123456789");
    const auto good = Compress(text);
    ASSERT_EQ(good[0], 0x47);
    const std::string end = "Unable to read beyond the end of the stream.";
    const std::string corrupt = "Corrupt QuickLZ block: a match points outside the data";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> block;
        std::string error;
    };
    auto with = [&](std::size_t at, std::uint8_t value) {
        auto changed = good;
        changed[at] = value;
        return changed;
    };
    auto truncated = [&](std::size_t size) {
        return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    };
    const Case cases[] = {
        {"empty", {}, end},
        {"one byte", Hex("47"), end},
        {"short header cut", Hex("45 0c"), end},
        {"header only", truncated(9), end},
        {"cut in the payload", truncated(good.size() - 3), end},
        {"block size beyond the bytes", with(1, static_cast<std::uint8_t>(good.size() + 1)), end},
        {"block size below the header", with(1, 4), end},
        {"stored, payload short", Hex("46 0e 00 00 00 05 00 00 00 61 62"), end},
        {"decompressed size larger than the payload", with(5, 200), end},
        {"level-3 match before the start",
         Hex("4f 19 00 00 00 0c 00 00 00 01 00 00 80 fc 61 61 61 61 61 61 61 61 61 61 61"), corrupt},
        {"level-3 offset below 3",
         Hex("4f 21 00 00 00 14 00 00 00 08 00 00 80 61 62 63 08 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61"),
         corrupt},
        {"level-1 slot never set", Hex("47 19 00 00 00 0c 00 00 00 01 00 00 80 7a 77 61 61 61 61 61 61 61 61 61 61"),
         corrupt},
        {"match into the literal tail",
         Hex("47 23 00 00 00 14 00 00 00 08 00 00 80 61 61 61 7f 77 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 "
             "61"),
         corrupt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.block), c.error);
    }
    // Bytes after the block are not part of it.
    auto trailing = good;
    trailing.insert(trailing.end(), {1, 2, 3});
    EXPECT_EQ(Decompress(trailing), text);
}

TEST(QuickLZ, ThreadsCompressAndDecompressSideBySide) {
    auto work = [](unsigned seed, bool& ok) {
        std::mt19937 random(seed);
        ok = true;
        for (int i = 0; i < 200; ++i) {
            const auto input = testing::RandomBytes(random, 1 + random() % 5000, ByteShape::Repeats);
            ok = ok && Decompress(Compress(input), input.size()) == input;
        }
    };
    bool okA = false;
    bool okB = false;
    std::thread a(work, 11U, std::ref(okA));
    std::thread b(work, 12U, std::ref(okB));
    a.join();
    b.join();
    EXPECT_TRUE(okA);
    EXPECT_TRUE(okB);
}

} // namespace
} // namespace Kestrum
