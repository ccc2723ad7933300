/*
 * Turns the game server's command line into its settings. ValueOptions holds one entry per option,
 * and its function checks the value and stores it in GameServerSettings; the shared parser and the
 * usage text both run from that table. ParseOptions sets the bundles folder first, lets the
 * arguments override it, and then checks the ports against each other, which no single option can
 * do. Any failure returns only a text, so half-filled settings never reach the caller.
 */
#include "app/game_server/Options.hpp"

#include "app/common/CommandLine.hpp"
#include "platform/rudp/Address.hpp"
#include "world/SeededRandom.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

namespace gameserver {

using server::game::GameServerSettings;

namespace {

// Long enough for any key a deployment picks; the client's is five characters.
constexpr std::size_t MaxKeyBytes = 64;

// Accepts 1 to 64 printable ASCII characters without spaces. The lower bound also drops bytes
// above 0x7F where char is signed, and the upper bound drops them where it is not.
[[nodiscard]] bool IsKey(std::string_view text) {
    return !text.empty() && text.size() <= MaxKeyBytes &&
           std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F; });
}

// An http or https address of printable ASCII, as the client opens or downloads it.
[[nodiscard]] bool IsWebAddress(std::string_view text) {
    constexpr std::size_t MaxAddressBytes = 512;
    const std::size_t scheme = text.starts_with("https://") ? 8 : text.starts_with("http://") ? 7 : 0;
    return scheme != 0 && text.size() > scheme && text.size() <= MaxAddressBytes &&
           std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7F; });
}

using ValueOption = app::commandline::ValueOption<GameServerSettings>;
using app::commandline::ParseNumber;

// Leaves the port untouched on bad input. "65536" does not fit the 16-bit type, so it is refused
// as a number rather than wrapped to 0.
[[nodiscard]] bool SetPort(std::string_view value, std::uint16_t& port) {
    const auto parsed = ParseNumber<std::uint16_t>(value, 0, 65535);
    if (parsed) {
        port = *parsed;
    }
    return parsed.has_value();
}

// Starts at 1, so a limit of 0 connections is refused instead of being read as none or unlimited.
[[nodiscard]] bool SetCount(std::string_view value, std::size_t& count) {
    const auto parsed = ParseNumber<std::size_t>(value, 1, 100000);
    if (parsed) {
        count = *parsed;
    }
    return parsed.has_value();
}

