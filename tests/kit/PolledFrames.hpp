#pragma once

// Frames of a client under the UI driver against the game server of the same process: each
// polls the server, runs one frame and gives the network a moment of real time.
#include "platform/ui/testing/UiDriver.hpp"
#include "server/game/GameServer.hpp"

#include <chrono>
#include <functional>
#include <thread>

namespace testkit {

inline void PolledFrame(server::game::GameServer& server, platform::ui::testing::UiDriver& driver) {
    server.Poll();
    driver.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Polled frames until done; false once the limit of real time has passed (a guard, not a timing).
inline bool PolledFramesUntil(server::game::GameServer& server, platform::ui::testing::UiDriver& driver,
                              const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        PolledFrame(server, driver);
    }
    return true;
}

} // namespace testkit
