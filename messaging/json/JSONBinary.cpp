/*
 * Holds a byte array with a checked window over it; the constructor delegates to SetBytes, so both
 * ways in apply the same bounds test.
 */
#include "messaging/json/JSONBinary.hpp"

#include "messaging/json/JSONData.hpp"

#include <stdexcept>

namespace Kestrum {

JSONBinary::JSONBinary(std::vector<std::uint8_t> data, int start, int length) {
    SetBytes(std::move(data), start, length);
}

void JSONBinary::SetBytes(std::vector<std::uint8_t> data, int start, int length) {
    const auto size = static_cast<long long>(data.size());
    if (length == -1) {
        length = static_cast<int>(size - start);
    }
    // Runs before any member changes, so a throw leaves the old slice in place. With 10 bytes,
    // start 4 and length 7 fail because 7 > 6.
    if (start < 0 || length < 0 || start > size || length > size - start) {
        throw std::out_of_range("JSONBinary: slice outside the array");
    }
    data_ = std::move(data);
    start_ = start;
    length_ = length;
}

std::vector<NodeRef> JSONBinary::Childs() const {
    std::vector<NodeRef> bytes;
    bytes.reserve(data_.size());
    for (std::uint8_t b : data_) {
        bytes.emplace_back(b);
    }
    return bytes;
}

} // namespace Kestrum
