/*
 * Runs the game server, the real client and any extra peers in one process and moves them forward
 * together, one call of Frame at a time. Every wait here is a condition handed to FramesUntil,
 * which keeps stepping frames so that connections and replies can come in. QuickLogin gives the
 * manager its client, so it comes before entering a room or naming the player. The Enter methods
 * only start the scene load, and Seated waits for the outcome. Peers sign up on the lobby port,
 * and the account this yields is what a second connection uses to take a seat.
 */
#include "tests/tableroad/TableRoad.hpp"

#include "messaging/LiteNetClient.hpp"
#include "messaging/RequestBody.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/SignInReply.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "server/accounts/PasswordHasher.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/TableComponents.hpp"
#include "messaging/ObservedTransport.hpp"
#include "tests/table/TableClips.hpp"
#include "world/Config.hpp"
#include "world/SeededRandom.hpp"

#include <stdexcept>
#include <thread>

namespace tableroad {
namespace {

using RozIz::client::CPlayer;
using Clock = std::chrono::steady_clock;

// 1/60 s rounded up to a whole microsecond: 60 frames last 1.00002 s.
constexpr auto FramePeriod = std::chrono::microseconds(16667);
constexpr const char* DeviceId = "table-road-device";
constexpr std::int64_t DuelCountdownMs = 300;

[[nodiscard]] server::game::GameServerSettings Settings() {
    server::game::GameServerSettings settings;
    // Zero lets the system pick a free port, so the real numbers can only be read back from the
    // running server.
    settings.lobbyPort = 0;
    settings.tablePort = 0;
    settings.duelPort = 0;
    settings.tables.duelCountdownMs = DuelCountdownMs;
    settings.databasePath = ":memory:";
    settings.hashLimits = server::accounts::PasswordHashLimits::Minimum();
    // Each call builds a new generator from the same seed, so everything that asks for one starts
    // on the same random sequence.
    settings.tables.makeRandom = [] { return std::make_unique<RozIz::Libs::SeededRandom>(20240611); };
    return settings;
}

// The session fields and configuration are static and outlive a road, so this runs both when a
// road is made and when it goes.
void ResetSession() {
    CPlayer::Reset();
    CPlayer::roomType = RozIz::client::RoomType::Lobby;
    CPlayer::port = 0;
    CPlayer::tableIndex = 0;
    CPlayer::posIndex = 0;
    CPlayer::currentGun = 1;
    RozIz::Libs::Config::LoadDefaults();
}

// Turns a pointer that may be null into a reference, or throws naming what is missing. The
// reference lasts only as long as the object, so fetch it again after a scene load.
template <class T>
T& Live(T* found, const char* what) {
    if (found == nullptr) {
        throw std::logic_error(std::string("TableRoad: no live ") + what);
    }
    return *found;
}

} // namespace

// Members are built in the order the class declares them: heard exists before wiring_ installs the
// callback that appends to it, and outlives wiring_ on the way down. The callback holds this, so a
// road must stay at one address.
TableRoad::TableRoad()
    : server(Settings()),
      wiring_(RozIz::Libs::FacadeWiring::Installed(),
              RozIz::Libs::FacadeWiring{.makeTransport = RozIz::Libs::ObservedTransport::Wrap(
                                            RozIz::Libs::LiteNetClient::Factory(),
                                            [this](const std::optional<std::string>& route,
                                                   const Kestrum::NodeRef& body) {
                                                // A push without a route is kept under the empty
                                                // string.
                                                heard.push_back({route.value_or(""), body});
                                            })}),
      nextFrame_(Clock::now()) {
    ResetSession();
    popups_ = std::make_shared<testkit::RecordingUIController>(popupCalls);
    if (!messaging::upward::Instance<messaging::upward::UIController>::Register(popups_)) {
        throw std::logic_error("TableRoad: a popup owner of an earlier test is still registered");
    }
    table::RegisterTableComponents(driver.ui().components());
    driver.LoadSprites();
    tabletest::AddTableClips(driver);
    auto& shell = driver.engine().scenes().activeScene().CreateRoot("Shell");
    auto& manager = shell.AddComponent<RozIz::client::GM>();
    shell.AddComponent<shell::pictures::ImageLoader>();
    // Set before the first frame, so whatever the manager does in that frame finds the loopback
    // address.
    manager.cip = "127.0.0.1";
    // Steps the driver alone: the server is not polled and the frame clock is not used yet.
    driver.Frames(1);
}

TableRoad::~TableRoad() {
    // Peers and the client close first, while the server and the driver are still alive.
    peers_.clear();
    if (auto* gm = RozIz::client::GM::instance.Get(); gm != nullptr && gm->rozizClient() != nullptr) {
        gm->rozizClient()->Dispose();
    }
    // Last, so that nothing the closing client writes to the session record stays behind.
    ResetSession();
}

void TableRoad::Frame() {
    std::this_thread::sleep_until(nextFrame_);
    // A late frame moves the schedule instead of causing a burst. If a frame due at 100 ms wakes
    // at 150 ms, the next is due at 150 ms, not 116.7 ms, and the one after that at about 166.7
    // ms.
    nextFrame_ = std::max(nextFrame_ + FramePeriod, Clock::now());
    server.Poll();
    for (const auto& peer : peers_) {
        peer->Update();
    }
    driver.Frames(1);
}

// The condition is tested before the deadline, so one that already holds costs no frame, and one
// met during the last frame still counts. A condition that stays false simply lets the given time
// pass.
bool TableRoad::FramesUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        Frame();
    }
    return true;
}

