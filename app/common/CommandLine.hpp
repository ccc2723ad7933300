#pragma once

// The command lines of the tools: "--name value" options described once in a table that
// drives both parsing and the usage text.
#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace app::commandline {

// A decimal number within [low, high], or nothing.
template <typename Number>
[[nodiscard]] std::optional<Number> ParseNumber(std::string_view text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written so a NaN, which compares false with everything, is out of range too.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= low && value <= high)) {
        return std::nullopt;
    }
    return value;
}

// One option that takes a value: applies it to the settings, or says it cannot.
template <class Settings>
struct ValueOption {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    std::function<bool(std::string_view value, Settings& settings)> apply;
};

// Where the help texts of the usage lines start.
inline constexpr std::size_t HelpColumn = 24;

// The usage text: the header, then one line per option and --help.
template <class Settings>
[[nodiscard]] std::string Usage(std::string_view header, std::span<const ValueOption<Settings>> options) {
    std::string text(header);
    const auto line = [&text](std::string_view synopsis, std::string_view help) {
        text += "  " + std::string(synopsis) + std::string(HelpColumn - std::min(HelpColumn, synopsis.size()), ' ') +
                std::string(help) + "\n";
    };
    for (const auto& option : options) {
        line(std::string(option.name) + " " + std::string(option.value), option.help);
    }
    line("--help", "this text");
    return text;
}

struct Parsed {
    bool help = false;
};

// Applies the arguments (without the program name) to the settings; the text of what is
// wrong otherwise. A bad value is not echoed: it may be a key a log must not carry.
template <class Settings>
[[nodiscard]] std::variant<Parsed, std::string> Parse(std::span<const std::string_view> args,
                                                      std::span<const ValueOption<Settings>> options,
                                                      Settings& settings) {
    Parsed parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            parsed.help = true;
            continue;
        }
        const auto option = std::ranges::find(options, args[i], &ValueOption<Settings>::name);
        if (option == options.end()) {
            return "unknown option: " + std::string(args[i]);
        }
        if (i + 1 >= args.size()) {
            return std::string(args[i]) + " needs a value";
        }
        ++i;
        if (!option->apply(args[i], settings)) {
            return "bad value for " + std::string(args[i - 1]);
        }
    }
    return parsed;
}

} // namespace app::commandline