// The defaults in parentheses are only text for the usage. Apart from the bundles folder they are
// not set in this table or in ParseOptions, so a changed default needs its help text changed as
// well.
const ValueOption ValueOptions[] = {
    {"--bind", "ADDR", "IPv4 address every port listens on (127.0.0.1)",
     [](std::string_view value, GameServerSettings& settings) {
         // Parsed only to check the form, with 0 standing in for the port; the text itself is what
         // gets stored.
         const auto address = platform::rudp::Address::ParseLiteral(value, 0);
         if (!address || address->IsV6()) {
             return false;
         }
         settings.bindAddress = std::string(value);
         return true;
     }},
    {"--lobby-port", "N", "lobby port, 0 for any free one (8888)",
     [](std::string_view value, GameServerSettings& settings) { return SetPort(value, settings.lobbyPort); }},
    {"--table-port", "N", "table port, 0 for any free one (8889)",
     [](std::string_view value, GameServerSettings& settings) { return SetPort(value, settings.tablePort); }},
    {"--duel-port", "N", "duel port, 0 for any free one (the lobby port)",
     [](std::string_view value, GameServerSettings& settings) {
         // The setting is optional, and having no value differs from 0: none means the lobby port
         // serves the duels, 0 asks for any free port. It is therefore set only after the number
         // has parsed.
         std::uint16_t port = 0;
         if (!SetPort(value, port)) {
             return false;
         }
         settings.duelPort = port;
         return true;
     }},
    {"--key", "KEY", "connection key the clients present (the client's own default)",
     [](std::string_view value, GameServerSettings& settings) {
         if (!IsKey(value)) {
             return false;
         }
         settings.connectionKey = std::string(value);
         return true;
     }},
    {"--http-port", "N", "HTTP port serving the bundles, 0 for any free one (8890)",
     [](std::string_view value, GameServerSettings& settings) { return SetPort(value, settings.httpPort); }},
    {"--bundles", "DIR", "folder the HTTP port serves (the build's bundles/)",
     [](std::string_view value, GameServerSettings& settings) {
         settings.bundlesFolder = std::string(value);
         return !value.empty();
     }},
    {"--db", "PATH", "accounts database file, :memory: to keep none (game-server.db)",
     [](std::string_view value, GameServerSettings& settings) {
         settings.databasePath = std::string(value);
         return !value.empty();
     }},
    {"--argon2", "COST", "password hashing cost: interactive or minimum (interactive)",
     [](std::string_view value, GameServerSettings& settings) {
         // The words must match exactly; "Minimum" is a bad value.
         if (value == "interactive") {
             settings.hashLimits = server::accounts::PasswordHashLimits::Interactive();
         } else if (value == "minimum") {
             settings.hashLimits = server::accounts::PasswordHashLimits::Minimum();
         } else {
             return false;
         }
         return true;
     }},
    {"--daily-bonus", "N", "coins given at the first sign-in of a day, 0 for none (0)",
     [](std::string_view value, GameServerSettings& settings) {
         const auto parsed = ParseNumber<std::int32_t>(value, 0, 1'000'000'000);
         if (parsed) {
             settings.dailyBonus = *parsed;
         }
         return parsed.has_value();
     }},
    {"--min-version", "N", "lowest client version code let in (7)",
     [](std::string_view value, GameServerSettings& settings) {
         const auto parsed = ParseNumber<std::int32_t>(value, 0, 1'000'000);
         if (parsed) {
             settings.community.minClientVersion = *parsed;
         }
         return parsed.has_value();
     }},
    {"--update-url", "URL", "where an outdated client is sent to update (none)",
     [](std::string_view value, GameServerSettings& settings) {
         // Stored before it is checked, which does no harm because a false result makes
         // ParseOptions drop all the settings.
         settings.community.updateUrl = std::string(value);
         return IsWebAddress(value);
     }},
    {"--banner-base", "URL", "address the event banners' picture names are put after (none)",
     [](std::string_view value, GameServerSettings& settings) {
         settings.community.bannerBaseUrl = std::string(value);
         return IsWebAddress(value);
     }},
    {"--utc-offset", "MIN", "the calendar's zone in minutes east of UTC (420)",
     [](std::string_view value, GameServerSettings& settings) {
         // Allows 14 hours either way, -840 to 840 minutes; 420 is seven hours east.
         const auto parsed = ParseNumber<std::int32_t>(value, -14 * 60, 14 * 60);
         if (parsed) {
             settings.community.utcOffsetMinutes = *parsed;
         }
         return parsed.has_value();
     }},
    {"--store-key", "PATH", "the phone store's public key (PEM); no receipt is credited without one (none)",
     [](std::string_view value, GameServerSettings& settings) {
         // Only the path is taken here; the key file is not opened while parsing.
         settings.shop.storeKeyPath = std::string(value);
         return !value.empty();
     }},
    {"--max-clients", "N", "connections per port (256)",
     [](std::string_view value, GameServerSettings& settings) { return SetCount(value, settings.maxClients); }},
    {"--max-per-address", "N", "connections per port from one IP address (32)",
     [](std::string_view value, GameServerSettings& settings) {
         return SetCount(value, settings.maxClientsPerAddress);
     }},
    {"--seed", "N", "fish of the k-th table drawn from seed N + k, to replay a run (clock)",
     [](std::string_view value, GameServerSettings& settings) {
         const auto parsed = ParseNumber<std::uint32_t>(value, 0, UINT32_MAX);
         if (parsed) {
             // The counter sits behind a shared pointer so that copies of this function go on
             // counting together and do not repeat seeds. It starts at 0: with --seed 100 the
             // first three calls use 100, 101 and 102.
             settings.tables.makeRandom = [seed = *parsed, made = std::make_shared<std::uint32_t>(0)] {
                 // Wraps past the largest seed, as the engine's seed does.
                 return std::make_unique<RozIz::Libs::SeededRandom>(seed + (*made)++);
             };
         }
         return parsed.has_value();
     }},
};

} // namespace

std::string Usage() {
    return app::commandline::Usage<GameServerSettings>(
        "usage: game-server [OPTION]...\n"
        "The local game server: the lobby port and the table port of the fish-shooting game.\n"
        "Stops cleanly on SIGINT or SIGTERM.\n",
        ValueOptions);
}

std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> args) {
    Options options;
    // Set before parsing so that --bundles can replace it.
    options.settings.bundlesFolder = ROZIZ_DEFAULT_BUNDLES_DIR;
    const auto parsed = app::commandline::Parse<GameServerSettings>(args, ValueOptions, options.settings);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return *error;
    }
    options.help = std::get<app::commandline::Parsed>(parsed).help;
    GameServerSettings& settings = options.settings;
    // Port 0 is left out of the comparison, since two zeros each ask for a free port and do not
    // clash. With the default table port of 8889, --lobby-port 8889 is refused.
    if (settings.lobbyPort != 0 && settings.lobbyPort == settings.tablePort) {
        return std::string("the lobby and table ports must differ");
    }
    // The lobby port named as the duel port serves the duels itself.
    if (settings.duelPort && *settings.duelPort != 0 && *settings.duelPort == settings.lobbyPort) {
        settings.duelPort.reset();
    }
    // Reached with a value only when the duel port is one of its own. With lobby 8888 and table
    // 8889, --duel-port 8888 was cleared above, 8889 is refused here and 9000 is kept.
    if (settings.duelPort && *settings.duelPort != 0 && *settings.duelPort == settings.tablePort) {
        return std::string("the duel port must differ from the table port");
    }
    return options;
}

} // namespace gameserver
