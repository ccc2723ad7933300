#pragma once

#include "messaging/FacadeWiring.hpp"
#include "messaging/json/JSONNode.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "server/game/GameServer.hpp"
#include "shell/core/GM.hpp"
#include "table/GamePlayController.hpp"
#include "table/WorldLiteNet.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/RecordingUIController.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/tableroad/Peer.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tableroad {

// The whole table road over loopback, headless: the game server in this process on free
// ports (accounts in memory, its worlds seeded) and the client as it runs, with the manager,
// the real reliable-UDP transport and the table scene in the test driver. Frames are paced to
// the wall clock (1/60 s each), since the server and the transport keep real time. Every push
// the client hears is recorded. The duels have a port of their own and a short count-down;
// other players are bare peers beside the client. The server takes the configuration in force
// when the road is made and sends it with each sign-in and seat, which the client (sharing
// the process) then takes too. The session record and configuration are put back afterwards.
class TableRoad {
public:
    struct Heard {
        std::string route;
        Kestrum::NodeRef body;
    };
    // Another player signed in by its device on the lobby port, whose connection stays.
    struct PeerAccount {
        Peer& lobby;
        std::string name;
        std::string token;
        std::int64_t id = 0;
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
    // Enters a duel of room 1 on the duel port likewise.
    void EnterDuelOfRoomOne();
    // Until the table's own seat shows, with the loading panel gone; whether it did.
    [[nodiscard]] bool Seated();
    // Another player's connection to the port, connected, polled with every frame from now on.
    Peer& AddPeer(int port);
    // Another player's account (by its own device), signed in with that nickname; throws when
    // the server refuses.
    PeerAccount SignUpPeer(std::string_view deviceId, std::string_view nickname);
    // The account seated on the port at room 1 (a duel with solo); throws when refused.
    Peer& SeatPeer(const PeerAccount& account, int port, bool solo);
    // The client's own nickname, through the manager's client.
    void NameSelf(std::string_view nickname);
    [[nodiscard]] std::vector<Kestrum::NodeRef> HeardOf(std::string_view route) const;

    [[nodiscard]] RozIz::client::GM& gm() const;
    [[nodiscard]] RozIz::client::WorldLiteNet& net() const;
    [[nodiscard]] RozIz::client::GamePlayController& table() const;

    server::game::GameServer server;
    platform::ui::testing::UiDriver driver;
    std::vector<Heard> heard;
    // What the table asked of the shell's popups (alerts, toasts).
    testkit::CallLog popupCalls;

private:
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring_;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::shared_ptr<testkit::RecordingUIController> popups_;
    std::chrono::steady_clock::time_point nextFrame_;
};

} // namespace tableroad
