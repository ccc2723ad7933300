/*
 * Works out the pixel size of an svg picture from its root start tag, without a full XML parse.
 * ReadSvgSize skips the prolog, collects width, height and viewBox from the root element, turns
 * them into numbers and picks or derives the size. The helpers pass string views into the caller's
 * text, so these are good just as long as that text lives. A failed step gives an empty size and
 * an error text.
 */
#include "platform/engine/SvgSize.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace platform::engine {
namespace {

// Only the start of a file is read: the root element comes before any drawing.
constexpr std::size_t HeadLimit = 64 * 1024;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// Skips the prolog (declaration, comments, processing instructions, a doctype with or
// without an internal subset) up to the first element's '<'. Empty when there is none.
std::string_view SkipProlog(std::string_view text) {
    // A UTF-8 byte order mark is not a blank to TrimLeft, so left in place it would hide the first
    // '<'.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    // Each pass drops one prolog item. Comments are tested before other declarations because they
    // share the first two characters but may contain '>'.
    for (;;) {
        text = TrimLeft(text);
        std::string_view close;
        if (text.starts_with("<?")) {
            close = "?>";
        } else if (text.starts_with("<!--")) {
            close = "-->";
        } else if (text.starts_with("<!")) {
            // Declarations in an internal subset have a '>' of their own, so a '[' before the
            // first '>' moves the end of the doctype to "]>".
            const auto bracket = text.find('[');
            close = bracket != std::string_view::npos && bracket < text.find('>') ? "]>" : ">";
        } else {
            return text.starts_with("<") ? text : std::string_view{};
        }
        const auto end = text.find(close);
        if (end == std::string_view::npos) {
            return {};
        }
        text.remove_prefix(end + close.size());
    }
}

struct RootAttributes {
    std::optional<std::string_view> width;
    std::optional<std::string_view> height;
    std::optional<std::string_view> viewBox;
};

// Reads the root element's attributes; nullopt when the root is not an svg element or its
// start tag is malformed.
std::optional<RootAttributes> ReadRoot(std::string_view tag) {
    // Needs non-empty text starting with '<', which is what SkipProlog returns when it finds an
    // element.
    tag.remove_prefix(1); // '<'
    std::size_t nameEnd = 0;
    while (nameEnd < tag.size() && !IsSpace(tag[nameEnd]) && tag[nameEnd] != '>' && tag[nameEnd] != '/') {
        ++nameEnd;
    }
    std::string_view name = tag.substr(0, nameEnd);
    // A namespace prefix is dropped, so "svg:svg" is accepted as "svg".
    if (const auto colon = name.find(':'); colon != std::string_view::npos) {
        name.remove_prefix(colon + 1);
    }
    if (name != "svg") {
        return std::nullopt;
    }
    tag.remove_prefix(nameEnd);
    RootAttributes root;
    for (;;) {
        tag = TrimLeft(tag);
        if (tag.empty()) {
            return std::nullopt;
        }
        // Either '>' or the '/' of a self-closing tag ends the attributes. Running out of text
        // first counts as malformed, also when HeadLimit cut the tag short.
        if (tag.front() == '>' || tag.front() == '/') {
            return root;
        }
        const auto equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view attribute = tag.substr(0, equals);
        while (!attribute.empty() && IsSpace(attribute.back())) {
            attribute.remove_suffix(1);
        }
        tag = TrimLeft(tag.substr(equals + 1));
        if (tag.empty() || (tag.front() != '"' && tag.front() != '\'')) {
            return std::nullopt;
        }
        // The value runs to the same quote character that opened it, so the other kind may appear
        // inside.
        const auto valueEnd = tag.find(tag.front(), 1);
        if (valueEnd == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view value = tag.substr(1, valueEnd - 1);
        tag.remove_prefix(valueEnd + 1);
        if (attribute == "width") {
            root.width = value;
        } else if (attribute == "height") {
            root.height = value;
        } else if (attribute == "viewBox") {
            root.viewBox = value;
        }
    }
}

std::optional<float> ParseNumber(std::string_view& text) {
    text = TrimLeft(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan"; isfinite turns those away.
    if (error != std::errc{} || !std::isfinite(value)) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// A length in pixels; nullopt for relative units (%, em, ex) and anything unreadable.
std::optional<float> ParseLength(std::string_view text) {
    const auto number = ParseNumber(text);
    if (!number) {
        return std::nullopt;
    }
    struct Unit {
        std::string_view name;
        float pixels;
    };
    // Pixels per unit at 96 to the inch: 72pt, 6pc and 25.4mm each come to 96. The empty name
    // stands for a plain number.
    static constexpr std::array<Unit, 7> Units{{{"", 1.0f},
                                                {"px", 1.0f},
                                                {"pt", 96.0f / 72.0f},
                                                {"pc", 16.0f},
                                                {"in", 96.0f},
                                                {"cm", 96.0f / 2.54f},
                                                {"mm", 96.0f / 25.4f}}};
    // Blanks are dropped after the unit but not before it: "10px " is read, "10 px" is not.
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    for (const Unit& unit : Units) {
        if (text == unit.name) {
            return *number * unit.pixels;
        }
    }
    return std::nullopt;
}

// Reads four numbers, with at most one comma before each but the first, and keeps the last two: "0
// 0 100 50" gives 100 by 50. The first two must still be readable, and extra text after the fourth
// fails the whole value.
std::optional<Vec2> ParseViewBoxSize(std::string_view text) {
    std::array<float, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        text = TrimLeft(text);
        if (i > 0 && !text.empty() && text.front() == ',') {
            text.remove_prefix(1);
        }
        const auto value = ParseNumber(text);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    if (!TrimLeft(text).empty()) {
        return std::nullopt;
    }
    return Vec2{values[2], values[3]};
}

// NaN fails too, since its comparisons are false.
bool Usable(float side) { return side > 0.0f && side <= MaxSvgSide; }

} // namespace

SvgSizeResult ReadSvgSize(std::string_view svgText) {
    const std::string_view tag = SkipProlog(svgText.substr(0, HeadLimit));
    if (tag.empty()) {
        return {std::nullopt, "no root element"};
    }
    const auto root = ReadRoot(tag);
    if (!root) {
        return {std::nullopt, "the root element is not a readable <svg> start tag"};
    }
    const std::optional<float> width = root->width ? ParseLength(*root->width) : std::nullopt;
    const std::optional<float> height = root->height ? ParseLength(*root->height) : std::nullopt;
    const std::optional<Vec2> box = root->viewBox ? ParseViewBoxSize(*root->viewBox) : std::nullopt;
    // An attribute that is present but unreadable is an error even if the others would do: a width
    // of "100%" fails despite a good viewBox.
    if ((root->width && !width) || (root->height && !height) || (root->viewBox && !box)) {
        return {std::nullopt, "width, height or viewBox is not an absolute size"};
    }
    // Plain values from here: GCC 12 misreads optionals read twice as maybe uninitialized.
    const float w = width.value_or(0.0f);
    const float h = height.value_or(0.0f);
    const Vec2 viewBox = box.value_or(Vec2{});
    Vec2 size;
    if (width && height) {
        size = {w, h};
    } else if (viewBox.x > 0.0f && viewBox.y > 0.0f) {
        // The missing side follows the viewBox's aspect ratio. With a 100 by 50 box, width 200
        // gives height 200 * 50 / 100 = 100, and height 25 gives width 50; with neither, the box
        // itself is the size.
        size = width ? Vec2{w, w * viewBox.y / viewBox.x} : height ? Vec2{h * viewBox.x / viewBox.y, h} : viewBox;
    } else {
        return {std::nullopt, "neither width and height nor a viewBox"};
    }
    // Explicit width and height are taken as given above, so a zero or negative one is caught
    // here.
    if (!Usable(size.x) || !Usable(size.y)) {
        return {std::nullopt, "size out of range"};
    }
    return {size, {}};
}

} // namespace platform::engine
