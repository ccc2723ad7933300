#pragma once

#include "messaging/FacadeWiring.hpp"
#include "server/accounts/PasswordHasher.hpp"
#include "server/tables/TableSettings.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace server::game {

// Everything the local server is started with. The defaults are the client's: the lobby port
// of its port list (8888) and its connection key; loopback only.
struct GameServerSettings {
    // An IPv4 literal both ports bind; "0.0.0.0" for every interface.
    std::string bindAddress = "127.0.0.1";
    // 0 asks the system for a free port (tests); the two must differ otherwise.
    std::uint16_t lobbyPort = 8888;
    std::uint16_t tablePort = 8889;
    std::string connectionKey{RozIz::Libs::FacadeWiring::DefaultConnectionKey};
    // The SQLite file of the accounts; ":memory:" keeps them in memory for one run.
    std::string databasePath = "game-server.db";
    accounts::PasswordHashLimits hashLimits = accounts::PasswordHashLimits::Interactive();
    // Credited at the first sign-in of each UTC day; 0 is off.
    std::int32_t dailyBonus = 0;
    // Per port.
    std::size_t maxClients = 256;
    std::size_t maxClientsPerAddress = 32;
    // The open tables: balance writes, chat and shot bounds, the worlds' random source.
    tables::TableSettings tables;
    // How long the main loop sleeps between passes.
    std::chrono::milliseconds pollInterval{2};
    // The HTTP port serving the scene bundles below bundlesFolder, bound to bindAddress; it
    // is opened only when bundlesFolder is set. The default port is the one the client's
    // default bundle address names (CPlayer::DefaultBundleBaseAddress); 0 picks a free one.
    std::uint16_t httpPort = 8890;
    std::string bundlesFolder;
};

} // namespace server::game
