#include "messaging/codec/JSONTagNames.hpp"

#include <array>
#include <string_view>

namespace Kestrum {

std::string TagName(JSONBinaryTag tag) {
    static constexpr std::array<std::string_view, 19> Names = {
        "",          "Array",     "Object",     "String",    "IntValue", "DoubleValue", "BoolValue",   "FloatValue",
        "LongValue", "ByteValue", "ShortValue", "NullValue", "Binary",   "SByteValue",  "UShortValue", "UIntValue",
        "BigArray",  "BigObject", "BigBinary"};
    const auto index = static_cast<std::size_t>(tag);
    if (index == 0 || index >= Names.size()) {
        return std::to_string(index);
    }
    return std::string(Names[index]);
}

} // namespace Kestrum
