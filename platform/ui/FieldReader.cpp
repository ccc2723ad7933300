/*
 * Converts one JSON value into a widget's field type, checking its shape and range on the way.
 * Each Read overload either stores the result and returns true, or records an error in the load
 * context and returns false, so a caller can go on and collect further errors. NumberOf is the
 * shared number check and reports nothing itself, which lets the overloads try one form before
 * another. ReadSprite and ReadClip build on the text overload and then ask the context whether the
 * name is known.
 */
#include "platform/ui/FieldReader.hpp"

#include "platform/engine/SpriteCatalog.hpp"
#include "platform/ui/AudioOutput.hpp"
#include "platform/ui/ColorText.hpp"
#include "platform/ui/LoadContext.hpp"
#include "platform/ui/ParticleSystem.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace platform::ui {
namespace {

using Json = nlohmann::ordered_json;

// Longer texts are refused: no name or label of a screen comes near it.
constexpr std::size_t MaxText = 64 * 1024;
// The error text in the list overload spells this number out, so the two must change together.
constexpr std::size_t MaxListLength = 10000;

bool NumberOf(const Json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    const double number = value.get<double>();
    // The range is checked while still a double, because converting a value beyond the float range
    // is undefined. For example 1e39 is refused, as the largest float is about 3.4e38.
    if (!std::isfinite(number) || std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

} // namespace

// The names carry their article because Fail puts them straight after "got".
const char* FieldReader::KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "something else";
    }
}

// The constant false lets a caller report and return in one statement, or chain it after a failed
// check with ||.
bool FieldReader::Fail(std::string_view expected) {
    context_.Fail(where_, "expected " + std::string(expected) + ", got " + KindOf(value_));
    return false;
}

bool FieldReader::Read(bool& out) {
    if (!value_.is_boolean()) {
        return Fail("a bool");
    }
    out = value_.get<bool>();
    return true;
}

bool FieldReader::Read(int& out) {
    // A number written as 3.0 is stored as floating point and refused here, even though its value
    // is whole.
    if (value_.is_number_integer()) {
        const auto number = value_.get<std::int64_t>();
        // Compared in 64 bits before narrowing: 3000000000 is above 2147483647 and fails instead
        // of wrapping.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(number);
            return true;
        }
    }
    return Fail("a whole number within 32 bits");
}

bool FieldReader::Read(float& out) { return NumberOf(value_, out) || Fail("a finite number"); }

bool FieldReader::Read(std::string& out) {
    // The limit counts bytes, not characters. The type test must come first, since get_ref throws
    // on a value that is not a string.
    if (!value_.is_string() || value_.get_ref<const std::string&>().size() > MaxText) {
        return Fail("a text of at most 64 KiB");
    }
    out = value_.get<std::string>();
    return true;
}

bool FieldReader::Read(Color& out) {
    if (value_.is_string()) {
        if (const auto color = ParseColorText(value_.get_ref<const std::string&>())) {
            out = *color;
            return true;
        }
        return Fail("a colour (\"#rrggbb\", \"#rrggbbaa\" or a colour name)");
    }
    if (value_.is_array() && (value_.size() == 3 || value_.size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] is opaque. Channels are fractions, so [255, 0, 0]
        // fails at its first number.
        float channels[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < value_.size(); ++i) {
            if (!NumberOf(value_[i], channels[i]) || channels[i] < 0.0f || channels[i] > 1.0f) {
                return Fail("a colour [r, g, b(, a)] of numbers 0..1");
            }
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    return Fail("a colour");
}

bool FieldReader::Read(Vec2& out) {
    if (value_.is_array() && value_.size() == 2 && NumberOf(value_[0], out.x) && NumberOf(value_[1], out.y)) {
        return true;
    }
    return Fail("[x, y]");
}

bool FieldReader::Read(Vec3& out) {
    // With two numbers z keeps the value the caller put there. The size test before value_[2]
    // matters, as reading past the end of a const array is undefined.
    if (value_.is_array() && (value_.size() == 2 || value_.size() == 3) && NumberOf(value_[0], out.x) &&
        NumberOf(value_[1], out.y) && (value_.size() == 2 || NumberOf(value_[2], out.z))) {
        return true;
    }
    return Fail("[x, y] or [x, y, z]");
}

bool FieldReader::Read(FloatRange& out) {
    // A single number n becomes the range n to n. A failed try here records no error, so the array
    // form can still follow.
    float single = 0.0f;
    if (NumberOf(value_, single)) {
        out = {single, single};
        return true;
    }
    if (value_.is_array() && value_.size() == 2 && NumberOf(value_[0], out.min) && NumberOf(value_[1], out.max)) {
        return true;
    }
    return Fail("a number or [min, max]");
}

bool FieldReader::Read(std::vector<std::string>& out) {
    if (!value_.is_array() || value_.size() > MaxListLength) {
        return Fail("an array of at most 10000 texts");
    }
    // Collected in a local list, so a bad item halfway leaves the caller's list untouched.
    std::vector<std::string> texts;
    for (const Json& item : value_) {
        if (!item.is_string() || item.get_ref<const std::string&>().size() > MaxText) {
            return Fail("an array of texts");
        }
        texts.push_back(item.get<std::string>());
    }
    out = std::move(texts);
    return true;
}

bool FieldReader::ReadEnum(int& out, std::span<const std::pair<std::string_view, int>> names) {
    if (value_.is_string()) {
        for (const auto& [name, value] : names) {
            if (name == value_.get_ref<const std::string&>()) {
                out = value;
                return true;
            }
        }
    }
    // For the names left and right this builds: one of "left", "right".
    std::string expected = "one of";
    for (std::size_t i = 0; i < names.size(); ++i) {
        expected += (i == 0 ? " \"" : ", \"") + std::string(names[i].first) + "\"";
    }
    // Fail would only say "a text", so a wrong name is quoted instead, cut to 64 bytes to keep the
    // message short.
    if (value_.is_string()) {
        context_.Fail(where_, expected + ", got \"" + value_.get<std::string>().substr(0, 64) + "\"");
        return false;
    }
    return Fail(expected);
}

bool FieldReader::ReadSprite(std::string& out) {
    if (!Read(out)) {
        return false;
    }
    // An empty name skips the lookup and means no sprite.
    if (!out.empty() && !context_.sprites().Contains(out)) {
        context_.Fail(where_, "expected a known sprite, got \"" + out.substr(0, 64) + "\"");
        return false;
    }
    return true;
}

bool FieldReader::ReadClip(std::string& out) {
    if (!Read(out)) {
        return false;
    }
    // Same rule as for sprites: an empty name passes without asking the audio output.
    if (!out.empty() && !context_.audio().HasClip(out)) {
        context_.Fail(where_, "expected a known audio clip, got \"" + out.substr(0, 64) + "\"");
        return false;
    }
    return true;
}

} // namespace platform::ui
