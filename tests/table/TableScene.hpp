#pragma once

#include "messaging/RozIzClient.hpp"
#include "platform/engine/SpriteCatalog.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/HelpPopup.hpp"
#include "table/SoundManager.hpp"
#include "table/WorldLiteNet.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/RecordingUIController.hpp"
#include "world/GameRozIz.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tabletest {

struct TableOptions {
    // The room picked in the lobby (the manager's), which is also the table's stake index here.
    int room = 1;
    RozIz::client::RoomType roomType = RozIz::client::RoomType::Freedom;
    // Stored settings written before the scene loads.
    std::map<std::string, int> settings{};
    // Fills the sprite catalogue before the scene loads; empty: the art's sizes, no pictures.
    std::function<void(platform::engine::SpriteCatalog&)> art{};
    // The text metrics of the layout (a real face's, for pictures); null: the headless ones.
    const platform::engine::FontMetrics* fonts = nullptr;
};

// The table scene "RozIz" loaded headless as a player sees it: the project's art (sizes only)
// and the names of the game's clips, a signed-in player ("me", account 7, nickname "Me") at a
// table, a recording popup owner, and a facade on a fake transport whose client world the
// table draws, so the server's pushes go through the real dispatcher. Session and
// configuration are reset on construction and destruction.
class TableScene {
public:
    explicit TableScene(TableOptions options = {});
    ~TableScene();
    TableScene(const TableScene&) = delete;
    TableScene& operator=(const TableScene&) = delete;

    // Delivers one push (its body as JSON text) and polls the facade.
    void Push(std::string_view route, std::string_view body);
    // "OnEnterPlayer" of a player at a server seat; the own player is "me".
    void Enter(const std::string& playerId, int seat, std::int64_t cash, const std::string& nickname,
               const std::string& avatar = "3");
    void Leave(const std::string& playerId);
    // The table as it stands once its views are built: the loading panel gone and the
    // server's shots read.
    void ShowTable();

    // Gives the manager a client of its own on a fake transport, which the table sends its
    // requests through; the transport, to read and answer them.
    testkit::FakeNetworkClient& ConnectManager();

    [[nodiscard]] RozIz::client::GamePlayController& table() const;
    [[nodiscard]] RozIz::client::SoundManager& sound() const;
    [[nodiscard]] RozIz::client::WorldLiteNet& net() const;

    // Paths of a seat's parts: the server seat's object, the local seat's head-up block.
    [[nodiscard]] static std::string Seat(int serverSeat) { return "Players/Seat" + std::to_string(serverSeat); }
    [[nodiscard]] static std::string Info(int localSeat) { return "Canvas/Seats/SeatInfo" + std::to_string(localSeat); }
    // A local seat's balance label, as the player reads it.
    [[nodiscard]] std::string BalanceText(int localSeat) const {
        return driver.Text(Info(localSeat) + "/Balance/Value");
    }

    platform::ui::testing::UiDriver driver;
    testkit::CallLog log;
    std::shared_ptr<testkit::RecordingUIController> popups = std::make_shared<testkit::RecordingUIController>(log);
    std::shared_ptr<RozIz::Libs::GameRozIz> world;
    std::shared_ptr<testkit::FakeNetworkClient> transport;
    std::unique_ptr<RozIz::Libs::RozIzClient> client;
    std::shared_ptr<testkit::FakeNetworkClient> managerTransport;
};

} // namespace tabletest
