/*
 * Stores one scalar as a kind plus a field of matching width, and converts between kinds on
 * request. Typed values pass through narrowing helpers and text through a guessing chain, and both
 * end by setting the kind that later reads, comparisons and formatting switch on. The text member
 * doubles as data for strings and as a cache for numbers, so typed writes clear it. A successful
 * As read of a String changes the node's kind, which affects later comparisons and the reported
 * tag. One shared null node exists, and the text setters leave it untouched.
 */
#include "messaging/json/JSONData.hpp"

#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/NumberText.hpp"

#include <cmath>
#include <limits>

namespace Kestrum {
namespace {

using NumberText::ParseStatus;

// double to float without the undefined behaviour of an out-of-range conversion.
[[nodiscard]] float NarrowToFloat(double value) {
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // Saturates instead of throwing: 1e39 becomes infinity. Callers that must reject such a value
    // test the range themselves first, as ReadReal does for text.
    if (value > std::numeric_limits<float>::max()) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -std::numeric_limits<float>::max()) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// Nearest integer, halves to even; nullopt when it does not fit 64 bits (or is NaN).
[[nodiscard]] std::optional<std::int64_t> RoundToInt64(double value) {
    const double rounded = std::nearbyint(value);
    // The upper bound is strict because 2^63 is a valid double but one past the largest int64. NaN
    // fails both comparisons, so the negated test catches it too.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

// T must be a type whose limits both fit in int64; with uint64 the maximum would turn into -1 and
// the test would reject valid values.
template <class T>
[[nodiscard]] bool Fits(std::int64_t value) {
    return value >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
           value <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
}

// The first kind of the guessing order that holds an integer read from text.
[[nodiscard]] JSONBinaryTag GuessIntegerKind(std::int64_t value) {
    // The order matters, since the first fit wins and signed comes before unsigned at each width:
    // 100 gives SByteValue, 200 ByteValue, 40000 UShortValue, -200 ShortValue and 3000000000
    // UIntValue.
    if (Fits<std::int8_t>(value)) return JSONBinaryTag::SByteValue;
    if (Fits<std::uint8_t>(value)) return JSONBinaryTag::ByteValue;
    if (Fits<std::int16_t>(value)) return JSONBinaryTag::ShortValue;
    if (Fits<std::uint16_t>(value)) return JSONBinaryTag::UShortValue;
    if (Fits<std::int32_t>(value)) return JSONBinaryTag::IntValue;
    if (Fits<std::uint32_t>(value)) return JSONBinaryTag::UIntValue;
    return JSONBinaryTag::LongValue;
}

// The narrowing table for typed integer values.
[[nodiscard]] JSONBinaryTag NarrowShort(std::int64_t v) {
    // 100 becomes an SByteValue while 200 stays a ShortValue; unlike the guessing order, ByteValue
    // is not tried.
    return Fits<std::int8_t>(v) ? JSONBinaryTag::SByteValue : JSONBinaryTag::ShortValue;
}
[[nodiscard]] JSONBinaryTag NarrowUShort(std::int64_t v) {
    // Testing only the upper bound is enough because the caller passes a widened uint16, which
    // cannot be negative. The same holds for NarrowUInt.
    return v <= 255 ? JSONBinaryTag::ByteValue : JSONBinaryTag::UShortValue;
}
[[nodiscard]] JSONBinaryTag NarrowInt(std::int64_t v) {
    // Small ints are not narrowed further than 16 bits: 5 gives UShortValue, while -1 and 70000
    // both stay IntValue.
    return v >= 0 && v <= 65535 ? JSONBinaryTag::UShortValue : JSONBinaryTag::IntValue;
}
[[nodiscard]] JSONBinaryTag NarrowUInt(std::int64_t v) {
    return v <= 65535 ? JSONBinaryTag::UShortValue : JSONBinaryTag::UIntValue;
}
[[nodiscard]] JSONBinaryTag NarrowLong(std::int64_t v) {
    return v >= 0 && v <= 4294967295LL ? JSONBinaryTag::UIntValue : JSONBinaryTag::LongValue;
}

// A guessed number keeps a leading zero, a plus or a "-0" as text (007, 0.5, +3, -0.5).
[[nodiscard]] bool KeepsNumberAsText(std::string_view text) {
    return (text.starts_with('0') && text != "0") || text.starts_with('+') || text.starts_with("-0");
}

} // namespace

const std::shared_ptr<JSONData>& JSONData::NullValue() {
    // The tagged constructor is private, so make_shared cannot reach it and plain new is used. The
    // local static is built once, on first call, even with several threads.
    static const std::shared_ptr<JSONData> null(new JSONData(NullTag{}));
    return null;
}

NodeRef JSONData::Stored(NodeRef node) { return node.IsNullLike() ? NodeRef(NullValue()) : node; }

// Sets the text directly and leaves the kind at its default, NullValue. Going through SetValue
// with text would call NullValue() while that static is still being initialised.
JSONData::JSONData(NullTag) : value_(NullText) {}

JSONData::JSONData(bool value) { SetValue(value); }
JSONData::JSONData(std::uint8_t value) { SetValue(value); }
JSONData::JSONData(std::int8_t value) { SetValue(value); }
JSONData::JSONData(std::int16_t value) { SetValue(value); }
JSONData::JSONData(std::uint16_t value) { SetValue(value); }
JSONData::JSONData(std::int32_t value) { SetValue(value); }
JSONData::JSONData(std::uint32_t value) { SetValue(value); }
JSONData::JSONData(std::int64_t value) { SetValue(value); }
JSONData::JSONData(float value) { SetValue(value); }
JSONData::JSONData(double value) { SetValue(value); }
JSONData::JSONData(std::string_view text) { SetValue(text); }

// Clearing the text is what makes Value() format the new number; otherwise it would go on
// returning the old text.
void JSONData::StoreTyped(JSONBinaryTag kind, std::int64_t value) {
    kind_ = kind;
    integer_ = value;
    value_.clear();
}

void JSONData::SetValue(bool value) {
    kind_ = JSONBinaryTag::BoolValue;
    boolean_ = value;
    value_.clear();
}
// The two 8-bit overloads keep their own kind, while the wider integer overloads pass through the
// narrowing table, so an int64 of 5 is stored as UIntValue.
void JSONData::SetValue(std::uint8_t value) { StoreTyped(JSONBinaryTag::ByteValue, value); }
void JSONData::SetValue(std::int8_t value) { StoreTyped(JSONBinaryTag::SByteValue, value); }
void JSONData::SetValue(std::int16_t value) { StoreTyped(NarrowShort(value), value); }
void JSONData::SetValue(std::uint16_t value) { StoreTyped(NarrowUShort(value), value); }
void JSONData::SetValue(std::int32_t value) { StoreTyped(NarrowInt(value), value); }
void JSONData::SetValue(std::uint32_t value) { StoreTyped(NarrowUInt(value), value); }
void JSONData::SetValue(std::int64_t value) { StoreTyped(NarrowLong(value), value); }
void JSONData::SetValue(float value) {
    kind_ = JSONBinaryTag::FloatValue;
    single_ = value;
    value_.clear();
}
void JSONData::SetValue(double value) {
    kind_ = JSONBinaryTag::DoubleValue;
    real_ = value;
    value_.clear();
}

// Guesses the kind in a fixed order: empty, boolean, not a plain number, integer, then float or
// double. The text is stored first and kept in each case, so Value() returns exactly what was
// passed in.
void JSONData::SetValue(std::string_view text) {
    if (this == NullValue().get()) {
        return; // changing the shared null would change every null
    }
    value_.assign(text);
    if (text.empty()) {
        kind_ = JSONBinaryTag::String;
        return;
    }
    if (const auto boolean = NumberText::ParseBool(text)) {
        kind_ = JSONBinaryTag::BoolValue;
        boolean_ = *boolean;
        return;
    }
    const auto real = NumberText::ParseDouble(text);
    // Text that overflows a double also stays a String, as do "007" and "0.5", which parse but
    // carry a prefix that KeepsNumberAsText protects.
    if (real.status != ParseStatus::Ok || KeepsNumberAsText(text)) {
        kind_ = JSONBinaryTag::String;
        return;
    }
    // Anything that does not parse as a 64-bit integer falls through to the real kinds, including
    // whole numbers too large for int64.
    if (const auto integer = NumberText::ParseInt64(text); integer.status == ParseStatus::Ok) {
        kind_ = GuessIntegerKind(integer.value);
        integer_ = integer.value;
        return;
    }
    const float single = NarrowToFloat(real.value);
    // Only lengths are compared, not characters. "1.5" becomes a FloatValue if its float form also
    // formats to 3 characters; a text with more digits than the float form has becomes a
    // DoubleValue.
    if (NumberText::FormatFloat(single).size() == text.size()) {
        kind_ = JSONBinaryTag::FloatValue;
        single_ = single;
    } else {
        kind_ = JSONBinaryTag::DoubleValue;
        real_ = real.value;
    }
}

std::string JSONData::Value() const {
    // Empty text means "not formatted yet" for typed kinds, but is real data for a String. The
    // first call on a typed node writes the cache although the method is const, so concurrent
    // first reads of one node need a lock.
    if (!value_.empty() || kind_ == JSONBinaryTag::String) {
        return value_;
    }
    switch (kind_) {
    case JSONBinaryTag::NullValue:
        return std::string(NullText);
    case JSONBinaryTag::BoolValue:
        value_ = boolean_ ? TrueText : FalseText;
        break;
    case JSONBinaryTag::FloatValue:
        value_ = NumberText::FormatFloat(single_);
        break;
    case JSONBinaryTag::DoubleValue:
        value_ = NumberText::FormatDouble(real_);
        break;
    // Integer kinds share one 64-bit field, so a single conversion covers them all.
    default:
        value_ = std::to_string(integer_);
        break;
    }
    return value_;
}

// Stores text without guessing: "12" stays a String here, whereas SetValue would make it an
// SByteValue.
void JSONData::SetValueText(std::string text) {
    if (this == NullValue().get()) {
        return;
    }
    kind_ = JSONBinaryTag::String;
    value_ = std::move(text);
}

// Converts the stored value to T or throws. A String is parsed and the node is retyped to the
// requested kind; other kinds are converted without changing the node.
template <class T>
T JSONData::ReadInteger(JSONBinaryTag requested) {
    std::int64_t value = 0;
    switch (kind_) {
    case JSONBinaryTag::String: {
        const auto parsed = NumberText::ParseInt64(value_);
        if (parsed.status == ParseStatus::Format) {
            throw JSONFormatError();
        }
        // Both checks come before the node is touched, so reading "300" as a byte throws and
        // leaves it a String.
        if (parsed.status == ParseStatus::Overflow || !Fits<T>(parsed.value)) {
            throw JSONOverflowError();
        }
        // The node takes the read kind; its text stays as it was.
        kind_ = requested;
        integer_ = parsed.value;
        return static_cast<T>(parsed.value);
    }
    case JSONBinaryTag::NullValue:
        throw JSONFormatError();
    case JSONBinaryTag::BoolValue:
        return static_cast<T>(boolean_ ? 1 : 0);
    case JSONBinaryTag::FloatValue:
    case JSONBinaryTag::DoubleValue: {
        // Rounds rather than truncates: 2.5 reads as 2 and 3.5 as 4 under the default rounding
        // mode.
        const auto rounded = RoundToInt64(kind_ == JSONBinaryTag::FloatValue ? single_ : real_);
        if (!rounded) {
            throw JSONOverflowError();
        }
        value = *rounded;
        break;
    }
    default:
        value = integer_;
        break;
    }
    if (!Fits<T>(value)) {
        throw JSONOverflowError();
    }
    return static_cast<T>(value);
}

// Follows the pattern of ReadInteger for float and double: only a String is retyped.
template <class T>
T JSONData::ReadReal(JSONBinaryTag requested) {
    switch (kind_) {
    case JSONBinaryTag::String: {
        const auto parsed = NumberText::ParseDouble(value_);
        if (parsed.status == ParseStatus::Format) {
            throw JSONFormatError();
        }
        // Needed because the text is parsed as a double, so a value such as 1e39 can parse well
        // and still not fit a float.
        const bool tooBigForFloat =
            std::is_same_v<T, float> && std::abs(parsed.value) > std::numeric_limits<float>::max();
        if (parsed.status == ParseStatus::Overflow || tooBigForFloat) {
            throw JSONOverflowError();
        }
        kind_ = requested;
        if constexpr (std::is_same_v<T, float>) {
            single_ = static_cast<float>(parsed.value);
            return single_;
        } else {
            real_ = parsed.value;
            return real_;
        }
    }
    case JSONBinaryTag::NullValue:
        throw JSONFormatError();
    case JSONBinaryTag::BoolValue:
        return boolean_ ? T{1} : T{0};
    case JSONBinaryTag::FloatValue:
        return static_cast<T>(single_);
    case JSONBinaryTag::DoubleValue:
        if constexpr (std::is_same_v<T, float>) {
            // A stored double of 1e39 gives infinity here, while the same number held as a String
            // throws JSONOverflowError above.
            return NarrowToFloat(real_);
        } else {
            return real_;
        }
    default:
        // Large integers may lose low digits: 16777217 read as a float gives 16777216.
        return static_cast<T>(integer_);
    }
}

// The tag passed here is not narrowed. A String "42" read with AsInt becomes an IntValue, though a
// node made from the int 42 is a UShortValue.
std::uint8_t JSONData::AsByte() { return ReadInteger<std::uint8_t>(JSONBinaryTag::ByteValue); }
std::int8_t JSONData::AsSByte() { return ReadInteger<std::int8_t>(JSONBinaryTag::SByteValue); }
std::int16_t JSONData::AsShort() { return ReadInteger<std::int16_t>(JSONBinaryTag::ShortValue); }
std::uint16_t JSONData::AsUShort() { return ReadInteger<std::uint16_t>(JSONBinaryTag::UShortValue); }
std::int32_t JSONData::AsInt() { return ReadInteger<std::int32_t>(JSONBinaryTag::IntValue); }
std::uint32_t JSONData::AsUInt() { return ReadInteger<std::uint32_t>(JSONBinaryTag::UIntValue); }
std::int64_t JSONData::AsLong() { return ReadInteger<std::int64_t>(JSONBinaryTag::LongValue); }
float JSONData::AsFloat() { return ReadReal<float>(JSONBinaryTag::FloatValue); }
double JSONData::AsDouble() { return ReadReal<double>(JSONBinaryTag::DoubleValue); }

bool JSONData::AsBool() {
    if (kind_ == JSONBinaryTag::BoolValue) {
        return boolean_;
    }
    // Numbers are not treated as booleans, and null lands here too, so it throws JSONCastError
    // where the numeric reads throw JSONFormatError.
    if (kind_ != JSONBinaryTag::String) {
        throw JSONCastError();
    }
    const auto parsed = NumberText::ParseBool(value_);
    if (!parsed) {
        throw JSONFormatError();
    }
    kind_ = JSONBinaryTag::BoolValue;
    boolean_ = *parsed;
    return boolean_;
}

void JSONData::CheckNotNull() const {
    if (kind_ == JSONBinaryTag::NullValue) {
        throw JSONError("Cannot set value to a json null");
    }
}

// Keeps the kind the caller named, with no narrowing: SetAsInt(5) gives IntValue, while SetValue
// with the int 5 gives UShortValue.
void JSONData::StoreInteger(JSONBinaryTag kind, std::int64_t value) {
    CheckNotNull();
    StoreTyped(kind, value);
}

void JSONData::SetAsByte(std::uint8_t value) { StoreInteger(JSONBinaryTag::ByteValue, value); }
void JSONData::SetAsSByte(std::int8_t value) { StoreInteger(JSONBinaryTag::SByteValue, value); }
void JSONData::SetAsShort(std::int16_t value) { StoreInteger(JSONBinaryTag::ShortValue, value); }
void JSONData::SetAsUShort(std::uint16_t value) { StoreInteger(JSONBinaryTag::UShortValue, value); }
void JSONData::SetAsInt(std::int32_t value) { StoreInteger(JSONBinaryTag::IntValue, value); }
void JSONData::SetAsUInt(std::uint32_t value) { StoreInteger(JSONBinaryTag::UIntValue, value); }
void JSONData::SetAsLong(std::int64_t value) { StoreInteger(JSONBinaryTag::LongValue, value); }
void JSONData::SetAsFloat(float value) {
    // The check has to come first, because the typed SetValue overloads overwrite the kind without
    // looking at it.
    CheckNotNull();
    SetValue(value);
}
void JSONData::SetAsDouble(double value) {
    CheckNotNull();
    SetValue(value);
}
void JSONData::SetAsBool(bool value) {
    CheckNotNull();
    SetValue(value);
}

// Compares by value within a family (boolean, integer, real) whatever the exact width, and falls
// back to text across families. A ByteValue 5 thus equals an IntValue 5, and also a String "5".
bool JSONData::Equals(const NodeRef& other) const {
    if (other.IsNullLike()) {
        return IsNull();
    }
    const auto data = other.As<JSONData>();
    if (data == nullptr || IsNull()) {
        return false;
    }
    const JSONBinaryTag theirs = data->kind_;
    if (kind_ == JSONBinaryTag::BoolValue && theirs == JSONBinaryTag::BoolValue) {
        return boolean_ == data->boolean_;
    }
    if (IsIntegerTag(kind_) && IsIntegerTag(theirs)) {
        return integer_ == data->integer_;
    }
    if (IsFloatTag(kind_) && IsFloatTag(theirs)) {
        // Floats are widened to double before comparing, so 0.5 matches in both widths but 0.1F
        // does not equal 0.1.
        const double mine = kind_ == JSONBinaryTag::FloatValue ? single_ : real_;
        const double their = theirs == JSONBinaryTag::FloatValue ? data->single_ : data->real_;
        return mine == their;
    }
    return Value() == data->Value();
}

// The node's own kind picks the rule and the plain value is converted to suit it, so the outcome
// can depend on whether a String has already been retyped by a read.
bool JSONData::EqualsPlain(const JSONPlainValue& plain) const {
    using Type = JSONPlainValue::Type;
    if (kind_ == JSONBinaryTag::BoolValue) {
        switch (plain.type) {
        case Type::Bool:
            return boolean_ == plain.boolean;
        case Type::Integer:
            // Any nonzero number matches true here, so 2 does; an integer node compared with a
            // plain true matches only when it holds 1.
            return boolean_ == (plain.integer != 0);
        case Type::Real:
            return boolean_ == (plain.real != 0);
        case Type::Text:
            // ParseBool gives an optional, and an empty one equals neither true nor false, so
            // unparsable text never matches.
            return NumberText::ParseBool(plain.text) == boolean_;
        }
    }
    if (IsIntegerTag(kind_)) {
        switch (plain.type) {
        case Type::Bool:
            return integer_ == (plain.boolean ? 1 : 0);
        case Type::Integer:
            return integer_ == plain.integer;
        case Type::Real:
            // The plain value is rounded first, so 2.5 matches an integer 2. NaN or an
            // out-of-range value yields nullopt and matches nothing.
            return RoundToInt64(plain.real) == integer_;
        case Type::Text: {
            const auto parsed = NumberText::ParseInt64(plain.text);
            return parsed.status == ParseStatus::Ok && parsed.value == integer_;
        }
        }
    }
    if (IsFloatTag(kind_)) {
        const double mine = kind_ == JSONBinaryTag::FloatValue ? single_ : real_;
        switch (plain.type) {
        case Type::Bool:
            return mine == (plain.boolean ? 1.0 : 0.0);
        case Type::Integer:
            return mine == static_cast<double>(plain.integer);
        case Type::Real:
            return mine == plain.real;
        case Type::Text: {
            const auto parsed = NumberText::ParseDouble(plain.text);
            return parsed.status == ParseStatus::Ok && parsed.value == mine;
        }
        }
    }
    // String and null nodes match only plain text: a String "5" does not equal the plain integer 5
    // until a numeric read has retyped it.
    return plain.type == Type::Text && Value() == plain.text;
}

} // namespace Kestrum
