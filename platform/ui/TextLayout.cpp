#include "platform/ui/TextLayout.hpp"

#include "platform/engine/Utf8.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void TextLayout::Build(std::string_view shown, const std::vector<StyledRun>& runs, const Settings& settings,
                       const engine::FontMetrics& metrics) {
    shown_ = shown;
    runs_ = &runs;
    settings_ = settings;
    metrics_ = &metrics;
    lines_.clear();
    pieces_.clear();

    std::uint32_t lineStart = 0;
    float lineWidth = 0.0f;
    // The last place the line may break: after a run of spaces that starts at breakSpaces.
    bool canBreak = false;
    std::uint32_t breakSpaces = 0;
    std::uint32_t breakAfter = 0;
    float widthAfterBreak = 0.0f;
    bool lastWasSpace = false;
    // Spaces where a line was wrapped are not carried to the next line.
    bool afterWrap = false;
    std::size_t run = 0;
    const auto startLine = [&](std::uint32_t at, float width, bool wrapped) {
        lineStart = at;
        lineWidth = width;
        canBreak = false;
        lastWasSpace = false;
        afterWrap = wrapped;
    };
    for (std::uint32_t at = 0; at < shown.size();) {
        const auto decoded = engine::utf8::DecodeAt(shown, at);
        const auto next = static_cast<std::uint32_t>(at + decoded.length);
        run = RunOf(at, run);
        const bool space = decoded.codePoint == U' ';
        if (decoded.codePoint == U'\n') {
            EndLine(lineStart, at);
            startLine(next, 0.0f, false);
            at = next;
            continue;
        }
        if (space && afterWrap && at == lineStart) {
            startLine(next, 0.0f, true);
            at = next;
            continue;
        }
        const float advance = Advance(decoded.codePoint, run);
        if (settings.wrap && at > lineStart && lineWidth + advance > settings.width + 1e-3f) {
            if (space) {
                // A space that does not fit ends the line and is not shown.
                EndLine(lineStart, lastWasSpace && canBreak ? breakSpaces : at);
                startLine(next, 0.0f, true);
                at = next;
                continue;
            }
            if (canBreak && breakSpaces > lineStart) {
                EndLine(lineStart, breakSpaces);
                startLine(breakAfter, widthAfterBreak, true);
            } else {
                EndLine(lineStart, at);
                startLine(at, 0.0f, true);
            }
        }
        lineWidth += advance;
        if (space) {
            if (!lastWasSpace) {
                breakSpaces = at;
            }
            canBreak = true;
            breakAfter = next;
            widthAfterBreak = 0.0f;
        } else {
            widthAfterBreak += advance;
            afterWrap = false;
        }
        lastWasSpace = space;
        at = next;
    }
    EndLine(lineStart, static_cast<std::uint32_t>(shown.size()));
}

float TextLayout::width() const {
    float widest = 0.0f;
    for (const Line& line : lines_) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

TextLayout::Caret TextLayout::CaretAt(std::uint32_t offset) const {
    if (lines_.empty()) {
        return {};
    }
    for (std::uint32_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        const bool last = i + 1 == lines_.size();
        if (offset > line.end && !last && offset >= lines_[i + 1].begin) {
            continue;
        }
        float x = 0.0f;
        std::size_t run = RunOf(line.begin, 0);
        for (std::uint32_t at = line.begin; at < std::min(offset, line.end);) {
            const auto decoded = engine::utf8::DecodeAt(shown_, at);
            run = RunOf(at, run);
            x += Advance(decoded.codePoint, run);
            at += static_cast<std::uint32_t>(decoded.length);
        }
        return {i, x};
    }
    return {static_cast<std::uint32_t>(lines_.size() - 1), lines_.back().width};
}

std::uint32_t TextLayout::OffsetAt(std::uint32_t lineIndex, float x) const {
    if (lines_.empty()) {
        return 0;
    }
    const Line& line = lines_[std::min<std::size_t>(lineIndex, lines_.size() - 1)];
    float pen = 0.0f;
    std::size_t run = RunOf(line.begin, 0);
    for (std::uint32_t at = line.begin; at < line.end;) {
        const auto decoded = engine::utf8::DecodeAt(shown_, at);
        run = RunOf(at, run);
        const float advance = Advance(decoded.codePoint, run);
        if (x < pen + advance / 2.0f) {
            return at;
        }
        pen += advance;
        at += static_cast<std::uint32_t>(decoded.length);
    }
    return line.end;
}

bool TextLayout::BoldAt(std::size_t run) const {
    return settings_.bold || (run < runs_->size() && (*runs_)[run].bold);
}

float TextLayout::Advance(char32_t codePoint, std::size_t run) const {
    return metrics_->Advance(codePoint, settings_.fontSize, BoldAt(run));
}

std::size_t TextLayout::RunOf(std::uint32_t offset, std::size_t hint) const {
    const auto& runs = *runs_;
    if (hint < runs.size() && runs[hint].begin <= offset && offset < runs[hint].end) {
        return hint;
    }
    const auto found =
        std::upper_bound(runs.begin(), runs.end(), offset, [](std::uint32_t value, const StyledRun& r) { return value < r.end; });
    return static_cast<std::size_t>(found - runs.begin());
}

void TextLayout::EndLine(std::uint32_t begin, std::uint32_t end) {
    Line line{begin, end, static_cast<std::uint32_t>(pieces_.size()), 0, 0.0f};
    PlacePieces(line);
    lines_.push_back(line);
}

void TextLayout::PlacePieces(Line& line) {
    float pen = 0.0f;
    std::size_t run = RunOf(line.begin, 0);
    for (std::uint32_t at = line.begin; at < line.end;) {
        run = RunOf(at, run);
        const std::uint32_t pieceEnd = run < runs_->size() ? std::min(line.end, (*runs_)[run].end) : line.end;
        Piece piece{at, pieceEnd, static_cast<std::uint32_t>(run), pen, 0.0f};
        for (std::uint32_t p = at; p < pieceEnd;) {
            const auto decoded = engine::utf8::DecodeAt(shown_, p);
            piece.width += Advance(decoded.codePoint, run);
            p += static_cast<std::uint32_t>(decoded.length);
        }
        pen += piece.width;
        pieces_.push_back(piece);
        ++line.pieceCount;
        at = pieceEnd;
    }
    line.width = pen;
}

} // namespace platform::ui
