#pragma once

#include "platform/ui/Clipboard.hpp"

#include <cstddef>

namespace platform::sdl {

// The system's clipboard through SDL (its video subsystem must be running: a window is open).
// Another program's text is read up to MaxTextBytes, cut before a whole character. Main thread
// only.
class SdlClipboard final : public ui::Clipboard {
public:
    static constexpr std::size_t MaxTextBytes = 64 * 1024;

    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view text) override;
};

} // namespace platform::sdl
