#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrum {

// One scalar. Its kind is fixed when it is made: from a typed value by the narrowing table
// (an int of 0..65535 is a UShortValue, a long of 0..4294967295 a UIntValue, ...), from text
// by guessing from the content. The kind decides the tag the binary writer puts on the wire.
class JSONData final : public JSONNode {
public:
    // The process-wide JSON null; storing any null-like node stores this one instead.
    [[nodiscard]] static const std::shared_ptr<JSONData>& NullValue();
    // What a container stores for a node: the shared null in place of anything null-like.
    [[nodiscard]] static NodeRef Stored(NodeRef node);

    // Narrowing constructors, one per width.
    explicit JSONData(bool value);
    explicit JSONData(std::uint8_t value);
    explicit JSONData(std::int8_t value);
    explicit JSONData(std::int16_t value);
    explicit JSONData(std::uint16_t value);
    explicit JSONData(std::int32_t value);
    explicit JSONData(std::uint32_t value);
    explicit JSONData(std::int64_t value);
    explicit JSONData(float value);
    explicit JSONData(double value);
    template <class T>
    requires(std::is_arithmetic_v<T> && !JSONPlainNumber<T>) explicit JSONData(T) = delete;
    // Kind guessed from the text, which is kept as the node's text.
    explicit JSONData(std::string_view text);
    template <class T>
    [[nodiscard]] static std::shared_ptr<JSONData> Make(T value) {
        return std::make_shared<JSONData>(value);
    }

    // Retype an existing scalar: typed values narrow, texts are guessed.
    void SetValue(bool value);
    void SetValue(std::uint8_t value);
    void SetValue(std::int8_t value);
    void SetValue(std::int16_t value);
    void SetValue(std::uint16_t value);
    void SetValue(std::int32_t value);
    void SetValue(std::uint32_t value);
    void SetValue(std::int64_t value);
    void SetValue(float value);
    void SetValue(double value);
    void SetValue(std::string_view text);
    template <class T>
    requires(std::is_arithmetic_v<T> && !JSONPlainNumber<T>) void SetValue(T) = delete;

    [[nodiscard]] JSONBinaryTag JsonDataType() const { return kind_; }
    [[nodiscard]] bool IsInteger() const { return IsIntegerTag(kind_); }
    [[nodiscard]] bool IsFloat() const { return IsFloatTag(kind_); }
    [[nodiscard]] bool IsNull() const { return kind_ == JSONBinaryTag::NullValue; }

    // The stored value in its own width; only meaningful for the matching kinds.
    [[nodiscard]] bool BoolData() const { return boolean_; }
    [[nodiscard]] std::int64_t IntegerData() const { return integer_; }
    [[nodiscard]] float FloatData() const { return single_; }
    [[nodiscard]] double DoubleData() const { return real_; }

    [[nodiscard]] NodeKind Kind() const override { return NodeKind::Data; }
    [[nodiscard]] JSONBinaryTag GetJsonType() const override { return kind_; }

    [[nodiscard]] std::string Value() const override;
    void SetValueText(std::string text) override;

    std::uint8_t AsByte() override;
    std::int8_t AsSByte() override;
    std::int16_t AsShort() override;
    std::uint16_t AsUShort() override;
    std::int32_t AsInt() override;
    std::uint32_t AsUInt() override;
    std::int64_t AsLong() override;
    float AsFloat() override;
    double AsDouble() override;
    bool AsBool() override;

    void SetAsByte(std::uint8_t value) override;
    void SetAsSByte(std::int8_t value) override;
    void SetAsShort(std::int16_t value) override;
    void SetAsUShort(std::uint16_t value) override;
    void SetAsInt(std::int32_t value) override;
    void SetAsUInt(std::uint32_t value) override;
    void SetAsLong(std::int64_t value) override;
    void SetAsFloat(float value) override;
    void SetAsDouble(double value) override;
    void SetAsBool(bool value) override;

    [[nodiscard]] bool Equals(const NodeRef& other) const override;
    [[nodiscard]] bool EqualsPlain(const JSONPlainValue& value) const;

private:
    struct NullTag {};
    explicit JSONData(NullTag);

    void StoreInteger(JSONBinaryTag kind, std::int64_t value);
    void StoreTyped(JSONBinaryTag kind, std::int64_t value);
    void CheckNotNull() const;
    template <class T>
    T ReadInteger(JSONBinaryTag requested);
    template <class T>
    T ReadReal(JSONBinaryTag requested);

    JSONBinaryTag kind_ = JSONBinaryTag::NullValue;
    bool boolean_ = false;
    std::int64_t integer_ = 0;
    float single_ = 0;
    double real_ = 0;
    // The node's text: the data of a String, the text a guessed node was made from, or the
    // cached formatting of a number (empty until first asked).
    mutable std::string value_;
};

} // namespace Kestrum
