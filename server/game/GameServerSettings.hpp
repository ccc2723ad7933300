#pragma once

#include "messaging/FacadeWiring.hpp"
#include "server/accounts/PasswordHasher.hpp"
#include "server/community/CommunitySettings.hpp"
#include "server/shop/ShopSettings.hpp"
#include "server/tables/TableSettings.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace server::game {

// Everything the local server is started with. The defaults are the client's: the lobby port
// of its port list (8888) and its connection key; loopback only.
struct GameServerSettings {
    // An IPv4 literal every port binds; "0.0.0.0" for every interface.
    std::string bindAddress = "127.0.0.1";
    // 0 asks the system for a free port (tests); the two must differ otherwise.
    std::uint16_t lobbyPort = 8888;
    std::uint16_t tablePort = 8889;
    // The duel tables' port (the client's GM.portSolo). None: the lobby port serves them, as
    // the client's default duel port is the lobby's 8888. A port: one of their own, which
    // must differ from the other two (0 a free one).
    std::optional<std::uint16_t> duelPort;
    std::string connectionKey{RozIz::Libs::FacadeWiring::DefaultConnectionKey};
    // The SQLite file of the accounts; ":memory:" keeps them in memory for one run.
    std::string databasePath = "game-server.db";
    accounts::PasswordHashLimits hashLimits = accounts::PasswordHashLimits::Interactive();
    // Threads that hash and verify passwords, off the main loop (each hash at the interactive
    // limits takes about 64 MiB while it runs).
    std::size_t passwordWorkers = 2;
    // Credited at the first sign-in of each UTC day; 0 is off.
    std::int32_t dailyBonus = 0;
    // Per port.
    std::size_t maxClients = 256;
    std::size_t maxClientsPerAddress = 32;
    // Bytes queued towards one client and not yet acknowledged: a client past it does not
    // read, and is disconnected.
    std::size_t maxQueuedBytesPerClient = 4 * 1024 * 1024;
    // A connection that has not signed in this long after it was made is closed.
    std::chrono::milliseconds signInTimeout{30000};
    // The tables: balance writes, chat and shot bounds, the duels' count-down and
    // invitations, the worlds' random source.
    tables::TableSettings tables;
    // The lobby home, mailbox, rankings, phone verification and daily rewards, and the version
    // gate of the sign-in replies.
    community::CommunitySettings community;
    // The shop: card prices (advertised in "meta" too), the store's key, list lengths.
    shop::ShopSettings shop;
    // How long the main loop sleeps between passes.
    std::chrono::milliseconds pollInterval{2};
    // The HTTP port serving the scene bundles below bundlesFolder, bound to bindAddress; it
    // is opened only when bundlesFolder is set. The default port is the one the client's
    // default bundle address names (CPlayer::DefaultBundleBaseAddress); 0 picks a free one.
    std::uint16_t httpPort = 8890;
    std::string bundlesFolder;
};

} // namespace server::game
