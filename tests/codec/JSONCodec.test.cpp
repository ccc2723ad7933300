// The entry points: frames as the transport sends and receives them, and the other forms.
#include "messaging/codec/JSONCodec.hpp"

#include "RandomTrees.hpp"
#include "TestBytes.hpp"
#include "messaging/codec/BufferPool.hpp"
#include "messaging/codec/CodecErrors.hpp"
#include "messaging/codec/QuickLZ.hpp"
#include "messaging/json/JSONBinary.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include <unistd.h>

namespace Kestrum {
namespace {

using testing::Bytes;
using testing::Hex;

NodeRef PingEnvelope() {
    auto envelope = JSONObject::Make();
    envelope->Add("data", JSONObject::Make());
    envelope->Add("route", "ping");
    envelope->Add("msgId", 1);
    return envelope;
}

// Only JSONError is caught; an exception of another type passes through to the calling test. When
// nothing is thrown the fixed text comes back, so a missing failure shows up as a string mismatch.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const JSONError& e) {
        return e.what();
    }
    return "no failure";
}

TEST(JSONCodec, PingEnvelopeFrameRoundTrips) {
    const BufferLease frame = SaveToQuickLzBuffer(*PingEnvelope());
    EXPECT_EQ(frame->Start(), 0U);
    const auto bytes = frame->Content();
    // ASSERT stops the test here on a short frame, because the size checks below rely on a
    // complete 9-byte header.
    ASSERT_GE(bytes.size(), 9U);
    EXPECT_EQ(QuickLZ::sizeCompressed(bytes), bytes.size());
    EXPECT_EQ(QuickLZ::sizeDecompressed(bytes), 30U);

    const NodeRef back = JSON::LoadFromQuickLzBytes(bytes);
    EXPECT_EQ(back.ToString(), R"({"data":{},"route":"ping","msgId":1})");
    // The text would read 1 for other integer kinds too, so the kind is checked on its own: the
    // small number comes back as a byte value.
    EXPECT_EQ(back["msgId"]->GetJsonType(), JSONBinaryTag::ByteValue);
    EXPECT_EQ(JSON::LoadFromQuickLzBuffer(*frame).ToString(), back.ToString());
}

TEST(JSONCodec, RandomTreesRoundTripThroughEveryForm) {
    std::mt19937 random(3);
    // The process id keeps parallel test runs from sharing files. The test creates neither this
    // folder nor sub, so SaveToFile has to make both on the first pass; later passes write over
    // the same file.
    const auto folder = std::filesystem::temp_directory_path() / ("codec-test-" + std::to_string(::getpid()));
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        const NodeRef tree = testing::RandomTree(random);
        const std::string text = tree.ToString();
        EXPECT_EQ(JSON::LoadFromQuickLzBuffer(*SaveToQuickLzBuffer(*tree)).ToString(), text);
        EXPECT_EQ(JSON::LoadFromBuffer(*SaveToBuffer(*tree)).ToString(), text);
        EXPECT_EQ(JSON::LoadFromBase64(SaveToBase64(*tree)).ToString(), text);
        const auto file = folder / "sub" / "tree.bin";
        SaveToFile(*tree, file);
        EXPECT_EQ(JSON::LoadFromFile(file).ToString(), text);
    }
    std::filesystem::remove_all(folder);
}

TEST(JSONCodec, Base64IsOfThePlainBinaryForm) {
    // CQU= is the two bytes 09 05, tag and value, with no QuickLZ header in front.
    EXPECT_EQ(SaveToBase64(*NodeRef(std::uint8_t{5})), "CQU=");
    EXPECT_EQ(JSON::LoadFromBase64(" CQ\nU= "), 5);
    EXPECT_EQ(ErrorOf([] { (void)JSON::LoadFromBase64("CQ*U"); }), "The input is not a valid Base-64 string");
    EXPECT_EQ(ErrorOf([] { (void)JSON::LoadFromFile("/nonexistent/tree.bin"); }),
              "Could not find file '/nonexistent/tree.bin'");
}

