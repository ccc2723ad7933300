/*
 * Turns a comma-separated text into the process-wide table of texts by key. On waking, the
 * component finds the file from the UI's scene folder and reads it whole; Load then checks the
 * size and passes the text through SplitCsvGrid, SplitCsvLine and ReadField to DebugOutputGrid,
 * which fills the map. Loading adds to the table and never clears it, so a second load only brings
 * in new keys.
 */
#include "shell/language/CSVReader.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Files.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/Ui.hpp"

#include <algorithm>
#include <filesystem>

namespace shell::language {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Every doubled quote as one quote.
[[nodiscard]] std::string CollapseQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Pairs are taken from the left: three quotes in a row give two, and so do four.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
        }
    }
    return out;
}

// The position of the quote that closes a quoted field opened at `open`, skipping doubled
// quotes; npos when the line has none.
[[nodiscard]] std::size_t ClosingQuote(std::string_view line, std::size_t open) {
    std::size_t i = open + 1;
    while (i < line.size()) {
        if (line[i] != '"') {
            ++i;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            i += 2;
        } else {
            return i;
        }
    }
    return std::string_view::npos;
}

// The field that starts at `position`; leaves `position` at the comma after it or at the end.
[[nodiscard]] std::string ReadField(std::string_view line, std::size_t& position) {
    std::string field;
    std::size_t rest = position;
    // `position` must be inside the line, since its character is read at once. For the line
    // "a,b"c,d from 0, the closing quote is at 4, the c after it is added, and the field is a,bc
    // with `position` left at 6.
    if (line[position] == '"') {
        const std::size_t close = ClosingQuote(line, position);
        // Without a closing quote `rest` stays at the opening one, so the field is read as plain
        // text up to the next comma, quote included.
        if (close != std::string_view::npos) {
            field = CollapseQuotes(line.substr(position + 1, close - position - 1));
            rest = close + 1;
        }
    }
    const std::size_t comma = std::min(line.find(',', rest), line.size());
    field += CollapseQuotes(line.substr(rest, comma - rest));
    position = comma;
    return field;
}

// The built-in assets: the folder above the scene files' folder.
[[nodiscard]] std::filesystem::path BuiltinAssetsFolder(platform::ui::Ui& ui) {
    std::filesystem::path scenes = ui.files().root();
    // A path with a trailing slash has an empty file name, and its parent is the same folder
    // without the slash. Without this step the result would be assets/scenes instead of assets.
    if (!scenes.has_filename()) {
        scenes = scenes.parent_path(); // "assets/scenes/"
    }
    return scenes.parent_path();
}

} // namespace

void CSVReader::Register(platform::ui::ComponentRegistry& registry) { registry.Register<CSVReader>("CSVReader"); }

void CSVReader::Awake() {
    platform::ui::Ui* ui = platform::ui::Ui::Of(engine());
    if (ui == nullptr) {
        platform::log::Debug("Language table: no UI, so no built-in resources to read");
        return;
    }
    const std::filesystem::path file = BuiltinAssetsFolder(*ui) / Resource;
    const auto read = platform::engine::files::ReadWhole(file, MaxTextBytes);
    if (!read.bytes) {
        platform::log::Debug("Language table " + file.string() + " not read: " + read.error);
        return;
    }
    Load(*read.bytes);
}

void CSVReader::Load(std::string_view text) {
    if (text.size() > MaxTextBytes) {
        platform::log::Debug("Language table of " + std::to_string(text.size()) + " bytes refused, the limit is " +
                             std::to_string(MaxTextBytes));
        return;
    }
    // Left in place, the mark would become part of the first line's key and lookups of that key
    // would miss.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    DebugOutputGrid(SplitCsvGrid(text));
}

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view text) {
    Grid grid;
    std::size_t start = 0;
    // With `<=`, a text that ends in a line feed yields one last empty line, and an empty text
    // yields one too; DebugOutputGrid skips them.
    while (start <= text.size()) {
        if (grid.size() == MaxLines) {
            // When only that last empty line is left at the limit, no text is lost and nothing is
            // logged.
            if (start < text.size()) {
                platform::log::Debug("Language table: lines after line " + std::to_string(MaxLines) + " left out");
            }
            break;
        }
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        grid.push_back(SplitCsvLine(line));
        start = end + 1;
    }
    return grid;
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    if (line.empty()) {
        return fields;
    }
    std::size_t position = 0;
    while (fields.size() < MaxFieldsPerLine) {
        // For the line "a," the first field ends at 1, the step over the comma makes it 2, which
        // is the length, and the result is two fields.
        if (position == line.size()) {
            // A comma at the end of the line leaves one more, empty field.
            fields.emplace_back();
            break;
        }
        fields.push_back(ReadField(line, position));
        if (position == line.size()) {
            break;
        }
        ++position; // the comma
    }
    return fields;
}

void CSVReader::DebugOutputGrid(const Grid& grid) {
    for (const auto& fields : grid) {
        if (!fields.empty()) {
            // A line with just a key gets an empty row, and a line that starts with a comma is
            // stored under the empty key.
            listLanguage.try_emplace(fields.front(), fields.begin() + 1, fields.end());
        }
    }
}

} // namespace shell::language
