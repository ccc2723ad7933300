/*
 * Decides which texts are acceptable as account names and passwords, device ids, nicknames,
 * avatars and phone numbers. Each check looks at the text alone, keeps no state and answers yes or
 * no. Most need just a length range and a character set; account text also lets its last character
 * lie outside ASCII, so that character is decoded from UTF-8 first.
 */
#include "server/accounts/AccountRules.hpp"

#include <algorithm>
#include <cstdint>

namespace server::accounts {
namespace {

// Bounds for the text without its last character, so a whole account text has 6 to 26 characters.
constexpr std::size_t MinAccountBody = 5;
constexpr std::size_t MaxAccountBody = 25;
constexpr std::size_t MinNickname = 6;
constexpr std::size_t MaxNickname = 20;
constexpr std::size_t MinPhoneDigits = 8;
constexpr std::size_t MaxPhoneDigits = 15;

[[nodiscard]] bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

[[nodiscard]] bool IsAccountBodyChar(char c) { return IsAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '-'; }

[[nodiscard]] bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

[[nodiscard]] bool IsControl(std::uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// The byte size of the well-formed UTF-8 character that ends the text when it lies in the
// Basic Multilingual Plane (one UTF-16 unit, so one character to the client's pattern) and is
// no control character; 0 otherwise.
[[nodiscard]] std::size_t LastCharacterSize(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    // Walks back over at most two continuation bytes to find the lead byte. For "é" (C3 A9) it
    // steps over A9, giving size 2 and code point 0xE9. A four-byte character leaves a
    // continuation byte in the lead's place and is refused below.
    std::size_t continuations = 0;
    while (continuations < 2 && continuations + 1 < text.size() &&
           IsContinuation(static_cast<unsigned char>(text[text.size() - 1 - continuations]))) {
        ++continuations;
    }
    const std::size_t size = continuations + 1;
    const std::string_view character = text.substr(text.size() - size);
    const auto lead = static_cast<unsigned char>(character[0]);
    std::uint32_t codePoint = 0;
    if (size == 1 && lead < 0x80) {
        // Leads C0 and C1 could only encode ASCII in two bytes, so the two-byte range starts at
        // C2.
        codePoint = lead;
    } else if (size == 2 && lead >= 0xC2 && lead <= 0xDF) {
        codePoint = ((lead & 0x1FU) << 6U) | (static_cast<unsigned char>(character[1]) & 0x3FU);
    } else if (size == 3 && lead >= 0xE0 && lead <= 0xEF) {
        codePoint = ((lead & 0x0FU) << 12U) | ((static_cast<unsigned char>(character[1]) & 0x3FU) << 6U) |
                    (static_cast<unsigned char>(character[2]) & 0x3FU);
        // E0 80 80 decodes to 0, a value that needs one byte; such longer spellings are refused.
        const bool overlong = codePoint < 0x800;
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (overlong || surrogate) {
            return 0;
        }
    } else {
        return 0;
    }
    return IsControl(codePoint) ? 0 : size;
}

} // namespace

bool AccountRules::IsAccountText(std::string_view text) {
    const std::size_t lastSize = LastCharacterSize(text);
    if (lastSize == 0) {
        return false;
    }
    const char last = text.back();
    // An underscore may end the text, unlike a dot or hyphen.
    if (lastSize == 1 && (last == '.' || last == '-')) {
        return false;
    }
    const std::string_view body = text.substr(0, text.size() - lastSize);
    return body.size() >= MinAccountBody && body.size() <= MaxAccountBody &&
           std::all_of(body.begin(), body.end(), IsAccountBodyChar);
}

bool AccountRules::IsDeviceId(std::string_view text) {
    // Accepts printable ASCII, space included. Bytes above 0x7E fail whether char is signed or
    // not.
    return !text.empty() && text.size() <= MaxDeviceIdBytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool AccountRules::IsNickname(std::string_view text) {
    // The characters are ASCII, so the byte count is the character count.
    return text.size() >= MinNickname && text.size() <= MaxNickname &&
           std::all_of(text.begin(), text.end(), IsAsciiLetterOrDigit);
}

bool AccountRules::IsBuiltInAvatar(std::string_view text) {
    // One digit below AvatarCount; this form can name ten avatars at most.
    return text.size() == 1 && text[0] >= '0' && text[0] < '0' + AvatarCount;
}

bool AccountRules::IsPhoneNumber(std::string_view text) {
    return text.size() >= MinPhoneDigits && text.size() <= MaxPhoneDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace server::accounts
