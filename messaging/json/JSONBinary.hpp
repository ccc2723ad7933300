#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <vector>

namespace Kestrum {

// A slice [Start, Start+Length) of a byte array.
class JSONBinary final : public JSONNode {
public:
    // A length of -1 takes the rest of the array from start; a slice outside the array
    // throws std::out_of_range.
    explicit JSONBinary(std::vector<std::uint8_t> data, int start = 0, int length = -1);
    [[nodiscard]] static std::shared_ptr<JSONBinary> Make(std::vector<std::uint8_t> data, int start = 0,
                                                          int length = -1) {
        return std::make_shared<JSONBinary>(std::move(data), start, length);
    }

    void SetBytes(std::vector<std::uint8_t> data, int start = 0, int length = -1);

    [[nodiscard]] const std::vector<std::uint8_t>& Data() const { return data_; }
    [[nodiscard]] int Start() const { return start_; }
    [[nodiscard]] int Length() const { return length_; }

    [[nodiscard]] NodeKind Kind() const override { return NodeKind::Binary; }
    [[nodiscard]] JSONBinaryTag GetJsonType() const override { return JSONBinaryTag::Binary; }
    [[nodiscard]] int Count() const override { return length_; }
    // One ByteValue per byte of the whole array, not just the slice.
    [[nodiscard]] std::vector<NodeRef> Childs() const override;
    NodeRef AsBinary() override { return Self(); }

private:
    std::vector<std::uint8_t> data_;
    int start_ = 0;
    int length_ = 0;
};

} // namespace Kestrum
