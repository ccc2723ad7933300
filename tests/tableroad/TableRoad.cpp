#include "tests/tableroad/TableRoad.hpp"

#include "messaging/LiteNetClient.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/SignInReply.hpp"
#include "server/accounts/PasswordHasher.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/TableComponents.hpp"
#include "tests/kit/ObservedTransport.hpp"
#include "tests/table/TableClips.hpp"
#include "world/Config.hpp"
#include "world/SeededRandom.hpp"

#include <stdexcept>
#include <thread>

namespace tableroad {
namespace {

using RozIz::client::CPlayer;
using Clock = std::chrono::steady_clock;

constexpr auto FramePeriod = std::chrono::microseconds(16667);
constexpr const char* DeviceId = "table-road-device";

[[nodiscard]] server::game::GameServerSettings Settings() {
    server::game::GameServerSettings settings;
    settings.lobbyPort = 0;
    settings.tablePort = 0;
    settings.databasePath = ":memory:";
    settings.hashLimits = server::accounts::PasswordHashLimits::Minimum();
    settings.tables.makeRandom = [] { return std::make_unique<RozIz::Libs::SeededRandom>(20240611); };
    return settings;
}

void ResetSession() {
    CPlayer::Reset();
    CPlayer::roomType = RozIz::client::RoomType::Lobby;
    CPlayer::port = 0;
    CPlayer::tableIndex = 0;
    CPlayer::posIndex = 0;
    CPlayer::currentGun = 1;
    RozIz::Libs::Config::LoadDefaults();
}

template <class T>
T& Live(T* found, const char* what) {
    if (found == nullptr) {
        throw std::logic_error(std::string("TableRoad: no live ") + what);
    }
    return *found;
}

} // namespace

TableRoad::TableRoad()
    : server(Settings()),
      wiring_(RozIz::Libs::FacadeWiring::Installed(),
              RozIz::Libs::FacadeWiring{.makeTransport = testkit::ObservedTransport::Wrap(
                                            RozIz::Libs::LiteNetClient::Factory(),
                                            [this](const std::optional<std::string>& route,
                                                   const Kestrum::NodeRef& body) {
                                                heard.push_back({route.value_or(""), body});
                                            })}),
      nextFrame_(Clock::now()) {
    ResetSession();
    table::RegisterTableComponents(driver.ui().components());
    driver.LoadSprites();
    tabletest::AddTableClips(driver);
    auto& shell = driver.engine().scenes().activeScene().CreateRoot("Shell");
    auto& manager = shell.AddComponent<RozIz::client::GM>();
    shell.AddComponent<shell::pictures::ImageLoader>();
    manager.cip = "127.0.0.1";
    driver.Frames(1);
}

TableRoad::~TableRoad() {
    if (auto* gm = RozIz::client::GM::instance.Get(); gm != nullptr && gm->rozizClient() != nullptr) {
        gm->rozizClient()->Dispose();
    }
    ResetSession();
}

void TableRoad::Frame() {
    std::this_thread::sleep_until(nextFrame_);
    nextFrame_ = std::max(nextFrame_ + FramePeriod, Clock::now());
    server.Poll();
    driver.Frames(1);
}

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
    if (RozIz::Libs::SignInReply::Accepted(*reply) && RozIz::Libs::SignInReply::Apply(*reply).has_value()) {
        return std::nullopt;
    }
    return reply;
}

void TableRoad::EnterRoomOne() {
    CPlayer::roomType = RozIz::client::RoomType::Freedom;
    gm().SetTableIndex(1);
    driver.LoadScene("RozIz");
}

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

RozIz::client::WorldLiteNet& TableRoad::net() const {
    return Live(RozIz::client::WorldLiteNet::instance.Get(), "WorldLiteNet");
}

RozIz::client::GamePlayController& TableRoad::table() const {
    return Live(RozIz::client::GamePlayController::instance.Get(), "GamePlayController");
}

} // namespace tableroad
