/*
 * Copies text between SDL's clipboard and std::string, limiting the length on reading only.
 */
#include "platform/sdl/SdlClipboard.hpp"

#include <SDL.h>

#include <memory>

namespace platform::sdl {

std::string SdlClipboard::Text() const {
    const std::unique_ptr<char, decltype(&SDL_free)> raw(SDL_GetClipboardText(), &SDL_free);
    std::string_view text = raw != nullptr ? std::string_view(raw.get()) : std::string_view();
    if (text.size() > MaxTextBytes) {
        std::size_t end = MaxTextBytes;
        // UTF-8 continuation bytes have the form 10xxxxxx. If a character starts at byte 65535,
        // byte 65536 is a continuation, so the cut moves back to 65535 and drops that character
        // whole.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
            --end; // not inside a character
        }
        text = text.substr(0, end);
    }
    return std::string(text);
}

void SdlClipboard::SetText(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

} // namespace platform::sdl
