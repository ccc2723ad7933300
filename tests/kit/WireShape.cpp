/*
 * Turns a node tree into one line of text by walking it depth first and appending to a single
 * string. Describe recurses through objects and arrays, and for a scalar it joins the short kind
 * name from KindName to the node's own text. WireShape supplies the empty string and returns it
 * filled.
 */
#include "tests/kit/WireShape.hpp"

#include "messaging/json/JSON.hpp"

namespace testkit {
namespace {

using Kestrum::JSONBinaryTag;

std::string KindName(JSONBinaryTag tag) {
    switch (tag) {
    case JSONBinaryTag::String:
        return "str";
    case JSONBinaryTag::IntValue:
        return "i32";
    case JSONBinaryTag::DoubleValue:
        return "f64";
    case JSONBinaryTag::BoolValue:
        return "bool";
    case JSONBinaryTag::FloatValue:
        return "f32";
    case JSONBinaryTag::LongValue:
        return "i64";
    case JSONBinaryTag::ByteValue:
        return "u8";
    case JSONBinaryTag::ShortValue:
        return "i16";
    case JSONBinaryTag::NullValue:
        return "null";
    case JSONBinaryTag::Binary:
        return "bin";
    case JSONBinaryTag::SByteValue:
        return "i8";
    case JSONBinaryTag::UShortValue:
        return "u16";
    case JSONBinaryTag::UIntValue:
        return "u32";
    default:
        // A kind without a case of its own still gets a readable name made from its number, so a
        // tag of 40 would give "tag40".
        return "tag" + std::to_string(static_cast<int>(tag));
    }
}

void Describe(const Kestrum::NodeRef& node, std::string& out) {
    if (const auto object = node.As<Kestrum::JSONObject>()) {
        out += '{';
        bool first = true;
        for (const auto& [key, child] : object->Dict()) {
            // The separator goes in front of each child but the first, so an empty container
            // prints as {} and no comma trails.
            out += first ? "" : ", ";
            first = false;
            out += key;
            out += '=';
            Describe(child, out);
        }
        out += '}';
    } else if (const auto array = node.As<Kestrum::JSONArray>()) {
        out += '[';
        bool first = true;
        for (const auto& child : array->List()) {
            out += first ? "" : ", ";
            first = false;
            Describe(child, out);
        }
        out += ']';
    } else if (node.IsAbsent()) {
        out += "absent";
    } else {
        // The absent case is ruled out above, before the node is dereferenced here. The text is
        // added as it is, with no quotes or escaping.
        out += KindName(node->GetJsonType());
        out += ':';
        out += node->Value();
    }
}

} // namespace

std::string WireShape(const Kestrum::NodeRef& node) {
    std::string out;
    Describe(node, out);
    return out;
}

} // namespace testkit
