#pragma once

// The shop's popups over a transport without a network: the test plays the server's replies
// by route and reads what the popups sent, and may start the program again (Restart).
#include "ShopConfigGuard.hpp"
#include "ShopUi.hpp"

#include "messaging/FacadeWiring.hpp"
#include "messaging/json/JSON.hpp"
#include "platform/services/UnavailableStore.hpp"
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

    // The phone's store: the fake one, which the test drives, or the desktop's, which has none.
    enum class PhoneStore { Fake, None };

    explicit ShopScreenTest(PhoneStore phoneStore = PhoneStore::Fake, ShopLook look = {})
        : phoneStore_(phoneStore),
          look_(std::move(look)),
          services(phoneStore == PhoneStore::Fake ? fakes.Get() : WithoutStore(fakes.Get())) {
        RozIz::client::CPlayer::id = 100001;
        RozIz::client::CPlayer::balance = 100000;
        Answer("getIapItem", std::string(Catalogue));
        Start();
    }

    [[nodiscard]] ShopUi& ui() { return *run_; }
    [[nodiscard]] const ShopUi& ui() const { return *run_; }

    // The program's next start: the screens made anew over the same services (the phone's
    // store keeps what it held) and the same signed-in player, on a new connection.
    void Restart() {
        run_.reset();
        Start();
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

    void Settle(double seconds = 0.5) { ui().driver.Advance(seconds); }

    PhoneStore phoneStore_;
    ShopLook look_;
    ShopConfigGuard guard;
    std::shared_ptr<testkit::FakeNetworkClient> transport;
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring{
        RozIz::Libs::FacadeWiring::Installed(),
        RozIz::Libs::FacadeWiring{.makeTransport = testkit::FakeNetworkClient::Factory(transport)}};
    std::map<std::string, std::string, std::less<>> answers;
    platform::services::FakeServices fakes;
    platform::services::UnavailableStore noStore;
    platform::services::Services services;

private:
    // Makes the screens and signs in: the catalogue is fetched and the store initialised.
    void Start() {
        run_.emplace(services, std::vector<int>{8888}, look_);
        run_->Connect();
        transport->AnswerRequests(
            [this](const testkit::FakeNetworkClient::Sent& request) -> std::optional<Kestrum::NodeRef> {
                const auto found = answers.find(request.route);
                if (found == answers.end()) {
                    return std::nullopt;
                }
                return Kestrum::JSON::Parse(found->second);
            });
        run_->driver.Frames(4);
        // The first sign-in initialises the store with the catalogue; a phone's store answers
        // at once.
        if (phoneStore_ == PhoneStore::Fake) {
            fakes.store.SucceedInitialize();
            run_->driver.Frames(1);
        }
    }

    [[nodiscard]] platform::services::Services WithoutStore(const platform::services::Services& all) {
        return {.downloads = all.downloads,
                .files = all.files,
                .images = all.images,
                .credentials = all.credentials,
                .device = all.device,
                .reachability = all.reachability,
                .app = all.app,
                .links = all.links,
                .store = noStore};
    }

    std::optional<ShopUi> run_;
};

} // namespace shell::shop::testing
