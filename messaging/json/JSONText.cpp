// The compact text form: no white space, keys in insertion order.
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONBinary.hpp"
#include "platform/engine/Utf8.hpp"

namespace Kestrum {
namespace {

void AppendUnicodeEscape(std::string& out, unsigned unit) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += Hex[(unit >> shift) & 0xFU];
    }
}

// One character as \u escapes: a pair of them past U+FFFF. A malformed byte is U+FFFD.
void AppendForcedAscii(std::string& out, std::string_view text, std::size_t& i) {
    // The caller does not move i on this path, so the advance by the decoded length is what keeps
    // its loop going.
    const auto [code, length] = platform::engine::utf8::DecodeAt(text, i);
    i += length;
    if (code >= 0x10000) {
        const char32_t v = code - 0x10000;
        AppendUnicodeEscape(out, 0xD800U + static_cast<unsigned>(v >> 10));
        AppendUnicodeEscape(out, 0xDC00U + static_cast<unsigned>(v & 0x3FFU));
    } else {
        AppendUnicodeEscape(out, static_cast<unsigned>(code));
    }
}

// Declared early because WriteObject and WriteText call each other for nested values.
void WriteText(std::string& out, const JSONNode& node);

void WriteObject(std::string& out, const JSONObject& object) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : object.Dict()) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '"';
        JSON::AppendEscaped(out, key);
        out += "\":";
        // Tested before the value is dereferenced, so a null-like member keeps its key and writes
        // the null text.
        if (value.IsNullLike()) {
            out += JSONNode::NullText;
        } else {
            WriteText(out, *value);
        }
    }
    out += '}';
}

void WriteText(std::string& out, const JSONNode& node) {
    switch (node.Kind()) {
    case NodeKind::Array: {
        out += '[';
        bool first = true;
        for (const NodeRef& child : static_cast<const JSONArray&>(node).List()) {
            if (!first) {
                out += ',';
            }
            first = false;
            WriteText(out, *child);
        }
        out += ']';
        break;
    }
    case NodeKind::Object:
        WriteObject(out, static_cast<const JSONObject&>(node));
        break;
    case NodeKind::Data:
        // Only the String tag adds quotes. Other scalars are written bare, though still through
        // the same escaping.
        if (node.GetJsonType() == JSONBinaryTag::String) {
            out += '"';
            JSON::AppendEscaped(out, node.Value());
            out += '"';
        } else {
            JSON::AppendEscaped(out, node.Value());
        }
        break;
    case NodeKind::Binary: {
        const auto& binary = static_cast<const JSONBinary&>(node);
        out += '[';
        for (int i = 0; i < binary.Length(); ++i) {
            if (i > 0) {
                out += ',';
            }
            // Start and Length select a window of the data: with Start 2 and Length 3, elements 2,
            // 3 and 4 are written as numbers.
            out += std::to_string(binary.Data()[static_cast<std::size_t>(binary.Start() + i)]);
        }
        out += ']';
        break;
    }
    case NodeKind::LazyCreator:
        break;
    case NodeKind::Base:
        out += "JSONNode";
        break;
    }
}

} // namespace

std::string JSONNode::ToString() const {
    std::string out;
    // Only a starting capacity; the text grows past it as the recursion appends.
    out.reserve(128);
    WriteText(out, *this);
    return out;
}

void JSON::AppendEscaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Plain char may be signed, so bytes above 127 are compared as unsigned.
        const auto u = static_cast<unsigned char>(c);
        if (u > 127) {
            if (forceASCII) {
                AppendForcedAscii(out, text, i);
            } else {
                // Without forceASCII, UTF-8 sequences pass through byte by byte, unchanged.
                out += c;
                ++i;
            }
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\'':
            out += "\\'";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\0':
            out += "\\0";
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\v':
            out += "\\v";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (u < 32) {
                AppendUnicodeEscape(out, u);
            } else {
                out += c;
            }
        }
    }
}

// The result has no surrounding quotes; the writers above add their own.
std::string JSON::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 10);
    AppendEscaped(out, text);
    return out;
}

} // namespace Kestrum
