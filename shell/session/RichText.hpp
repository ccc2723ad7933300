#pragma once

#include <string>
#include <string_view>

namespace RozIz::client {

// Texts for the labels that read colour tags ("<color=#ffc800>...</color>"). Pure functions.
//
// Escaping rule: a text that the label must show as it is (a peer's nickname or chat message)
// has "&" written as "&amp;", "<" as "&lt;" and ">" as "&gt;", in that one pass; nothing else
// changes. The text widget reads tags first and then turns these three entities back into
// their characters, so an escaped text never opens, closes or breaks a tag, and any text
// comes back exactly as it was typed.
class RichText {
public:
    RichText() = delete;

    // The text with the three characters escaped as above.
    [[nodiscard]] static std::string Escape(std::string_view text);
};

} // namespace RozIz::client