TEST(JSONCodec, FailuresLeaveThePoolAsItWas) {
    BufferPool& pool = BufferPool::Shared();
    const BufferLease good = SaveToQuickLzBuffer(*PingEnvelope());
    const std::vector<std::uint8_t> frame = Bytes(good->Content());
    (void)JSON::LoadFromQuickLzBytes(frame);
    // Counted after one encode and one decode, so the pool already has the buffer a decode needs.
    // From here on a call that returns what it takes leaves the count unchanged, and a lost buffer
    // lowers it.
    const std::size_t before = pool.FreeCount();

    auto truncated = frame;
    truncated.resize(frame.size() - 2);
    EXPECT_EQ(ErrorOf([&] { (void)JSON::LoadFromQuickLzBytes(truncated); }),
              "Unable to read beyond the end of the stream.");
    EXPECT_EQ(pool.FreeCount(), before);

    // A well-formed block around a binary form with an unknown tag.
    std::vector<std::uint8_t> block(QuickLZ::CompressRoom + 3);
    // compress gets room for its 3 input bytes plus CompressRoom and returns the size it wrote, to
    // which the block is then cut. 0x63 is the 99 in the message.
    block.resize(QuickLZ::compress(Hex("01 01 63"), block));
    EXPECT_EQ(ErrorOf([&] { (void)JSON::LoadFromQuickLzBytes(block); }), "Error deserializing JSON. Unknown tag: 99");
    EXPECT_EQ(pool.FreeCount(), before);

    // Too large to be a frame at all.
    const std::vector<std::uint8_t> huge(Buffer::BUFFER_SIZE + 1, 0x47);
    EXPECT_EQ(ErrorOf([&] { (void)JSON::LoadFromQuickLzBytes(huge); }),
              "Frame is larger than the 4 MiB buffer: 4194305");
    EXPECT_EQ(pool.FreeCount(), before);

    EXPECT_EQ(JSON::LoadFromQuickLzBytes(frame).ToString(), R"({"data":{},"route":"ping","msgId":1})");
    EXPECT_EQ(pool.FreeCount(), before);
}

TEST(JSONCodec, FramesAreLimitedTo4MiB) {
    BufferPool& pool = BufferPool::Shared();
    const auto sized = [](std::size_t formSize) {
        // A binary node whose form is exactly formSize bytes: tag, 4-byte length, bytes.
        return JSONBinary::Make(std::vector<std::uint8_t>(formSize - 5, 1));
    };
    (void)SaveToQuickLzBuffer(*PingEnvelope());
    const std::size_t before = pool.FreeCount();

    // Compression needs CompressRoom bytes beyond the form, so this is the largest form that fits.
    // One byte more needs BUFFER_SIZE + 1 in total, the number in the message. A form that is
    // itself over 4 MiB already fails while being written, before compression.
    const std::size_t fits = Buffer::BUFFER_SIZE - QuickLZ::CompressRoom;
    EXPECT_EQ(JSON::LoadFromQuickLzBuffer(*SaveToQuickLzBuffer(*sized(fits)))->Count(), static_cast<int>(fits - 5));
    EXPECT_EQ(ErrorOf([&] { (void)SaveToQuickLzBuffer(*sized(fits + 1)); }),
              "Output is not big enough to compress: " + std::to_string(Buffer::BUFFER_SIZE + 1));
    EXPECT_EQ(ErrorOf([&] { (void)SaveToQuickLzBuffer(*sized(Buffer::BUFFER_SIZE + 1)); }),
              "Memory stream is not expandable.");
    EXPECT_EQ(pool.FreeCount(), before);

    // A header that asks for more than 4 MiB of output.
    const auto bigHeader = Hex("47 0d 00 00 00 01 00 40 00 00 00 00 80");
    // Bytes 5 to 8, 01 00 40 00, are little-endian 0x00400001 = 4194305, one over the buffer. The
    // block length in bytes 1 to 4 is 13, which is true, so only the output size is refused.
    EXPECT_EQ(ErrorOf([&] { (void)JSON::LoadFromQuickLzBytes(bigHeader); }),
              "Output is not big enough to decompress: 4194305");
}

TEST(JSONCodec, MainThreadEncodesWhileReceiveThreadDecodes) {
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<std::string> texts;
    std::mt19937 random(9);
    for (int i = 0; i < 50; ++i) {
        const NodeRef tree = testing::RandomTree(random);
        frames.push_back(Bytes(SaveToQuickLzBuffer(*tree)->Content()));
        texts.push_back(tree.ToString());
    }
    bool decodedAll = true;
    // frames and texts are complete before the thread starts and only read afterwards, so they
    // need no lock. Each thread writes its own flag.
    std::thread receive([&] {
        for (int round = 0; round < 10; ++round) {
            for (std::size_t i = 0; i < frames.size(); ++i) {
                decodedAll = decodedAll && JSON::LoadFromQuickLzBytes(frames[i]).ToString() == texts[i];
            }
        }
    });
    bool encodedAll = true;
    for (int round = 0; round < 10; ++round) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const BufferLease frame = SaveToQuickLzBuffer(*JSON::LoadFromQuickLzBytes(frames[i]));
            encodedAll = encodedAll && JSON::LoadFromQuickLzBuffer(*frame).ToString() == texts[i];
        }
    }
    // join comes before decodedAll is read; without it the read would race with the thread's
    // writes.
    receive.join();
    EXPECT_TRUE(decodedAll);
    EXPECT_TRUE(encodedAll);
}

} // namespace
} // namespace Kestrum
