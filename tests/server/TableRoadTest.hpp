#pragma once

// The table road over loopback with the client's real facades: accounts registered and
// signed in on the lobby port, table connections (an open table's or a duel's) with a fresh
// client world, and every push each facade heard, in order.
#include "LoopbackTest.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/GameRozIz.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server::testkit {

class TableRoadTest : public LoopbackTest {
protected:
    static constexpr std::string_view DeviceId = "e2e-table-device";
    static constexpr std::string_view AppId = "vn.roziz.client";
    static constexpr std::string_view Password = "table-Secret-1";
    static constexpr std::int32_t Room = 1;

    struct Heard {
        std::string route;
        Kestrum::NodeRef body;
    };
    // Where a table connection goes: the table port for an open table, the duel port for a duel.
    enum class Road { OpenTable, Duel };

    explicit TableRoadTest(game::GameServerSettings settings) : LoopbackTest(std::move(settings)) {}

    // Records a facade's pushes; its own dispatcher then applies them to its world.
    [[nodiscard]] PushObserver Recorder() {
        return [this](RozIz::Libs::RozIzClient& client, const std::optional<std::string>& route,
                      const Kestrum::NodeRef& body) {
            heard[&client].push_back({route.value_or(""), body});
        };
    }
    [[nodiscard]] std::vector<Kestrum::NodeRef> HeardBy(const RozIz::Libs::RozIzClient& client,
                                                        std::string_view route) {
        std::vector<Kestrum::NodeRef> bodies;
        for (const Heard& push : heard[&client]) {
            if (push.route == route) {
                bodies.push_back(push.body);
            }
        }
        return bodies;
    }
    [[nodiscard]] bool HeardEnterOf(const RozIz::Libs::RozIzClient& client, std::string_view name) {
        const auto entered = HeardBy(client, "OnEnterPlayer");
        return std::ranges::any_of(entered,
                                   [&](const Kestrum::NodeRef& push) { return push["playerId"]->Value() == name; });
    }

    // A registered account's session token.
    std::string Register(std::string_view name) {
        const Kestrum::NodeRef reply = Await([&](auto cb) {
            Connect(server.LobbyPort())
                .Register(name, Password, DeviceId, "android", "vi", AppId, RozIz::client::CPlayer::VERSION_CODE, "",
                          cb);
        });
        EXPECT_TRUE(reply["ok"]->AsBool()) << name;
        return reply["password"]->Value();
    }
    // The login reply; the lobby connection stays, its pushes recorded.
    Kestrum::NodeRef Login(std::string_view name) {
        return Await([&](auto cb) {
            Connect(server.LobbyPort(), Recorder())
                .Login(name, Password, DeviceId, AppId, RozIz::client::CPlayer::VERSION_CODE, cb);
        });
    }
    // A table connection with a fresh client world, seated in the room.
    RozIz::Libs::RozIzClient& SitDown(std::string_view name, const std::string& token, Road road = Road::OpenTable) {
        const bool duel = road == Road::Duel;
        RozIz::Libs::RozIzClient& table = Connect(duel ? server.DuelPort() : server.TablePort(), Recorder());
        table.AttachWorld(std::make_shared<RozIz::Libs::GameRozIz>(
            -1, duel ? RozIz::Libs::TableRoomType::Solo : RozIz::Libs::TableRoomType::Freedom));
        EXPECT_TRUE(AwaitDone([&](auto cb) { table.Ping(cb); }));
        EXPECT_TRUE(AwaitDone([&](auto cb) {
            table.PlayNow(name, token, Room, AppId, RozIz::client::CPlayer::VERSION_CODE, 0, duel, cb);
        }));
        return table;
    }

    std::map<const RozIz::Libs::RozIzClient*, std::vector<Heard>> heard;
};

} // namespace server::testkit
