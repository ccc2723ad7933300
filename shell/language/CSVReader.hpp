#pragma once

#include "platform/engine/Component.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::language {

// The language table: a comma-separated text with one row per key. Column 0 is the key,
// then one column per language in the order of RozIz::client::Language (vi, en, th).
//
// Fields are split at commas. A field that starts with a quote and has a closing one is
// quoted: commas inside it are text, a doubled quote inside it is one quote, and text after
// the closing quote (up to the next comma) is added to it. Anywhere else a quote is text,
// though a doubled quote still reads as one. Lines end at a line feed, with or without a
// carriage return before it; a field never spans lines.
//
// The loaded table is process-wide. The component fills it when it wakes, from the built-in
// text resource Resource: below the folder that holds the UI's scene files' folder (assets/ for
// assets/scenes). It wakes before every other component that wakes with it (WakeOrder), so
// the table is filled before any localised widget of its scene reads it. A file that is
// missing or too large is logged and adds nothing. Main thread only.
class CSVReader final : public platform::engine::Component {
public:
    using Grid = std::vector<std::vector<std::string>>;

    static constexpr std::string_view Resource = "language/language.csv";
    static constexpr int TableWakeOrder = -1000;

    // The scene-file type "CSVReader" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

    // Bounds on one text: larger texts, later lines and later fields are left out.
    static constexpr std::size_t MaxTextBytes = 1024 * 1024;
    static constexpr std::size_t MaxLines = 16 * 1024;
    static constexpr std::size_t MaxFieldsPerLine = 16;

    // Key to the row's texts, one per language column (the fields after the key).
    static inline std::map<std::string, std::vector<std::string>, std::less<>> listLanguage;

    // Reads a table text into listLanguage (SplitCsvGrid, then DebugOutputGrid). A leading
    // UTF-8 byte-order mark is skipped. A text above MaxTextBytes is refused and logged;
    // lines beyond MaxLines are dropped and logged.
    static void Load(std::string_view text);

    // The fields of every line, in order; an empty line has none.
    [[nodiscard]] static Grid SplitCsvGrid(std::string_view text);
    // The fields of one line (without its line feed), at most MaxFieldsPerLine.
    [[nodiscard]] static std::vector<std::string> SplitCsvLine(std::string_view line);
    // Adds one row per line of the grid that has a key: field 0 is the key, the rest are its
    // texts. A key already in the table keeps its row, so the first row of a key wins.
    static void DebugOutputGrid(const Grid& grid);

    [[nodiscard]] int WakeOrder() const override { return TableWakeOrder; }

protected:
    void Awake() override;
};

} // namespace shell::language
