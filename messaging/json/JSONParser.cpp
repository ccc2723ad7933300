// The JSON text parser: one pass, no recursion, lenient in the ways the server's texts
// need (bare words, line comments, apostrophe escapes) and typing every scalar by content.
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/NumberText.hpp"
#include "platform/engine/Utf8.hpp"

#include <optional>

namespace Kestrum::JSON {
namespace {

[[nodiscard]] std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// Four hex digits at text[at]; throws JSONFormatError when they are missing or bad.
[[nodiscard]] unsigned ReadHexUnit(std::string_view text, std::size_t at) {
    // Checked before any digit is read, so an escape cut off by the end of the text throws instead
    // of reading past it.
    if (at + 4 > text.size()) {
        throw JSONFormatError();
    }
    unsigned unit = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto digit = HexDigit(text[at + k]);
        if (!digit) {
            throw JSONFormatError();
        }
        // Each digit shifts the earlier ones up four bits: 00e9 runs through 0, 0, 0xE and ends at
        // 0xE9.
        unit = (unit << 4) | *digit;
    }
    return unit;
}

[[nodiscard]] bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
[[nodiscard]] bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

[[nodiscard]] bool EqualsNullIgnoreCase(std::string_view text) {
    if (text.size() != 4) {
        return false;
    }
    constexpr std::string_view Null = "null";
    for (std::size_t k = 0; k < 4; ++k) {
        const char c = text[k] >= 'A' && text[k] <= 'Z' ? static_cast<char>(text[k] - 'A' + 'a') : text[k];
        if (c != Null[k]) {
            return false;
        }
    }
    return true;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A character-driven state machine. Characters collect in token_ until a colon turns them into
// key_, or a comma or closing bracket turns them into a scalar. Containers join their parent as
// soon as they open and are filled afterwards, which works because references share the node. An
// explicit stack replaces recursion. The parser keeps only a view, so the text must outlive it.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    NodeRef Run() {
        // Step may advance i_ itself to consume longer sequences, leaving it on the last character
        // used.
        for (i_ = 0; i_ < text_.size(); ++i_) {
            Step(text_[i_]);
        }
        if (inQuotes_) {
            throw JSONError("JSON Parse: Quotation marks seems to be messed up:\n" + std::string(text_));
        }
        // A text with no bracket outside quotes, such as 42, ends here, since only an opening
        // bracket creates a root.
        if (root_.IsAbsent()) {
            throw JSONError("JSON Parse: Json format not valid:\n" + std::string(text_));
        }
        return root_;
    }

private:
    void Step(char c) {
        if (c == ByteOrderMark[0] && text_.substr(i_).starts_with(ByteOrderMark)) {
            // Moves two bytes on and the loop adds the third. This runs before the quote check, so
            // the mark is dropped inside strings too.
            i_ += ByteOrderMark.size() - 1;
            return;
        }
        switch (c) {
        case '{':
        case '[':
            inQuotes_ ? Append(c) : Open(c == '{' ? NodeRef(JSONObject::Make()) : NodeRef(JSONArray::Make()));
            break;
        case '}':
        case ']':
            inQuotes_ ? Append(c) : Close();
            break;
        case ':':
            if (inQuotes_) {
                Append(c);
            } else {
                key_ = NumberText::Trim(token_);
                token_.clear();
                // Forgets the quotes of the key, so that in {"a":null} the bare null is still
                // recognised as null.
                tokenWasQuoted_ = false;
            }
            break;
        case '"':
            inQuotes_ = !inQuotes_;
            if (inQuotes_) {
                lastStringWasEmpty_ = false;
            } else {
                tokenWasQuoted_ = true;
                // An empty string leaves token_ empty, so this flag is what distinguishes [""]
                // from [].
                lastStringWasEmpty_ = i_ > 0 && text_[i_ - 1] == '"';
            }
            break;
        case ',':
            inQuotes_ ? Append(c) : AddPendingToken();
            break;
        case '\r':
        case '\n':
            // Raw line breaks vanish even inside quotes; an escaped \n is kept through Unescape.
            break;
        case ' ':
        case '\t':
            // Outside quotes blanks are dropped rather than ending a token, so a bare a b reads as
            // ab.
            if (inQuotes_) {
                Append(c);
            }
            break;
        case '\\':
            // The next character is consumed in any case, so an escaped quote never toggles
            // inQuotes_. The bounds check covers a backslash that ends the text.
            ++i_;
            if (inQuotes_ && i_ < text_.size()) {
                Unescape(text_[i_]);
            }
            break;
        case '/':
            if (allowLineComments && !inQuotes_ && i_ + 1 < text_.size() && text_[i_ + 1] == '/') {
                while (++i_ < text_.size() && text_[i_] != '\n' && text_[i_] != '\r') {
                }
            } else {
                Append(c);
            }
            break;
        default:
            Append(c);
            break;
        }
    }

