/*
 * Builds the server from its settings, drives it pass by pass and takes it down in a fixed order.
 * The constructor derives each part's options from the one settings object and gives every port a
 * router over a list of services; the routers share one client directory. Poll moves network input
 * and finished password work into the services and then ticks them. Run repeats Poll until its
 * flag is set and ends with Stop, which the destructor calls as well.
 */
#include "server/game/GameServer.hpp"

#include "platform/log/Log.hpp"
#include "server/lobby/LobbyMeta.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

namespace server::game {

namespace {

// Throws before anything is opened, as settings_ is the first member built. Port 0 is exempt
// because it asks for a free port: 8888 for both lobby and table is refused, 0 for both passes.
[[nodiscard]] GameServerSettings Checked(GameServerSettings settings) {
    if (settings.lobbyPort != 0 && settings.lobbyPort == settings.tablePort) {
        throw std::invalid_argument("the lobby and table ports must differ");
    }
    if (settings.duelPort && *settings.duelPort != 0 &&
        (*settings.duelPort == settings.lobbyPort || *settings.duelPort == settings.tablePort)) {
        throw std::invalid_argument("a duel port of its own must differ from the lobby and table ports");
    }
    return settings;
}

[[nodiscard]] accounts::AccountStoreSettings StoreSettings(const GameServerSettings& settings) {
    accounts::AccountStoreSettings store;
    store.hashLimits = settings.hashLimits;
    return store;
}

[[nodiscard]] net::NetworkServerOptions PortOptions(const GameServerSettings& settings, std::string name,
                                                    std::uint16_t port) {
    net::NetworkServerOptions options;
    options.name = std::move(name);
    options.bindAddress = settings.bindAddress;
    options.port = port;
    options.connectionKey = settings.connectionKey;
    options.maxClients = settings.maxClients;
    options.maxClientsPerAddress = settings.maxClientsPerAddress;
    options.maxQueuedBytes = settings.maxQueuedBytesPerClient;
    options.signInTimeout = settings.signInTimeout;
    return options;
}

[[nodiscard]] lobby::LobbyMetaSettings MetaSettings(const GameServerSettings& settings) {
    lobby::LobbyMetaSettings meta;
    meta.minClientVersion = settings.community.minClientVersion;
    meta.updateUrl = settings.community.updateUrl;
    meta.dailyCash = settings.dailyBonus;
    meta.cards = settings.shop.offers;
    // Store purchases are announced as soon as a key path is set; the path is not opened here.
    meta.storePurchases = !settings.shop.storeKeyPath.empty();
    return meta;
}

// A duelPort that holds 0 still counts as set and gets a port of its own; an empty optional gives
// null.
[[nodiscard]] std::unique_ptr<net::LiteNetServer> DuelNetwork(const GameServerSettings& settings) {
    return settings.duelPort ? std::make_unique<net::LiteNetServer>(PortOptions(settings, "duel", *settings.duelPort))
                             : nullptr;
}

// Works on a copy, so settings_.tables keeps the recorder it came with.
[[nodiscard]] tables::TableSettings WithRecorder(tables::TableSettings settings, tables::TableRecorder recorder) {
    settings.recorder = std::move(recorder);
    return settings;
}

[[nodiscard]] lobby::LobbySettings LobbySettingsFor(std::uint16_t tablePort) {
    lobby::LobbySettings lobby;
    lobby.tablePort = tablePort;
    return lobby;
}

[[nodiscard]] std::unique_ptr<http::StaticFileServer> BundlePort(const GameServerSettings& settings) {
    if (settings.bundlesFolder.empty()) {
        return nullptr;
    }
    return std::make_unique<http::StaticFileServer>(http::StaticFileServerOptions{.name = "http",
                                                                                  .bindAddress = settings.bindAddress,
                                                                                  .port = settings.httpPort,
                                                                                  .folder = settings.bundlesFolder});
}

} // namespace

// Members are built in the order the class declares them, whatever the order of this list, and
// several steps depend on it. tableNet_ is bound before lobby_ is given its port, which is taken
// from the network object and not from the setting. The services exist before the routers that
// keep references to them. Without a duel port of its own, the lobby router gets tables_ too.
GameServer::GameServer(GameServerSettings settings)
    : settings_(Checked(std::move(settings))),
      store_(settings_.databasePath, StoreSettings(settings_)),
      items_(settings_.databasePath),
      passwordWorkers_(settings_.passwordWorkers),
      community_(store_, settings_.community),
      cardRooms_(store_, passwordWorkers_),
      meta_(lobby::LobbyMeta::Build(MetaSettings(settings_))),
      config_(RozIz::Libs::Config::ToJson()),
      accountHandlers_(store_, passwordWorkers_,
                       accounts::AccountHandlerSettings{.meta = [this] { return meta_; },
                                                        .config = [this] { return config_; },
                                                        .dailyBonus = settings_.dailyBonus,
                                                        .nowMs = {}}),
      lobbyNet_(PortOptions(settings_, "lobby", settings_.lobbyPort)),
      tableNet_(PortOptions(settings_, "table", settings_.tablePort)),
      duelNet_(DuelNetwork(settings_)),
      lobby_(accountHandlers_, jackpots_, clients_, LobbySettingsFor(tableNet_.Port())),
      tables_(store_, items_, jackpots_, clients_, config_, WithRecorder(settings_.tables, community_.TableHooks())),
      shop_(
          store_, clients_, cards_, [this](std::int64_t userId) { return tables_.HoldsBalance(userId); },
          settings_.shop),
      lobbyRouter_(lobbyNet_, clients_,
                   WithSharedServices(duelNet_ != nullptr ? Services{lobby_} : Services{lobby_, tables_})),
      tableRouter_(tableNet_, clients_, WithSharedServices({lobby_, tables_})),
      duelRouter_(duelNet_ != nullptr
                      ? std::make_unique<routing::Router>(*duelNet_, clients_, WithSharedServices({lobby_, tables_}))
                      : nullptr),
      http_(BundlePort(settings_)) {}

// Covers callers that drive Poll themselves; after Run, Stop has already been done and returns at
// once.
GameServer::~GameServer() { Stop(); }

// The list holds references, so the services must outlive the routers that receive it.
GameServer::Services GameServer::WithSharedServices(Services own) {
    own.emplace_back(shop_);
    for (routing::Service& service : community_.Services()) {
        own.emplace_back(service);
    }
    own.emplace_back(cardRooms_);
    return own;
}

void GameServer::Poll() {
    const auto passStart = std::chrono::steady_clock::now();
    // The gap runs from start to start, so it includes the sleep between passes: starts at 0, 5
    // and 45 ms give 40 ms. The first pass has no predecessor and is not measured.
    if (lastPass_) {
        longestPassGap_ = std::max(longestPassGap_, passStart - *lastPass_);
    }
    lastPass_ = passStart;
    lobbyNet_.Update();
    tableNet_.Update();
    if (duelNet_ != nullptr) {
        duelNet_->Update();
    }
    passwordWorkers_.DeliverFinished();
    // Both ticks get the same timestamp, so tables and lobby agree on the time of the pass.
    const std::int64_t now = RozIz::Libs::TimeUtil::TimeStamp();
    // The tables first: the jackpots their shots grew go out with the lobby's push.
    tables_.Tick(now);
    lobby_.Tick(now);
}

void GameServer::Run(const std::atomic<bool>& stopRequested) {
    // The flag is read once per pass, so a stop request waits for the current pass and its sleep
    // to end.
    while (!stopRequested.load()) {
        Poll();
        std::this_thread::sleep_for(settings_.pollInterval);
    }
    Stop();
}

void GameServer::Stop() {
    if (stopped_) {
        return;
    }
    // Set before the work starts, so a call that arrives during the shutdown on this thread
    // returns above and nothing is disposed twice.
    stopped_ = true;
    if (http_ != nullptr) {
        http_->Stop();
    }
    // Sign-ins still in the pool are dropped: their connections are about to go.
    passwordWorkers_.Stop();
    if (duelNet_ != nullptr) {
        duelNet_->Dispose();
    }
    tableNet_.Dispose();
    lobbyNet_.Dispose();
    // Comes after the ports are disposed, when no further client request can arrive to start a
    // duel. The store is still open here, even when the destructor is the caller, because members
    // go after its body.
    tables_.CallOffDuels();
}

} // namespace server::game
