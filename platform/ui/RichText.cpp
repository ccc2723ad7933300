/*
 * Parses in passes over a token list. Tokenize cuts the source into text and tag tokens, Match
 * marks the tags that pair up, and Emit walks the tokens in order, turning matched tags into style
 * changes and the rest into shown text. Match must finish before Emit, because an opening tag
 * takes effect only if its closing tag is found later. With rich off, the source becomes a single
 * text token and goes straight to Emit.
 */
#include "platform/ui/RichText.hpp"

#include "platform/engine/Utf8.hpp"
#include "platform/ui/ColorText.hpp"

#include <optional>

namespace platform::ui {
namespace {

constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";
// Longer tags are text: no real one is, and it bounds the look-ahead.
constexpr std::size_t MaxTagLength = 40;

struct TagRead {
    std::size_t length = 0;  // the whole tag with its brackets; 0 when it is no tag
    bool closing = false;
    bool bold = false;
    std::optional<engine::Color> color;
    bool noParse = false;
};

std::string_view Unquoted(std::string_view value) {
    // The size check stops a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The tag starting at source[at] == '<'.
TagRead ReadTag(std::string_view source, std::size_t at) {
    const std::size_t close = source.find('>', at);
    if (close == std::string_view::npos || close - at > MaxTagLength) {
        return {};
    }
    const std::string_view inside = source.substr(at + 1, close - at - 1);
    TagRead tag;
    tag.length = close - at + 1;
    if (inside == "b" || inside == "/b") {
        tag.bold = true;
        tag.closing = inside.front() == '/';
    } else if (inside == "/color") {
        tag.closing = true;
        // Only marks the tag as a colour tag; Emit never reads the colour of a closing tag.
        tag.color = engine::Color{};
    } else if (inside.starts_with("color=")) {
        tag.color = ParseColorText(Unquoted(inside.substr(6)));
        // A colour that cannot be read makes the whole tag plain text, as length stays 0.
        if (!tag.color) {
            return {};
        }
    } else if (inside == "noparse") {
        tag.noParse = true;
    } else {
        return {};
    }
    return tag;
}

} // namespace

// The kind stays None, which means text; Tokenize also builds its tag tokens from this and sets
// the kind afterwards.
RichText::Token RichText::TextToken(std::size_t begin, std::size_t end) {
    Token token;
    token.begin = static_cast<std::uint32_t>(begin);
    token.end = static_cast<std::uint32_t>(end);
    return token;
}

void RichText::Parse(std::string_view source, bool rich) {
    tokens_.clear();
    shown_.clear();
    runs_.clear();
    if (rich) {
        Tokenize(source);
        Match();
    } else {
        tokens_.push_back(TextToken(0, source.size()));
    }
    Emit(source);
}

void RichText::Tokenize(std::string_view source) {
    // Where the text not yet in a token begins. Paths that reject a tag move only at, so the
    // rejected bytes stay in the pending text and come out with it.
    std::size_t textStart = 0;
    const auto flushText = [&](std::size_t end) {
        if (end > textStart) {
            tokens_.push_back(TextToken(textStart, end));
        }
    };
    for (std::size_t at = 0; at < source.size();) {
        if (source[at] != '<') {
            ++at;
            continue;
        }
        const TagRead tag = ReadTag(source, at);
        if (tag.length == 0) {
            ++at;
            continue;
        }
        if (tag.noParse) {
            const std::size_t end = source.find(NoParseClose, at + tag.length);
            if (end == std::string_view::npos) {
                // Never closed: the tag itself is text and parsing goes on after it.
                at += tag.length;
                continue;
            }
            flushText(at);
            // The token covers just the inside, so neither noparse tag is shown. Scanning resumes
            // after the closing one, which is why tags in between are never read.
            tokens_.push_back(TextToken(at + NoParseOpen.size(), end));
            at = end + NoParseClose.size();
            textStart = at;
            continue;
        }
        flushText(at);
        Token token = TextToken(at, at + tag.length);
        token.kind = tag.bold ? TagKind::Bold : TagKind::Color;
        token.closing = tag.closing;
        if (tag.color) {
            token.color = *tag.color;
        }
        tokens_.push_back(token);
        at += tag.length;
        textStart = at;
    }
    flushText(source.size());
}

// Pairs each closing tag with the innermost open one when it is of the same kind; anything
// left unpaired is shown as text.
void RichText::Match() {
    open_.clear();
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        Token& token = tokens_[i];
        if (token.kind == TagKind::None) {
            continue;
        }
        // Only the top of the stack can be paired, so matched pairs always nest. For bold open,
        // colour open, bold close, colour close, the bold close meets the colour on top and stays
        // text, the colour pair matches, and the bold open is left over as text too.
        if (!token.closing) {
            open_.push_back(i);
        } else if (!open_.empty() && tokens_[open_.back()].kind == token.kind) {
            tokens_[open_.back()].matched = true;
            token.matched = true;
            open_.pop_back();
        }
    }
}

void RichText::Emit(std::string_view source) {
    colors_.clear();
    // A depth rather than a flag: closing an inner bold leaves the outer one in force.
    int boldDepth = 0;
    for (const Token& token : tokens_) {
        const std::string_view text = source.substr(token.begin, token.end - token.begin);
        if (token.kind != TagKind::None && token.matched) {
            if (token.kind == TagKind::Bold) {
                boldDepth += token.closing ? -1 : 1;
            } else if (token.closing) {
                // Cannot run on an empty stack, since a matched closing tag has its opening one
                // earlier in the list.
                colors_.pop_back();
            } else {
                colors_.push_back(token.color);
            }
            continue;
        }
        AppendText(text, !colors_.empty(), colors_.empty() ? engine::Color{} : colors_.back(), boldDepth > 0);
    }
}

void RichText::AppendText(std::string_view text, bool hasColor, const engine::Color& color, bool bold) {
    if (text.empty()) {
        return;
    }
    // Run offsets count bytes of shown_, not of the source: removed tags shift them, and invalid
    // input can change length when it is replaced.
    const auto begin = static_cast<std::uint32_t>(shown_.size());
    engine::utf8::ForEach(text, [this](char32_t codePoint, std::size_t, std::size_t) {
        engine::utf8::Append(shown_, codePoint);
    });
    const auto end = static_cast<std::uint32_t>(shown_.size());
    if (!runs_.empty()) {
        StyledRun& last = runs_.back();
        // Extends the last run when the style is the same, so text around an unmatched tag stays
        // in one run. The colour is compared only when it applies.
        if (last.end == begin && last.hasColor == hasColor && last.bold == bold && (!hasColor || last.color == color)) {
            last.end = end;
            return;
        }
    }
    runs_.push_back({begin, end, hasColor, color, bold});
}

std::string RichText::Plain(std::string_view text) {
    // Inside noparse only its own closing tag means anything; each one in the text is cut in
    // two: the noparse ends, a lone "<" follows (no tag begins with "<<"), and a new noparse
    // shows the rest of it.
    std::string wrapped(NoParseOpen);
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(NoParseClose, at);
        if (found == std::string_view::npos) {
            wrapped.append(text.substr(at));
            break;
        }
        wrapped.append(text.substr(at, found - at));
        wrapped.append("</noparse><<noparse>/noparse>");
        at = found + NoParseClose.size();
    }
    // Empty text gives just the pair of tags, which a rich label shows as nothing.
    wrapped.append(NoParseClose);
    return wrapped;
}

} // namespace platform::ui
