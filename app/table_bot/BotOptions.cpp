/*
 * Turns the bot's command line into settings. The ValueOptions table pairs each option's name and
 * help text with a setter, and both the parser and the usage text are driven by it, so a new entry
 * serves both. ParseOptions starts from the defaults in BotSettings, lets the setters overwrite
 * them, and then applies the rules that involve more than one option.
 */
#include "app/table_bot/BotOptions.hpp"

#include "app/common/CommandLine.hpp"

namespace tablebot {
namespace {

using app::commandline::ParseNumber;
using ValueOption = app::commandline::ValueOption<BotSettings>;

// The text is stored even when empty, but the false result marks an empty value as refused.
[[nodiscard]] bool SetText(std::string_view value, std::string& text) {
    text = std::string(value);
    return !value.empty();
}

// The values in parentheses are defaults written by hand, so they must be changed together with
// BotSettings and ParseOptions.
const ValueOption ValueOptions[] = {
    {"--host", "HOST", "address of the game server (127.0.0.1)",
     [](std::string_view value, BotSettings& settings) { return SetText(value, settings.host); }},
    {"--port", "N", "lobby port of the game server (8888)",
     [](std::string_view value, BotSettings& settings) {
         const auto port = ParseNumber<std::uint16_t>(value, 1, 65535);
         // When the number is refused the earlier port stays and false is returned: 70000 is out
         // of range and leaves 8888 in place.
         settings.port = port.value_or(settings.port);
         return port.has_value();
     }},
    {"--key", "KEY", "connection key (the client's default)",
     [](std::string_view value, BotSettings& settings) { return SetText(value, settings.connectionKey); }},
    {"--user", "NAME", "sign in with this account instead of the device",
     [](std::string_view value, BotSettings& settings) { return SetText(value, settings.username); }},
    {"--password", "TEXT", "the account's password",
     [](std::string_view value, BotSettings& settings) { return SetText(value, settings.password); }},
    {"--device", "ID", "device id of the quick login (bot-<seed>)",
     [](std::string_view value, BotSettings& settings) { return SetText(value, settings.deviceId); }},
    {"--room", "N", "fish room, 1 to 3 (1)",
     [](std::string_view value, BotSettings& settings) {
         const auto room = ParseNumber<std::int32_t>(value, 0, 10);
         settings.room = room.value_or(settings.room);
         return room.has_value();
     }},
    {"--seconds", "S", "how long to shoot (10)",
     [](std::string_view value, BotSettings& settings) {
         const auto seconds = ParseNumber<std::uint32_t>(value, 1, 86400);
         // The setting is a double, but the option takes whole seconds, up to one day. The cast
         // gives the fallback the same type as the parsed number.
         settings.seconds = seconds.value_or(static_cast<std::uint32_t>(settings.seconds));
         return seconds.has_value();
     }},
    {"--seed", "N", "seed of the bot's choices (1)",
     [](std::string_view value, BotSettings& settings) {
         const auto seed = ParseNumber<std::uint32_t>(value, 0, UINT32_MAX);
         // The whole 32-bit range is accepted, 0 included.
         settings.seed = seed.value_or(settings.seed);
         return seed.has_value();
     }},
};

} // namespace

std::string Usage() {
    return app::commandline::Usage<BotSettings>(
        "usage: table-bot [OPTION]...\n"
        "A headless player: signs in, sits at a fish table, shoots at fish, leaves, and checks the\n"
        "balance the server kept.\n",
        ValueOptions);
}

std::variant<BotOptions, std::string> ParseOptions(std::span<const std::string_view> args) {
    BotOptions options;
    const auto parsed = app::commandline::Parse<BotSettings>(args, ValueOptions, options.settings);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return *error;
    }
    options.help = std::get<app::commandline::Parsed>(parsed).help;
    // Two emptiness tests that differ mean one of the pair was left out: a user alone gives false
    // != true and is refused. Both missing is fine and leaves the quick login by device.
    if (options.settings.username.empty() != options.settings.password.empty()) {
        return std::string("--user and --password go together");
    }
    // Done after parsing, because the seed may be given anywhere on the line: "--seed 7" without a
    // device id gives "bot-7".
    if (options.settings.deviceId.empty()) {
        options.settings.deviceId = "bot-" + std::to_string(options.settings.seed);
    }
    return options;
}

} // namespace tablebot
