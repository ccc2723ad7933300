#pragma once

#include "messaging/FacadeWiring.hpp"
#include "messaging/json/JSONNode.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "server/game/GameServer.hpp"
#include "shell/core/GM.hpp"
#include "table/GamePlayController.hpp"
#include "table/WorldLiteNet.hpp"
#include "tests/kit/ScopedValue.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tableroad {

// The whole table road over loopback, headless: the game server in this process on free
// ports (accounts in memory, its worlds seeded) and the client as it runs, with the manager,
// the real reliable-UDP transport and the table scene in the test driver. Frames are paced to
// the wall clock (1/60 s each), since the server and the transport keep real time. Every push
// the client hears is recorded. The session record and configuration are put back afterwards.
class TableRoad {
public:
    struct Heard {
        std::string route;
        Kestrum::NodeRef body;
    };

    TableRoad();
    ~TableRoad();
    TableRoad(const TableRoad&) = delete;
    TableRoad& operator=(const TableRoad&) = delete;

    // One frame of the client, the server polled before it.
    void Frame();
    // Frames until done or the seconds pass; whether it got done.
    [[nodiscard]] bool FramesUntil(const std::function<bool()>& done, double seconds = 5.0);
    // Signs in by the device on the lobby port, through the manager's client; the sign-in
    // reply, applied to the session record when accepted.
    [[nodiscard]] std::optional<Kestrum::NodeRef> QuickLogin();
    // Enters the open table of room 1 from the lobby: the table scene loads and joins.
    void EnterRoomOne();
    [[nodiscard]] std::vector<Kestrum::NodeRef> HeardOf(std::string_view route) const;

    [[nodiscard]] RozIz::client::GM& gm() const;
    [[nodiscard]] RozIz::client::WorldLiteNet& net() const;
    [[nodiscard]] RozIz::client::GamePlayController& table() const;

    server::game::GameServer server;
    platform::ui::testing::UiDriver driver;
    std::vector<Heard> heard;

private:
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring_;
    std::chrono::steady_clock::time_point nextFrame_;
};

} // namespace tableroad
