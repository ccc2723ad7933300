/*
 * Turns the settings map into the bytes of a file and back. Encode writes each entry with byte
 * lengths ahead of its key and text, and Decode takes it apart again through Reader. Because a
 * Reader failure sticks and later calls then yield empty values, Decode can read an entry in a run
 * of calls and check ok() once at its end. Decode stops at the first fault and leaves the entries
 * read so far in the result, so a caller must look at error before using them.
 */
#include "platform/engine/PrefsFormat.hpp"

#include <charconv>
#include <cmath>

namespace platform::engine::prefs_format {
namespace {

constexpr std::string_view Header = "roziz-settings 1\n";

template <class Number>
void AppendNumber(std::string& out, Number value) {
    // A 64-bit size needs at most 20 digits and a float in shortest form fewer, so to_chars does
    // not run out of room.
    char digits[32];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, result.ptr);
}

// Reads the file front to back; the first failure sticks.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] bool AtEnd() const { return rest_.empty(); }

    bool Literal(std::string_view expected) {
        // Input shorter than expected fails too, since substr then gives fewer bytes to compare.
        if (ok_ && rest_.substr(0, expected.size()) == expected) {
            rest_.remove_prefix(expected.size());
            return true;
        }
        return ok_ = false;
    }
    char Kind() {
        if (!ok_ || rest_.empty()) {
            ok_ = false;
            return 0;
        }
        const char kind = rest_.front();
        rest_.remove_prefix(1);
        return kind;
    }
    // A decimal number up to the next space or line end.
    template <class Number>
    Number Read() {
        Number value{};
        if (!ok_) {
            return value;
        }
        // Takes no leading space or plus sign, and a number out of range is an error. Whatever
        // follows the digits is left for the next Literal to judge.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc() || end == rest_.data()) {
            ok_ = false;
            return value;
        }
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }
    std::string_view Take(std::size_t count) {
        // Compares against what is left instead of adding to a position, so a huge length from the
        // file cannot overflow.
        if (!ok_ || count > rest_.size()) {
            ok_ = false;
            return {};
        }
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }
    // A length, a space and that many bytes.
    std::string_view Sized(std::size_t limit) {
        const auto size = Read<std::size_t>();
        Literal(" ");
        // Checked ahead of Take so that an oversized length is told apart from a truncated file.
        if (ok_ && size > limit) {
            ok_ = false;
            tooLarge_ = true;
        }
        return Take(size);
    }
    [[nodiscard]] bool tooLarge() const { return tooLarge_; }

private:
    std::string_view rest_;
    bool ok_ = true;
    bool tooLarge_ = false;
};

} // namespace

// An int and a float both count sizeof(int). Key "vol" with text "high" counts 3 + 4 = 7.
std::size_t Footprint(std::string_view key, const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return key.size() + (text != nullptr ? text->size() : sizeof(int));
}

std::string Encode(const Entries& entries) {
    std::string out(Header);
    for (const auto& [key, value] : entries) {
        // An int 5 under "vol" becomes "i 3 vol 5", and the text "a b" under it becomes "s 3 vol 3
        // a b".
        const char kind = std::holds_alternative<int>(value) ? 'i' : std::holds_alternative<float>(value) ? 'f' : 's';
        out.push_back(kind);
        out.push_back(' ');
        AppendNumber(out, key.size());
        out.push_back(' ');
        out.append(key);
        out.push_back(' ');
        if (const auto* number = std::get_if<int>(&value)) {
            AppendNumber(out, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            AppendNumber(out, *real);
        } else {
            const auto& text = std::get<std::string>(value);
            AppendNumber(out, text.size());
            out.push_back(' ');
            out.append(text);
        }
        out.push_back('\n');
    }
    return out;
}

Decoded Decode(std::string_view bytes, const Limits& limits) {
    Decoded decoded;
    Reader reader(bytes);
    if (!reader.Literal(Header)) {
        decoded.error = "not a settings file";
        return decoded;
    }
    while (!reader.AtEnd()) {
        const char kind = reader.Kind();
        reader.Literal(" ");
        const std::string_view key = reader.Sized(limits.maxKeyBytes);
        reader.Literal(" ");
        Value value;
        if (kind == 'i') {
            value = reader.Read<int>();
        } else if (kind == 'f') {
            const auto real = reader.Read<float>();
            // Needed because from_chars accepts "inf" and "nan" as floats.
            if (!std::isfinite(real)) {
                decoded.error = "a float is not finite";
                return decoded;
            }
            value = real;
        } else if (kind == 's') {
            value = std::string(reader.Sized(limits.maxStringBytes));
        } else {
            decoded.error = "unknown entry kind";
            return decoded;
        }
        // The line end belongs to the entry, so a last line cut off just before it is malformed.
        reader.Literal("\n");
        if (!reader.ok()) {
            decoded.error = reader.tooLarge() ? "an entry is too large" : "malformed entry";
            return decoded;
        }
        if (key.empty()) {
            decoded.error = "an empty key";
            return decoded;
        }
        decoded.totalBytes += Footprint(key, value);
        // The count is compared before the insert: exactly maxEntries entries pass and the next
        // one fails.
        if (decoded.entries.size() >= limits.maxEntries || decoded.totalBytes > limits.maxTotalBytes) {
            decoded.error = "too many settings";
            return decoded;
        }
        // emplace keeps the existing entry and reports false, which is how a repeated key is
        // noticed.
        if (!decoded.entries.emplace(std::string(key), std::move(value)).second) {
            decoded.error = "a key appears twice";
            return decoded;
        }
    }
    return decoded;
}

} // namespace platform::engine::prefs_format