// Empty when no connection or no reply comes within 5 s each, or when an accepted reply cannot be
// applied. A refusal is returned as it came, so callers must still read "ok".
std::optional<Kestrum::NodeRef> TableRoad::QuickLogin() {
    auto& client = gm().ReplaceClient("127.0.0.1", server.LobbyPort());
    if (!FramesUntil([&client] { return client.Connected(); })) {
        return std::nullopt;
    }
    std::optional<Kestrum::NodeRef> reply;
    client.QuickLogin(DeviceId, CPlayer::getPlatform(), "vi", CPlayer::GetAppId(), CPlayer::VERSION_CODE,
                      CPlayer::GetProvider(), [&reply](const Kestrum::NodeRef& node) { reply = node; });
    if (!FramesUntil([&reply] { return reply.has_value(); })) {
        return std::nullopt;
    }
    // Apply runs only on an accepted reply, and a value from it means failure.
    if (RozIz::Libs::SignInReply::Accepted(*reply) && RozIz::Libs::SignInReply::Apply(*reply).has_value()) {
        return std::nullopt;
    }
    return reply;
}

void TableRoad::EnterRoomOne() {
    // Room type and table index are in place before the load, so the scene's components find them
    // when they start.
    CPlayer::roomType = RozIz::client::RoomType::Freedom;
    gm().SetTableIndex(1);
    driver.LoadScene("RozIz");
}

void TableRoad::EnterDuelOfRoomOne() {
    CPlayer::roomType = RozIz::client::RoomType::Solo;
    // The port was chosen at start-up, so the manager has to be told it before the scene loads.
    gm().portSolo = server.DuelPort();
    gm().SetTableIndex(1);
    driver.LoadScene("RozIz");
}

bool TableRoad::Seated() {
    // Both objects appear only once the scene is up, so they are looked up anew on each pass and
    // tested for null before use.
    return FramesUntil([this] {
        const auto* net = RozIz::client::WorldLiteNet::instance.Get();
        const auto* table = RozIz::client::GamePlayController::instance.Get();
        return net != nullptr && net->gameLoaded() && table != nullptr && driver.IsActive("Players/Seat0") &&
               !table->loadingPanel->activeSelf();
    });
}

Peer& TableRoad::AddPeer(int port) {
    // Stored before the wait because Frame updates only the peers in this list; outside it the
    // peer would never connect. The pointer keeps the returned reference valid when the vector
    // grows.
    Peer& peer = *peers_.emplace_back(std::make_unique<Peer>(*this, port));
    if (!FramesUntil([&peer] { return peer.Connected(); })) {
        throw std::runtime_error("TableRoad: no peer connection to port " + std::to_string(port));
    }
    return peer;
}

TableRoad::PeerAccount TableRoad::SignUpPeer(std::string_view deviceId, std::string_view nickname) {
    using RozIz::Libs::Body;
    Peer& lobby = AddPeer(server.LobbyPort());
    const auto login = lobby.Ask("quickLogin", Body({{"deviceId", deviceId}}));
    if (!login || !(*login)["ok"]->AsBool()) {
        throw std::runtime_error("TableRoad: the peer's quick login was refused");
    }
    const auto named = lobby.Ask("updateNickname", Body({{"nickname", nickname}}));
    if (!named || !(*named)["ok"]->AsBool()) {
        throw std::runtime_error("TableRoad: the peer's nickname was refused");
    }
    // The name is the username from the login reply, not the nickname, since SeatPeer sends it as
    // the player id.
    return {lobby, (*login)["username"]->Value(), (*login)["password"]->Value(), (*login)["userId"]->AsLong()};
}

Peer& TableRoad::SeatPeer(const PeerAccount& account, int port, bool solo) {
    using RozIz::Libs::Body;
    Peer& table = AddPeer(port);
    const auto played = table.Ask("play", Body({{"playerId", account.name},
                                                {"password", account.token},
                                                {"index", std::int32_t{1}},
                                                {"solo", std::int32_t{solo ? 1 : 0}}}));
    if (!played || !(*played)["ok"]->AsBool()) {
        throw std::runtime_error("TableRoad: the peer's play was refused");
    }
    return table;
}

void TableRoad::NameSelf(std::string_view nickname) {
    // Shared with the callback, which may come after a failed wait.
    auto named = std::make_shared<bool>(false);
    // A refusal leaves the flag false, so it looks the same as no reply: both throw after the 5 s
    // wait.
    gm().rozizClient()->UpdateNickname(nickname,
                                       [named](const Kestrum::NodeRef& reply) { *named = reply["ok"]->AsBool(); });
    if (!FramesUntil([&named] { return *named; })) {
        throw std::runtime_error("TableRoad: the nickname was refused");
    }
}

// Searches everything heard since the road was made, in order of arrival. To count only new
// pushes, compare with an earlier count.
std::vector<Kestrum::NodeRef> TableRoad::HeardOf(std::string_view route) const {
    std::vector<Kestrum::NodeRef> bodies;
    for (const Heard& push : heard) {
        if (push.route == route) {
            bodies.push_back(push.body);
        }
    }
    return bodies;
}

RozIz::client::GM& TableRoad::gm() const { return Live(RozIz::client::GM::instance.Get(), "GM"); }

// Throws until the table scene has made the component, so wait for Seated first.
RozIz::client::WorldLiteNet& TableRoad::net() const {
    return Live(RozIz::client::WorldLiteNet::instance.Get(), "WorldLiteNet");
}

RozIz::client::GamePlayController& TableRoad::table() const {
    return Live(RozIz::client::GamePlayController::instance.Get(), "GamePlayController");
}

} // namespace tableroad
