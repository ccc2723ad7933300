// The real server process killed in the middle of play (SIGKILL: no clean stop, no last write)
// and its database read back: every balance change of the steps before the kill is there.
#include "AccountTestKit.hpp"
#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/AccountStore.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Starts the server binary as a child process, plays a short session against it over loopback,
// kills it and compares its database with the last balances it reported. ServerProcess owns the
// child and learns its ports from the log file; Client wraps a transport that is updated only
// while Until runs. The order matters: the ports must be known before a client is made, the
// bullets must have settled before the balance is taken, and the child must be dead before the
// database is opened here.
extern char** environ;

namespace server::game {
namespace {

using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::Libs::LiteNetClient;
using namespace std::chrono_literals;

constexpr std::string_view Key = RozIz::Libs::FacadeWiring::DefaultConnectionKey;

// bin/game-server as a child process on free ports, its log in a file. Killed with SIGKILL
// by Kill or, when a test ends early, by the destructor.
class ServerProcess {
public:
    ServerProcess(const std::string& databasePath, const std::string& logPath) : logPath_(logPath) {
        const std::vector<std::string> args{
            GAME_SERVER_BINARY, "--lobby-port", "0",       "--table-port", "0", "--http-port", "0", "--db",
            databasePath,       "--argon2",     "minimum", "--seed",       "7"};
        // posix_spawn wants mutable pointers. They point into the strings of args, so args must
        // stay alive and unchanged until the call returns.
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // O_TRUNC empties a log left by an earlier run; otherwise AwaitPorts could find that run's
        // ports and connect to nothing.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns its error number, and the pid may be left undefined on failure.
        // Setting it back to -1 makes AwaitPorts give up at once and Kill do nothing.
        if (spawned != 0) {
            pid_ = -1;
        }
    }
    ~ServerProcess() { Kill(); }
    // Two owners of one pid would both signal it, the second after the child was reaped and its
    // number perhaps given to another process.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The ports, once the server has said them in its log.
    [[nodiscard]] bool AwaitPorts(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
            // Opened anew and read from the top in each round, so a log that is still missing or
            // empty only costs another 20 ms.
            std::ifstream log(logPath_);
            std::string line;
            while (std::getline(log, line)) {
                const auto at = line.find("game-server: lobby port ");
                unsigned lobby = 0;
                unsigned table = 0;
                // The text may stand anywhere in the line, after a log prefix for instance. The
                // npos test comes first because the scan starts at that offset, and both numbers
                // must be read for the line to count.
                if (at != std::string::npos &&
                    std::sscanf(line.c_str() + at, "game-server: lobby port %u, table port %u", &lobby, &table) == 2) {
                    lobbyPort_ = static_cast<std::uint16_t>(lobby);
                    tablePort_ = static_cast<std::uint16_t>(table);
                    return true;
                }
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    [[nodiscard]] std::uint16_t LobbyPort() const { return lobbyPort_; }
    [[nodiscard]] std::uint16_t TablePort() const { return tablePort_; }

    // SIGKILL, then waits: what the process held in memory is gone.
    void Kill() {
        // The test calls Kill and the destructor calls it again, so the second call must do
        // nothing. The guard also keeps -1 away from kill, where it would mean every process this
        // user may signal. Waiting reaps the child, so it has ended by the time Kill returns.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
        }
    }

private:
    std::string logPath_;
    pid_t pid_ = -1;
    std::uint16_t lobbyPort_ = 0;
    std::uint16_t tablePort_ = 0;
};

// A client transport and the replies it got, polled by hand.
class Client {
public:
    explicit Client(std::uint16_t port) : transport_("127.0.0.1", port, Key) {}
    [[nodiscard]] bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        // The condition is tested before the clock, so one that already holds returns true without
        // an update, even with a limit of zero. False means that the time ran out.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            transport_.Update();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    [[nodiscard]] std::optional<NodeRef> Ask(std::string_view route, const NodeRef& body) {
        // Turns the callback into a return value by polling until it has run. The connection and
        // the reply each get their own 10 s, and nullopt stands for either one failing to come.
        if (!Until([&] { return transport_.Connected(); })) {
            return std::nullopt;
        }
        std::optional<NodeRef> reply;
        transport_.Request(route, body, [&](const NodeRef& data) { reply = data; });
        return Until([&] { return reply.has_value(); }) ? reply : std::nullopt;
    }
    void Notify(std::string_view route, const NodeRef& body) { transport_.Notify(route, body); }

private:
    LiteNetClient transport_;
};

[[nodiscard]] NodeRef Body(std::initializer_list<std::pair<const char*, NodeRef>> members) {
    auto body = JSONObject::Make();
    for (const auto& [key, value] : members) {
        body->Add(key, value);
    }
    return body;
}

struct Progress {
    std::int64_t cash = 0;
    std::int64_t exp = 0;
};

// The player's record in a "state" snapshot, once no bullet flies (nothing changes it then).
[[nodiscard]] std::optional<Progress> SettledProgress(Client& table, std::int64_t userId) {
    // The limit is checked between questions, so one slow Ask can run past it.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto state = table.Ask("state", JSONObject::Make());
        if (!state) {
            return std::nullopt;
        }
        // A bullet still flying could earn something after the snapshot. The bullets and the
        // balance are therefore read from the same reply, and the balance counts only when no
        // bullet is left.
        if ((*state)["bullets"]->Count() == 0) {
            for (const NodeRef& player : (*state)["players"].As<Kestrum::JSONArray>()->List()) {
                if (player["id"]->AsLong() == userId) {
                    return Progress{player["cash"]->AsLong(), player["exp"]->AsLong()};
                }
            }
            // The table has settled but the player is not in it, so waiting longer is pointless.
            return std::nullopt;
        }
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

TEST(GameServerCrash, AKilledServerKeepsThePlayOfEveryStepBeforeTheKill) {
    accounts::testkit::TempDatabase file;
    const std::string logPath = file.Path() + ".log";
    ServerProcess process(file.Path(), logPath);
    ASSERT_TRUE(process.AwaitPorts(60s)) << "the server did not start";

    Client lobby(process.LobbyPort());
    const auto registered = lobby.Ask(
        "register", Body({{"username", "crash_player"}, {"password", "crash-Secret-1"}, {"deviceId", "crash-device"}}));
    ASSERT_TRUE(registered && (*registered)["ok"]->AsBool());
    const std::int64_t userId = (*registered)["userId"]->AsLong();

    Client table(process.TablePort());
    // The password sent here is the one from the registration reply, not the one typed above.
    const auto seated = table.Ask("play", Body({{"playerId", "crash_player"},
                                                {"password", (*registered)["password"]},
                                                {"index", std::int32_t{1}},
                                                {"solo", std::int32_t{0}}}));
    ASSERT_TRUE(seated && (*seated)["ok"]->AsBool());
    // Ten paid shots, spaced as the server paces them, into the sea.
    for (int shot = 0; shot < 10; ++shot) {
        // The angle moves by 0.05 with each shot, from 1.2 for the first to 1.65 for the tenth.
        table.Notify("shoot", Body({{"rad", 1.2F + 0.05F * static_cast<float>(shot)},
                                    {"type", std::int32_t{1}},
                                    {"target", std::int32_t{-1}},
                                    {"rapidFire", false},
                                    {"auto", false}}));
        // The condition never holds, so this is a pause that keeps the transport updated, 10 ms
        // longer than the smallest gap between shots. The result is false by design and is
        // dropped.
        static_cast<void>(table.Until([] { return false; },
                                      std::chrono::milliseconds(RozIz::Libs::Config::MinTimeBetweenShooting + 10)));
    }
    const auto played = SettledProgress(table, userId);
    ASSERT_TRUE(played);
    // Guards against a test that proves nothing: if no shot had counted, the comparison at the end
    // would match an untouched account. Experience is checked too, because winnings could bring
    // the cash back to exactly 100000.
    EXPECT_TRUE(played->cash != 100000 || played->exp != 0) << "the shots cost, or their kills earned";

    // The world keeps stepping; the player is still seated: no leave writes anything now.
    process.Kill();
    // With an error code the removal does not throw, so a log that cannot be deleted does not fail
    // the test.
    std::error_code ignored;
    std::filesystem::remove(logPath, ignored);

    // Reads what the dead server left in the file, through a store of this process that shares no
    // memory with it.
    accounts::AccountStore store(file.Path(), accounts::testkit::FastSettings());
    const auto account = store.Find(userId);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->cash, played->cash);
    EXPECT_EQ(account->exp, played->exp);
}

} // namespace
} // namespace server::game
