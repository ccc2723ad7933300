#pragma once

#include "messaging/FacadeWiring.hpp"
#include "messaging/json/JSONNode.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/WorldLiteNet.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/RecordingUIController.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/WorldProbe.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tabletest {

struct SessionOptions {
    RozIz::client::RoomType roomType = RozIz::client::RoomType::Freedom;
    // The room picked in the lobby.
    int room = 1;
    // CPlayer::port when the scene starts: 0 before any table, the table's port after one.
    int port = 0;
    // The manager's client is on this port when the table starts (the lobby's).
    int lobbyPort = 8888;
    std::int64_t balance = 5000;
    // Stored settings written before the scene loads.
    std::map<std::string, int> settings{};
};

// The table scene "RozIz" on its real road, headless: a signed-in player ("me", account 7,
// nickname "Me", seat 0) whose manager holds a client on the lobby port, every client made on
// a fake transport the test answers as the server would, a recording popup owner, and the
// world library's clock set by hand. Session, configuration, clock and delay record are put
// back afterwards.
class TableSession {
public:
    static constexpr int TablePort = 8889;
    static constexpr std::int32_t TableId = 42;

    explicit TableSession(SessionOptions options = {});
    ~TableSession();
    TableSession(const TableSession&) = delete;
    TableSession& operator=(const TableSession&) = delete;

    // The transport of the manager's current client.
    [[nodiscard]] testkit::FakeNetworkClient& Current() const { return *transports.back(); }
    // The latest request of the route on the current transport gets the reply; then a frame.
    void Answer(std::string_view route, std::string_view json);
    void AnswerNode(std::string_view route, const Kestrum::NodeRef& reply);
    // The server's snapshot of the table: fish (none when empty), "me" seated with the balance
    // and the other players given, the time stamp now plus ageMs in the past.
    [[nodiscard]] Kestrum::NodeRef Snapshot(bool withFish = true, std::int64_t ageMs = 0,
                                            const std::vector<std::string>& others = {}) const;
    // The whole road to a seat: "bestServer" answered with the table's port (a new client
    // there connects at once), "ping", "play" and "state" with the snapshot; then the loading
    // panel's time.
    void Join(const Kestrum::NodeRef& snapshot);
    void Join() { Join(Snapshot()); }
    // The reply to a "ping": the server's clock is the local one.
    [[nodiscard]] std::string Pong() const { return R"({"time": )" + std::to_string(clock.now) + "}"; }
    // Ten samples, so the one-way delay reads exactly ms.
    static void SetDelayMs(std::int64_t ms);
    // The same for the clock offset.
    static void SetClockOffsetMs(std::int64_t ms);
    // The "shoot" notifications sent so far on the current transport.
    [[nodiscard]] std::vector<testkit::FakeNetworkClient::Sent> Shots() const;
    // Holds the sea at a world point for the seconds (the press's own frame included), then
    // lets go.
    void HoldSea(platform::engine::Vec2 world, double seconds);
    [[nodiscard]] bool Logged(std::string_view fragment) const;

    [[nodiscard]] RozIz::client::GM& gm() const;
    [[nodiscard]] RozIz::client::GamePlayController& table() const;
    [[nodiscard]] RozIz::client::WorldLiteNet& net() const;
    [[nodiscard]] RozIz::Libs::RozIzClient& client() const;

    testkit::ManualClock clock;
    platform::ui::testing::UiDriver driver;
    testkit::CallLog log;
    std::shared_ptr<testkit::RecordingUIController> popups = std::make_shared<testkit::RecordingUIController>(log);
    // Every transport made, the lobby's first.
    std::vector<std::shared_ptr<testkit::FakeNetworkClient>> transports;
    // Whether the next transport made is connected at once.
    bool connectAtOnce = true;

private:
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring_;
};

} // namespace tabletest
