#pragma once

#include "messaging/FacadeWiring.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/engine/EngineTest.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/services/FakeServices.hpp"

#include <memory>
#include <vector>

namespace RozIz::client::testing {

// A headless engine with a GM in its first scene, whose connections go to fake transports
// that connect when the test says so.
class GMTest : public platform::engine::testing::EngineTest {
protected:
    GMTest()
        : wiring_(Libs::FacadeWiring::Installed(), Libs::FacadeWiring{.makeTransport = [this](const auto& endpoint) {
                      auto transport = std::make_shared<testkit::FakeNetworkClient>(endpoint);
                      transport->SetConnected(connectAtOnce);
                      transports.push_back(transport);
                      return transport;
                  }}) {}

    // A GM on a new root of the active scene; it wakes at once and starts next frame.
    GM& AddGM(std::vector<int> ports = {8888}) {
        auto& object = scene().CreateRoot("GM");
        GM& gm = object.AddComponent<GM>();
        gm.lstPort = std::move(ports);
        return gm;
    }

    [[nodiscard]] testkit::FakeNetworkClient& LastTransport() { return *transports.back(); }

    platform::services::FakeServices services;
    shell::context::ScreenContext context{*engine, services.Get()};
    bool connectAtOnce = false;
    std::vector<std::shared_ptr<testkit::FakeNetworkClient>> transports;

private:
    testkit::ScopedValue<Libs::FacadeWiring> wiring_;
    testkit::ScopedValue<std::string> serverAddress_{CPlayer::serverAddress, "10.1.2.3"};
    testkit::ScopedValue<std::int32_t> port_{CPlayer::port, 0};
    testkit::ScopedValue<std::int32_t> tableIndex_{CPlayer::tableIndex, 0};
    testkit::ScopedValue<RoomType> roomType_{CPlayer::roomType, RoomType::Lobby};
};

} // namespace RozIz::client::testing
