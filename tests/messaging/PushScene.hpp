#pragma once

#include "messaging/RozIzClient.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/RecordingGM.hpp"
#include "tests/kit/RecordingGamePlayController.hpp"
#include "tests/kit/RecordingLobbyController.hpp"
#include "tests/kit/RecordingSoundManager.hpp"
#include "tests/kit/RecordingTaiXiuController.hpp"
#include "tests/kit/RecordingUIController.hpp"
#include "tests/kit/RecordingWorldLiteNet.hpp"
#include "tests/kit/WorldProbe.hpp"
#include "world/GameRozIz.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

// A signed-in player at an open table, every screen present and recording into one log:
// the table controller, its connection driver (views built) and sound player, the popup
// owner, the manager, the lobby and the dice game, plus listeners on the four bus actions the
// pushes raise. The facade has a fake transport and a client world attached; the clock stands
// still, so an Update steps the world by nothing. The process-wide records are reset on
// construction and again on destruction.
//
// The own player is "me" (account 7, "Me"), at seat 2 once seated; the other is "bob"
// (account 8, "Bob") at seat 1.
class PushScene {
public:
    static constexpr std::int64_t OwnId = 7;
    static constexpr std::int64_t OtherId = 8;
    static constexpr std::int32_t OwnSeat = 2;
    static constexpr std::int32_t OtherSeat = 1;

    PushScene();
    ~PushScene();
    PushScene(const PushScene&) = delete;
    PushScene& operator=(const PushScene&) = delete;

    // Delivers one push through the transport and polls the facade; the text is Expanded
    // and parsed first.
    void Push(std::string_view route, std::string_view body);
    void PushBody(std::string_view route, const Kestrum::NodeRef& body);

    // Seats a player in the world (not through a push) with that table cash.
    RozIz::Libs::Player& Seat(const std::string& playerId, std::int32_t seat, std::int64_t cash = 5000);
    RozIz::Libs::Player& SeatOwn(std::int64_t cash = 5000) { return Seat("me", OwnSeat, cash); }
    RozIz::Libs::Player& SeatOther(std::int64_t cash = 5000) { return Seat("bob", OtherSeat, cash); }
    // Loads the fish of a seeded server table into the world (not its players) and picks
    // the first live normal fish as fishId.
    void LoadSea();
    [[nodiscard]] RozIz::Libs::RozIzObject& Fish() const;
    // A time stamp newer than anything the sea was stamped with.
    [[nodiscard]] std::int64_t Later() const { return clock.now + 1000; }
    // The text with "$FISH" replaced by fishId and "$LATER" by Later().
    [[nodiscard]] std::string Expand(std::string text) const;

    CallLog log;
    ManualClock clock;
    std::shared_ptr<RecordingGamePlayController> table = std::make_shared<RecordingGamePlayController>(log);
    std::shared_ptr<RecordingWorldLiteNet> net = std::make_shared<RecordingWorldLiteNet>(log);
    std::shared_ptr<RecordingSoundManager> sound = std::make_shared<RecordingSoundManager>(log);
    std::shared_ptr<RecordingUIController> ui = std::make_shared<RecordingUIController>(log);
    std::shared_ptr<RecordingGM> gm = std::make_shared<RecordingGM>(log);
    std::shared_ptr<RecordingLobbyController> lobby = std::make_shared<RecordingLobbyController>(log);
    std::shared_ptr<RecordingTaiXiuController> taiXiu = std::make_shared<RecordingTaiXiuController>(log);
    std::shared_ptr<RozIz::Libs::GameRozIz> world =
        std::make_shared<RozIz::Libs::GameRozIz>(-1, RozIz::Libs::TableRoomType::Freedom);
    std::shared_ptr<FakeNetworkClient> transport;
    std::unique_ptr<RozIz::Libs::RozIzClient> client;
    std::int32_t fishId = -1;
};

// One push and what it must do: the calls on the screens in order (nothing else), then any
// check of the world and the session record.
struct PushCase {
    std::string name; // the test's name: letters, digits and '_'
    std::string route;
    std::string body;
    std::vector<std::string> calls;
    std::function<void(PushScene&)> arrange = {};
    std::function<void(PushScene&)> check = {};
};

// Runs each case in a fresh scene (PushDispatch.test.cpp); the case lists instantiate it.
class PushCaseTest : public ::testing::TestWithParam<PushCase> {};

// gtest prints a failing case by its name.
inline void PrintTo(const PushCase& push, std::ostream* out) { *out << push.name; }

[[nodiscard]] inline std::string PushCaseName(const ::testing::TestParamInfo<PushCase>& info) {
    return info.param.name;
}

} // namespace testkit
