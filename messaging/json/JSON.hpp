#pragma once

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONNode.hpp"
#include "messaging/json/JSONObject.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Kestrum {

// Records that convert themselves to and from a node.
class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;
    [[nodiscard]] virtual NodeRef ToJson() const = 0;
    virtual void ParseJson(const NodeRef& node) = 0;
};

// Text parsing and the list helpers of the node library. The binary, QuickLZ and
// MessagePack loaders live beside their codecs in this namespace too.
namespace JSON {

// Deepest nesting the readers accept; deeper input fails instead of exhausting the stack.
inline constexpr int MaxNestingDepth = 512;

// Whether the text form escapes every character above 127, and whether the parser skips
// line comments. Set once at start-up, before any thread parses.
inline bool forceASCII = false;
inline bool allowLineComments = true;

// The JSON text parser. Throws JSONError with the library's texts; scalars are typed by
// their content, quoted or not; a lone scalar is refused.
[[nodiscard]] NodeRef Parse(std::string_view text);

// The escaped text, without quotes.
[[nodiscard]] std::string Escape(std::string_view text);
void AppendEscaped(std::string& out, std::string_view text);

// An array of the elements' texts, each typed by guessing (a byte list 1, 200 gives an
// SByteValue 1 and a ByteValue 200).
template <class T>
[[nodiscard]] NodeRef ListToJson(const std::vector<T>& list) {
    auto array = std::make_shared<JSONArray>(static_cast<int>(list.size()));
    for (const T& item : list) {
        array->Add(NodeRef(NodeRef(item)->Value()));
    }
    return array;
}
template <class T>
[[nodiscard]] NodeRef List2ToJson(const std::vector<std::vector<T>>& lists) {
    auto array = JSONArray::Make();
    for (const auto& inner : lists) {
        array->Add(ListToJson(inner));
    }
    return array;
}
[[nodiscard]] NodeRef ListFloatToJson(const std::vector<float>& list);
[[nodiscard]] NodeRef ListIntToJson(const std::vector<std::int32_t>& list);
// Stops once the array holds `length` items; a length below 1 takes all.
[[nodiscard]] NodeRef ListByteToJson(const std::vector<std::uint8_t>& list, int length = 0);
[[nodiscard]] NodeRef ListObjToJson(const std::vector<const IJsonSerializable*>& list);

// Plain arrays of the elements' value conversions (null-like elements give 0).
[[nodiscard]] std::vector<std::uint8_t> JsonArrToByteArr(const NodeRef& array);
[[nodiscard]] std::vector<std::int32_t> JsonArrToIntArr(const NodeRef& array);
[[nodiscard]] std::vector<float> JsonArrToFloatArr(const NodeRef& array);

} // namespace JSON
} // namespace Kestrum
