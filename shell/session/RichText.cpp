/*
 * Copies the text character by character, replacing the three that matter to tags.
 */
#include "shell/session/RichText.hpp"

namespace RozIz::client {

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        // Escaping "&" as well keeps a typed "&lt;" literal: it becomes "&amp;lt;".
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

} // namespace RozIz::client