    void Append(char c) { token_ += c; }

    void AddTo(const NodeRef& container, NodeRef node) {
        if (!key_.empty()) {
            container->Add(key_, std::move(node));
        } else {
            container->Add(std::move(node));
        }
    }

    void Open(NodeRef container) {
        if (static_cast<int>(stack_.size()) >= MaxNestingDepth) {
            throw JSONError("JSON Parse: Nesting too deep");
        }
        // The parent must receive the container before key_ is cleared: in {"a":[1]} the key names
        // the array, and the 1 inside must not inherit it.
        if (!current_.IsAbsent()) {
            AddTo(current_, container);
        }
        if (root_.IsAbsent()) {
            root_ = container;
        }
        stack_.push_back(container);
        key_.clear();
        token_.clear();
        current_ = std::move(container);
    }

    void Close() {
        if (stack_.empty()) {
            throw JSONError("JSON Parse: Too many closing brackets");
        }
        stack_.pop_back();
        // Has to run before current_ changes: in [[1,2],3] the 2 has no comma after it and must
        // land in the inner array.
        AddPendingToken();
        // After the outermost bracket closes, the root stays current, so [1][2] parses as [1,[2]].
        current_ = stack_.empty() ? root_ : stack_.back();
    }

    // With nothing pending, as after a nested container or a trailing comma, no value is added:
    // [1,] has one element.
    void AddPendingToken() {
        NodeRef value;
        if (token_.empty() && lastStringWasEmpty_) {
            value = NodeRef(std::make_shared<JSONData>(std::string_view()));
            lastStringWasEmpty_ = false;
        } else if (!token_.empty()) {
            const std::string_view text = NumberText::Trim(token_);
            // Quoting matters only for null; a quoted "12" and a bare 12 reach the same JSONData
            // constructor.
            value = !tokenWasQuoted_ && EqualsNullIgnoreCase(text) ? NodeRef(JSONData::NullValue())
                                                                   : NodeRef(std::make_shared<JSONData>(text));
        }
        if (!value.IsAbsent() && !current_.IsAbsent()) {
            AddTo(current_, std::move(value));
        }
        key_.clear();
        token_.clear();
        tokenWasQuoted_ = false;
    }

    void Unescape(char c) {
        switch (c) {
        case 'b':
            Append('\b');
            break;
        case 'f':
            Append('\f');
            break;
        case 'n':
            Append('\n');
            break;
        case 'r':
            Append('\r');
            break;
        case 't':
            Append('\t');
            break;
        case 'u':
            AppendEscapedUnit();
            break;
        default:
            // Covers the escaped quote, backslash, slash and apostrophe, and gives any unknown
            // escape as the character itself.
            Append(c);
            break;
        }
    }

    // \uXXXX names one UTF-16 unit; a surrogate pair written as two escapes is joined, a
    // lone surrogate becomes U+FFFD as the UTF-8 encoder of the server would make it.
    void AppendEscapedUnit() {
        // i_ stands on the u here, so the digits start one further; adding 4 leaves it on the last
        // digit.
        const unsigned unit = ReadHexUnit(text_, i_ + 1);
        i_ += 4;
        if (IsHighSurrogate(unit) && text_.substr(i_ + 1).starts_with("\\u")) {
            const unsigned low = ReadHexUnit(text_, i_ + 3);
            // If the second escape is no low surrogate, i_ has not moved past it, so it is parsed
            // again by itself while the first becomes U+FFFD.
            if (IsLowSurrogate(low)) {
                i_ += 6;
                platform::engine::utf8::Append(token_, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                return;
            }
        }
        platform::engine::utf8::Append(token_, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? 0xFFFD : unit);
    }

    std::string_view text_;
    std::size_t i_ = 0;
    std::vector<NodeRef> stack_;
    // Equals the top of the stack while a container is open. It is absent until the first one
    // opens, and tokens that end before then are discarded.
    NodeRef current_;
    NodeRef root_;
    std::string token_;
    std::string key_;
    bool inQuotes_ = false;
    bool tokenWasQuoted_ = false;
    bool lastStringWasEmpty_ = false;
};

} // namespace

NodeRef Parse(std::string_view text) { return Parser(text).Run(); }

} // namespace Kestrum::JSON
