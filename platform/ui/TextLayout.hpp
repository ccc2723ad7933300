#pragma once

#include "platform/engine/FontMetrics.hpp"
#include "platform/ui/RichText.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::ui {

// Where a label's shown text goes: lines broken at line feeds and, when wrapping, at spaces
// (a word wider than the line breaks between code points), and each line cut into pieces of
// one style with their pen positions. Units are the label's (font size in the same units).
// A tab advances as the font metrics say (two em in the headless metrics and the SDL
// backend). Keeps its buffers between builds. Main thread only.
class TextLayout {
public:
    struct Settings {
        float fontSize = 14.0f;
        bool bold = false;
        // Wrap at this width; no wrapping when false.
        bool wrap = false;
        float width = 0.0f;
    };
    struct Piece {
        std::uint32_t begin = 0;  // byte range in the shown text
        std::uint32_t end = 0;
        std::uint32_t run = 0;    // index into the runs
        float x = 0.0f;           // from the line's left end
        float width = 0.0f;
    };
    struct Line {
        std::uint32_t begin = 0;  // byte range in the shown text, trailing break spaces left out
        std::uint32_t end = 0;
        std::uint32_t firstPiece = 0;
        std::uint32_t pieceCount = 0;
        float width = 0.0f;
    };

    void Build(std::string_view shown, const std::vector<StyledRun>& runs, const Settings& settings,
               const engine::FontMetrics& metrics);

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    [[nodiscard]] const std::vector<Piece>& pieces() const { return pieces_; }
    // The widest line.
    [[nodiscard]] float width() const;
    // Pen position of a byte offset on its line (the caret before that code point); the end
    // of the last line past the text.
    struct Caret {
        std::uint32_t line = 0;
        float x = 0.0f;
    };
    [[nodiscard]] Caret CaretAt(std::uint32_t offset) const;
    // The byte offset nearest to x on a line.
    [[nodiscard]] std::uint32_t OffsetAt(std::uint32_t line, float x) const;

private:
    [[nodiscard]] bool BoldAt(std::size_t run) const;
    void EndLine(std::uint32_t begin, std::uint32_t end);
    void PlacePieces(Line& line);
    [[nodiscard]] float Advance(char32_t codePoint, std::size_t run) const;
    [[nodiscard]] std::size_t RunOf(std::uint32_t offset, std::size_t hint) const;

    std::string_view shown_;
    const std::vector<StyledRun>* runs_ = nullptr;
    Settings settings_;
    const engine::FontMetrics* metrics_ = nullptr;
    std::vector<Line> lines_;
    std::vector<Piece> pieces_;
};

} // namespace platform::ui
