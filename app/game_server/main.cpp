// game-server: the local game server the client's integration tests and the demo run against.
// Exits 0 after a clean stop (SIGINT, SIGTERM), 1 when it cannot start, 2 on a bad command line.
#include "app/game_server/Options.hpp"
#include "platform/log/Log.hpp"
#include "server/game/GameServer.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// Set by the signal handler; lock-free, so setting it there is safe.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void RequestStop(int /*signal*/) { stopRequested.store(true); }

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Log lines with the local time in front, to standard error.
void InstallTimedLog() {
    platform::log::SetSink([](std::string_view line) {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        std::tm local{};
        localtime_r(&seconds, &local);
        char stamp[16];
        const std::size_t length = std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
        std::cerr << std::string_view(stamp, length) << '.' << (millis < 100 ? "0" : "") << (millis < 10 ? "0" : "")
                  << millis << ' ' << line << std::endl;
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = gameserver::ParseOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "game-server: " << *error << '\n' << gameserver::Usage();
        return 2;
    }
    const auto& options = std::get<gameserver::Options>(parsed);
    if (options.help) {
        std::cout << gameserver::Usage();
        return 0;
    }
    InstallSignalHandlers();
    InstallTimedLog();
    try {
        server::game::GameServer server(options.settings);
        platform::log::Debug("game-server: lobby port " + std::to_string(server.LobbyPort()) + ", table port " +
                             std::to_string(server.TablePort()) + ", duel port " + std::to_string(server.DuelPort()) +
                             ", http port " + std::to_string(server.HttpPort()) + ", accounts in " +
                             options.settings.databasePath);
        server.Run(stopRequested);
    } catch (const std::exception& failure) {
        platform::log::Debug(std::string("game-server: ") + failure.what());
        return 1;
    }
    platform::log::Debug("game-server: stopped");
    return 0;
}
