#pragma once

// The shop's popups over a transport without a network: the test plays the server's replies
// by route and reads what the popups sent.
#include "ShopConfigGuard.hpp"
#include "ShopUi.hpp"

#include "messaging/FacadeWiring.hpp"
#include "messaging/json/JSON.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/services/FakeServices.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shell::shop::testing {

class ShopScreenTest : public ::testing::Test {
protected:
    // The catalogue every "getIapItem" gets unless a test says otherwise.
    static constexpr std::string_view Catalogue = R"({"ok": true, "err": 0, "data": [
        {"appId": "vn.roziz.client", "cash": 20000, "price": 22000, "title": "a", "description": "a", "productId": "gold_20k"},
        {"appId": "vn.roziz.client", "cash": 50000, "price": 55000, "title": "b", "description": "b", "productId": "gold_50k"},
        {"appId": "vn.roziz.client", "cash": 100000, "price": 110000, "title": "c", "description": "c", "productId": "gold_100k"}]})";

    explicit ShopScreenTest(platform::services::Services* services = nullptr)
        : ui(services != nullptr ? *services : fakes.Get(), {8888}) {
        RozIz::client::CPlayer::id = 100001;
        RozIz::client::CPlayer::balance = 100000;
        Answer("getIapItem", std::string(Catalogue));
        ui.Connect();
        transport->AnswerRequests([this](const testkit::FakeNetworkClient::Sent& request) -> std::optional<Kestrum::NodeRef> {
            const auto found = answers.find(request.route);
            if (found == answers.end()) {
                return std::nullopt;
            }
            return Kestrum::JSON::Parse(found->second);
        });
        ui.driver.Frames(4);
    }

    // Every request of the route gets this reply from now on (on the next frame).
    void Answer(const std::string& route, std::string reply) { answers[route] = std::move(reply); }
    void Silence(const std::string& route) { answers.erase(route); }

    // The bodies sent on the route, oldest first.
    [[nodiscard]] std::vector<Kestrum::NodeRef> Sent(std::string_view route) const {
        std::vector<Kestrum::NodeRef> bodies;
        for (const auto& sent : transport->sent()) {
            if (sent.route == route) {
                bodies.push_back(sent.envelope["data"]);
            }
        }
        return bodies;
    }

    void Settle(double seconds = 0.5) { ui.driver.Advance(seconds); }

    ShopConfigGuard guard;
    std::shared_ptr<testkit::FakeNetworkClient> transport;
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring{
        RozIz::Libs::FacadeWiring::Installed(),
        RozIz::Libs::FacadeWiring{.makeTransport = testkit::FakeNetworkClient::Factory(transport)}};
    std::map<std::string, std::string, std::less<>> answers;
    platform::services::FakeServices fakes;
    ShopUi ui;
};

} // namespace shell::shop::testing
