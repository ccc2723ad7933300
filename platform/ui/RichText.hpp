#pragma once

#include "platform/engine/Math.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// A stretch of a label's shown text in one style.
struct StyledRun {
    // Byte range in the shown text.
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    // From a colour tag; otherwise the label's own colour applies.
    bool hasColor = false;
    engine::Color color;
    bool bold = false;
};

// Turns a label's text into what it shows: valid UTF-8 with the tags taken out, and the runs
// of one style. Tags: <b>…</b>, <color=NAME>…</color> and <color=#hex>…</color> (names and hex
// forms as ParseColorText reads them, optionally in double quotes), nested in any order, and
// <noparse>…</noparse>, whose inside is shown as written. A tag that is unknown, malformed,
// never closed, or closed out of order is shown as text; so is every tag when rich text is
// off. Invalid UTF-8 shows as U+FFFD. Keeps its buffers between calls, so re-parsing a label
// of the same size allocates nothing. Main thread only.
class RichText {
public:
    void Parse(std::string_view source, bool rich);

    [[nodiscard]] const std::string& shown() const { return shown_; }
    [[nodiscard]] const std::vector<StyledRun>& runs() const { return runs_; }

    // Wraps text from someone else (a chat line of another player) so that a rich label shows
    // it as written: no tag inside it takes effect, whatever it contains.
    [[nodiscard]] static std::string Plain(std::string_view text);

private:
    enum class TagKind : std::uint8_t { None, Bold, Color, NoParse };
    struct Token {
        std::uint32_t begin = 0;  // in the source
        std::uint32_t end = 0;
        TagKind kind = TagKind::None;  // None: plain text
        bool closing = false;
        bool matched = false;
        engine::Color color;
    };

    [[nodiscard]] static Token TextToken(std::size_t begin, std::size_t end);
    void Tokenize(std::string_view source);
    void Match();
    void Emit(std::string_view source);
    void AppendText(std::string_view text, bool hasColor, const engine::Color& color, bool bold);

    std::vector<Token> tokens_;
    std::vector<std::size_t> open_;
    std::vector<engine::Color> colors_;
    std::string shown_;
    std::vector<StyledRun> runs_;
};

} // namespace platform::ui
