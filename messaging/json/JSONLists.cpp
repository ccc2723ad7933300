/*
 * Converts between plain vectors and JSON arrays: numbers are wrapped one by one as scalar nodes,
 * objects contribute the node from their ToJson, and the way back reads every child through
 * NodeRef::To.
 */
#include "messaging/json/JSON.hpp"

namespace Kestrum::JSON {
namespace {

template <class T>
NodeRef TypedList(const std::vector<T>& list) {
    auto array = std::make_shared<JSONArray>(static_cast<int>(list.size()));
    for (T item : list) {
        array->Add(NodeRef(item));
    }
    return array;
}

// An absent array gives an empty vector, because the neutral base node has no children. A null
// element becomes 0, while other elements use their typed accessor, which may throw a JSONError.
template <class T>
std::vector<T> PlainList(const NodeRef& array) {
    std::vector<T> values;
    for (const NodeRef& element : array->Childs()) {
        values.push_back(element.To<T>());
    }
    return values;
}

} // namespace

NodeRef ListFloatToJson(const std::vector<float>& list) { return TypedList(list); }
NodeRef ListIntToJson(const std::vector<std::int32_t>& list) { return TypedList(list); }

// A length below 1 means no limit. With length 3, a list of five bytes yields its first three; a
// shorter list is not padded.
NodeRef ListByteToJson(const std::vector<std::uint8_t>& list, int length) {
    auto array = JSONArray::Make();
    for (std::uint8_t item : list) {
        if (length >= 1 && array->Count() >= length) {
            break;
        }
        array->Add(NodeRef(item));
    }
    return array;
}

NodeRef ListObjToJson(const std::vector<const IJsonSerializable*>& list) {
    auto array = JSONArray::Make();
    for (const IJsonSerializable* item : list) {
        array->Add(item->ToJson());
    }
    return array;
}

std::vector<std::uint8_t> JsonArrToByteArr(const NodeRef& array) { return PlainList<std::uint8_t>(array); }
std::vector<std::int32_t> JsonArrToIntArr(const NodeRef& array) { return PlainList<std::int32_t>(array); }
std::vector<float> JsonArrToFloatArr(const NodeRef& array) { return PlainList<float>(array); }

} // namespace Kestrum::JSON
