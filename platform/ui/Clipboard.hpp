#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// Where input fields copy to and paste from. The SDL backend gives the system's; headless runs
// use MemoryClipboard. Main thread only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    [[nodiscard]] virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_.assign(text); }

private:
    std::string text_;
};

} // namespace platform::ui
