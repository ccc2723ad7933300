/*
 * Builds test input by drawing from the caller's generator, which is passed by reference through
 * each helper, so the sequence of draws decides the result and one draw more or less shifts
 * everything made after it. RandomTree recurses through objects and arrays until it ends in
 * RandomScalar, while RandomBytes appends chunks of the wanted shape and then cuts the vector to
 * size.
 */
#include "RandomTrees.hpp"

#include "messaging/json/JSONBinary.hpp"

#include <array>
#include <string>
#include <string_view>

namespace Kestrum::testing {
namespace {

// Gives 0 to below - 1, both included. below must be at least 1, since the distribution needs its
// lower bound not to exceed its upper one.
int Pick(std::mt19937& random, int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

std::string RandomText(std::mt19937& random) {
    static constexpr std::array<std::string_view, 8> Pieces = {"cá", "mập", "x", "Rồng", " ", "\"q\"", "ngọc", "\\"};
    std::string text = "k"; // a leading letter keeps the text a String when it is typed again
    const int pieces = Pick(random, 6);
    for (int i = 0; i < pieces; ++i) {
        text += Pieces[static_cast<std::size_t>(Pick(random, static_cast<int>(Pieces.size())))];
    }
    if (Pick(random, 50) == 0) {
        text += std::string(130, 'z'); // a two-byte length prefix
    }
    return text;
}

template <class T>
T RandomOf(std::mt19937& random) {
    // Floating types need their own branch because numeric_limits<T>::min() is their smallest
    // positive normal value, not their lowest.
    if constexpr (std::is_floating_point_v<T>) {
        return std::uniform_real_distribution<T>(-1e6, 1e6)(random);
    } else {
        // Drawn as int64_t because the standard distribution does not accept 8-bit types. The
        // bounds of T fit in int64_t for the types used here, uint32_t included, so the cast back
        // loses nothing.
        return static_cast<T>(std::uniform_int_distribution<std::int64_t>(std::numeric_limits<T>::min(),
                                                                          std::numeric_limits<T>::max())(random));
    }
}

NodeRef RandomScalar(std::mt19937& random) {
    // Twelve of the 14 outcomes have a case of their own; 12 and 13 both fall to the default, so
    // text comes up twice as often as any other kind.
    switch (Pick(random, 14)) {
    case 0:
        return NodeRef(Pick(random, 2) == 1);
    case 1:
        return NodeRef(static_cast<std::uint8_t>(Pick(random, 256)));
    case 2:
        return NodeRef(RandomOf<std::int8_t>(random));
    case 3:
        return NodeRef(RandomOf<std::int16_t>(random));
    case 4:
        return NodeRef(RandomOf<std::uint16_t>(random));
    case 5:
        return NodeRef(RandomOf<std::int32_t>(random));
    case 6:
        return NodeRef(RandomOf<std::uint32_t>(random));
    case 7:
        return NodeRef(RandomOf<std::int64_t>(random));
    case 8:
        return NodeRef(RandomOf<float>(random));
    case 9:
        return NodeRef(RandomOf<double>(random));
    case 10:
        return NodeRef(JSONData::NullValue());
    case 11: {
        // Usually 0 to 8 bytes, so empty binaries occur too; one in 20 has 300, more than a single
        // byte can count.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Pick(random, 20) == 0 ? 300 : Pick(random, 9)));
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(Pick(random, 256));
        }
        return NodeRef(JSONBinary::Make(std::move(bytes)));
    }
    default:
        return NodeRef(RandomText(random));
    }
}

} // namespace

NodeRef RandomTree(std::mt19937& random, int maxDepth) {
    const int choice = Pick(random, 10);
    // Choices 0 and 1 make an object, 2 and 3 an array, the rest a scalar. The depth test is what
    // ends the recursion: a maxDepth of 0 or less yields a scalar.
    if (maxDepth <= 0 || choice >= 4) {
        return RandomScalar(random);
    }
    // A big container has 256 to 275 entries and takes only scalars, so its size is not multiplied
    // by further levels below it.
    const bool big = Pick(random, 25) == 0;
    const int count = big ? 256 + Pick(random, 20) : Pick(random, 6);
    if (choice < 2) {
        auto object = JSONObject::Make();
        for (int i = 0; i < count; ++i) {
            // No piece of RandomText holds a digit, so the digits at the end of the key are
            // exactly i and no two keys of one object are equal.
            object->Add(RandomText(random) + std::to_string(i),
                        big ? RandomScalar(random) : RandomTree(random, maxDepth - 1));
        }
        return object;
    }
    auto array = JSONArray::Make();
    for (int i = 0; i < count; ++i) {
        array->Add(big ? RandomScalar(random) : RandomTree(random, maxDepth - 1));
    }
    return array;
}

std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t size, ByteShape shape) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        switch (shape) {
        case ByteShape::Noise:
            bytes.push_back(static_cast<std::uint8_t>(Pick(random, 256)));
            break;
        case ByteShape::Runs:
            bytes.insert(bytes.end(), static_cast<std::size_t>(1 + Pick(random, 300)),
                         static_cast<std::uint8_t>(Pick(random, 3)));
            break;
        case ByteShape::Repeats:
            // The first nine bytes are letters, which gives the copies something to start from;
            // after that about two steps in three copy.
            if (bytes.size() > 8 && Pick(random, 3) != 0) {
                // A copy of earlier bytes, from close by or up to 100 KiB back.
                const std::size_t back =
                    1 + static_cast<std::size_t>(Pick(random, 2) == 0 ? Pick(random, 70) : Pick(random, 100000)) %
                            bytes.size();
                const std::size_t length = 3 + static_cast<std::size_t>(Pick(random, Pick(random, 4) == 0 ? 300 : 20));
                // back is 1 plus a remainder below the current size, so from lies inside the data.
                // With 10 bytes and a draw of 23, back is 4 and from is 6.
                const std::size_t from = bytes.size() - back;
                // The length may exceed back, and the copy then reads bytes it has just appended:
                // back 1 and length 5 after an 'a' add five more. Indexing also stays valid when
                // push_back reallocates.
                for (std::size_t i = 0; i < length; ++i) {
                    bytes.push_back(bytes[from + i]);
                }
            } else {
                bytes.push_back(static_cast<std::uint8_t>('a' + Pick(random, 26)));
            }
            break;
        }
    }
    // A run or a copy can overshoot the wanted size, so the surplus is cut here.
    bytes.resize(size);
    return bytes;
}

} // namespace Kestrum::testing
