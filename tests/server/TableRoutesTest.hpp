#pragma once

// The table routes as a port serves them, in the test's process: the router, the table
// service, real account and item stores in a file, a network without sockets and a clock the
// test moves.
#include "AccountTestKit.hpp"
#include "FakeNetworkServer.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/items/ItemStore.hpp"
#include "server/routing/Router.hpp"
#include "server/tables/TableService.hpp"
#include "tests/kit/WorldProbe.hpp"
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace server::tables {

[[nodiscard]] inline Kestrum::JSONBinaryTag KindOf(const Kestrum::NodeRef& node) {
    return node.Ptr() ? node->GetJsonType() : Kestrum::JSONBinaryTag::NullValue;
}

[[nodiscard]] inline TableSettings SeededSettings() {
    TableSettings settings;
    settings.makeRandom = [] { return std::make_unique<RozIz::Libs::SeededRandom>(2024); };
    return settings;
}

// A shot body as the client sends it.
[[nodiscard]] inline Kestrum::NodeRef ShotBody(float rad, std::int32_t type = 1) {
    auto body = Kestrum::JSONObject::Make();
    body->Add("rad", rad);
    body->Add("type", type);
    body->Add("target", std::int32_t{-1});
    body->Add("rapidFire", false);
    body->Add("auto", false);
    return body;
}

class TableRoutesTest : public ::testing::Test {
protected:
    struct Member {
        std::int64_t id = 0;
        std::string name;
        std::string token;
    };

    Member& Join(const std::string& name) {
        const auto made = store.Register(name, "secret-1", "dev-1");
        EXPECT_EQ(made.status, accounts::RegisterStatus::Created) << name;
        return members[name] = Member{made.account.id, name, *store.StartSession(made.account.id)};
    }

    [[nodiscard]] static Kestrum::NodeRef PlayBody(const Member& member, std::int32_t index = 1,
                                                   std::int32_t solo = 0) {
        auto body = Kestrum::JSONObject::Make();
        body->Add("playerId", member.name);
        body->Add("password", member.token);
        body->Add("index", index);
        body->Add("appId", "vn.roziz.client");
        body->Add("vcode", std::int32_t{7});
        body->Add("tableId", std::int32_t{0});
        body->Add("solo", solo);
        return body;
    }

    // The reply to a request, as the client decodes it.
    Kestrum::NodeRef Ask(const std::string& client, const std::string& route,
                         const Kestrum::NodeRef& body = Kestrum::JSONObject::Make()) {
        network.OnClientRequest(client, ++msgId, route, body);
        EXPECT_EQ(network.Last().msgId, msgId);
        return network.Last().wire;
    }
    Kestrum::NodeRef Play(const std::string& client, const Member& member, std::int32_t index = 1) {
        return Ask(client, "play", PlayBody(member, index));
    }
    // "play" with "solo" 1.
    Kestrum::NodeRef PlayDuel(const std::string& client, const Member& member, std::int32_t index = 1) {
        return Ask(client, "play", PlayBody(member, index, 1));
    }
    void Shoot(const std::string& client, const Kestrum::NodeRef& body) {
        network.OnClientNotify(client, "shoot", body);
    }
    // Moves the clock on and lets the service tick.
    void Tick(std::int64_t ms) {
        clock.now += ms;
        tables.Tick(clock.now);
    }

    // The bodies of the pushes to the client on the route, as decoded by the client.
    [[nodiscard]] std::vector<Kestrum::NodeRef> Pushes(const std::string& client, std::string_view route) const {
        std::vector<Kestrum::NodeRef> bodies;
        for (const auto& sent : Sent(client, route)) {
            bodies.push_back(sent.wire);
        }
        return bodies;
    }
    // The same as the server wrote them: the kinds of their nodes are the tags on the wire
    // (which the client's reader types again by guessing).
    [[nodiscard]] std::vector<testkit::FakeNetworkServer::Sent> Sent(const std::string& client,
                                                                     std::string_view route) const {
        std::vector<testkit::FakeNetworkServer::Sent> pushes;
        for (const auto& sent : network.sent) {
            if (sent.msgId == 0 && sent.client == client && sent.route == route) {
                pushes.push_back(sent);
            }
        }
        return pushes;
    }
    [[nodiscard]] RozIz::Libs::Player& PlayerOf(const std::string& client) {
        Table* table = tables.SeatedTable(client);
        EXPECT_NE(table, nullptr) << client;
        return *table->World().getPlayer(table->SeatOf(client)->playerId);
    }
    [[nodiscard]] std::int64_t StoredCash(const Member& member) { return store.Find(member.id)->cash; }
    [[nodiscard]] static std::int32_t ErrOf(const Kestrum::NodeRef& reply) { return reply["err"].To<std::int32_t>(); }

    // First: the tables read the time it sets.
    ::testkit::ManualClock clock;
    accounts::testkit::TempDatabase file;
    accounts::AccountStore store{file.Path(), accounts::testkit::FastSettings()};
    items::ItemStore items{file.Path()};
    testkit::FakeNetworkServer network;
    routing::ClientDirectory clients;
    lobby::JackpotBook jackpots;
    Kestrum::NodeRef config = Kestrum::JSON::Parse(R"({"FIRE_RATE":4})");
    TableService tables{store, items, jackpots, clients, config, SeededSettings()};
    routing::Router router{network, clients, {tables}};
    std::map<std::string, Member> members;
    std::int32_t msgId = 0;
};

} // namespace server::tables
