// Hostile frames: valid frames and binary forms mutated in a fixed, seeded way. Every
// decode must either give a tree or fail with a JSONError, and leave the pool as it was;
// the sanitizers catch any read outside the bytes.
#include "messaging/codec/JSONCodec.hpp"

#include "RandomTrees.hpp"
#include "TestBytes.hpp"
#include "messaging/codec/BufferPool.hpp"
#include "messaging/codec/QuickLZ.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <gtest/gtest.h>

namespace Kestrum {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::size_t Below(std::mt19937& random, std::size_t bound) { return bound == 0 ? 0 : random() % bound; }

// One of the changes a damaged or forged frame shows: a flipped bit, a replaced byte, a
// cut, a repeated stretch, inserted noise, or a size field overwritten.
Bytes Mutate(std::mt19937& random, Bytes bytes) {
    const std::size_t at = Below(random, bytes.size());
    switch (random() % 6) {
    case 0:
        if (!bytes.empty()) bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (1U << (random() % 8)));
        break;
    case 1:
        if (!bytes.empty()) bytes[at] = static_cast<std::uint8_t>(random());
        break;
    case 2:
        bytes.resize(at);
        break;
    case 3: {
        const std::size_t length = Below(random, std::min<std::size_t>(64, bytes.size() - at));
        const Bytes stretch(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), stretch.begin(), stretch.end());
        break;
    }
    case 4:
        for (std::size_t n = 1 + Below(random, 8); n > 0; --n) {
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(Below(random, bytes.size() + 1)),
                         static_cast<std::uint8_t>(random()));
        }
        break;
    default:
        if (bytes.size() >= 9) {
            bytes[1 + 4 * (random() % 2) + random() % 4] = static_cast<std::uint8_t>(random());
        }
        break;
    }
    return bytes;
}

Bytes Frame(const Bytes& form) {
    Bytes block(form.size() + QuickLZ::CompressRoom);
    block.resize(QuickLZ::compress(form, block));
    return block;
}

// Decodes and reports whether it failed; anything thrown that is not a JSONError fails
// the test through gtest's uncaught-exception report. The pool must hold as many free
// buffers afterwards as before.
bool Fails(const Bytes& frame) {
    BufferPool& pool = BufferPool::Shared();
    (void)pool.Obtain(); // at least one buffer is free, so the decode makes none
    const std::size_t freeBefore = pool.FreeCount();
    bool failed = false;
    try {
        (void)JSON::LoadFromQuickLzBytes(frame);
    } catch (const JSONError&) {
        failed = true;
    }
    EXPECT_EQ(pool.FreeCount(), freeBefore);
    return failed;
}

TEST(Mutation, DamagedFramesFailCleanly) {
    std::mt19937 random(20240601);
    std::vector<Bytes> forms;
    for (int i = 0; i < 60; ++i) {
        forms.push_back(testing::Bytes(SaveToBuffer(*testing::RandomTree(random))->Content()));
    }

    int failures = 0;
    int decodes = 0;
    for (const Bytes& form : forms) {
        const Bytes frame = Frame(form);
        for (int m = 0; m < 80; ++m) {
            // Damage to the block exercises the QuickLZ decoder; damage to the binary form
            // inside a sound block reaches the node reader.
            Bytes damaged = Mutate(random, frame);
            Bytes damagedForm = Frame(Mutate(random, form));
            if (m % 4 == 0) {
                damaged = Mutate(random, damaged);
                damagedForm = Frame(Mutate(random, Mutate(random, form)));
            }
            failures += Fails(damaged) ? 1 : 0;
            failures += Fails(damagedForm) ? 1 : 0;
            decodes += 2;
        }
        // After all that, the sound frame still decodes to its tree.
        EXPECT_EQ(testing::Bytes(SaveToBuffer(*JSON::LoadFromQuickLzBytes(frame))->Content()),
                  testing::Bytes(SaveToBuffer(*JSON::LoadFromBytes(form))->Content()));
    }
    // The mutations must actually reach the failure paths, and not only them.
    EXPECT_GT(failures, decodes / 4);
    EXPECT_LT(failures, decodes);
}

TEST(Mutation, RandomBytesNeverCrashTheDecoders) {
    std::mt19937 random(99);
    for (int i = 0; i < 3000; ++i) {
        Bytes noise(Below(random, 200));
        for (auto& b : noise) {
            b = static_cast<std::uint8_t>(random());
        }
        if (noise.size() > 9 && i % 2 == 0) {
            noise[0] = static_cast<std::uint8_t>(0x45 | (random() % 4) << 2 | (random() % 2) << 1); // plausible flags
            noise[1] = static_cast<std::uint8_t>(noise.size());
            for (int k = 2; k < 5; ++k)
                noise[static_cast<std::size_t>(k)] = 0;
        }
        (void)Fails(noise);
        (void)JSON::LoadFromMsgPackBytes(noise); // never throws
    }
}

} // namespace
} // namespace Kestrum
