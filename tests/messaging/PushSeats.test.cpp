// "OnEnterPlayer" and "OnLeavePlayer": the world's seats, the session, the seat panels, the
// duel's waiting controls and the connection driver's seat list.
#include "shell/session/CPlayer.hpp"
#include "tests/messaging/PushScene.hpp"

#include <gtest/gtest.h>

namespace testkit {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::RoomType;

// The compiler joins the two literals into one JSON text. The cash of 5000 differs from the
// scene's starting balance of 1000, so a check can tell whether the session took it over.
constexpr const char* OwnEnters =
    R"({"playerId":"me","posIndex":2,"data":{"id":7,"nickname":"Me","avatar":"3","cash":5000,"level":4,)"
    R"("snipe":111,"rfire":222}})";
constexpr const char* BobEnters =
    R"({"playerId":"bob","posIndex":1,"data":{"id":8,"nickname":"Bob","avatar":"5","cash":3000,"level":2}})";

// ActivePlayer lists seat, cash, level, avatar, nickname and whether the seat is shown. The first
// two calls carry the body's snipe (111) and rfire (222).
const std::vector<std::string> OwnEntered{
    "CheckSnipCoolDown(111)", "CheckSpeedUpCoolDown(222)", "ActivePlayer(2,5000,4,3,Me,true)",
    "AddPlayerActive(2,me)",  "sound.PlayerJoin()",        "CheckToast(Me đã tham gia bàn chơi)"};
// Another player's entry brings no cooldown calls; those appear just for the own player.
const std::vector<std::string> BobShown{"ActivePlayer(1,3000,2,5,Bob,true)", "AddPlayerActive(1,bob)",
                                        "sound.PlayerJoin()", "CheckToast(Bob đã tham gia bàn chơi)"};

// Takes the first list by value, so appending changes a copy and the shared lists stay usable by
// other cases.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The parameter is unused but lets the function serve directly as a case's arrange step. It
// replaces the open-table room type set by the scene's constructor.
void Duel(PushScene&) { CPlayer::roomType = RoomType::Solo; }

// A refused entry must leave the world without players and the session at its starting values. It
// covers seat 4 (seat 3 is the last), seat -1, seat 2147483648, which is one more than a 32-bit
// signed integer holds, and fields of the wrong type.
void ExpectSeatEmpty(PushScene& scene) {
    EXPECT_TRUE(scene.world->IsEmpty());
    EXPECT_EQ(CPlayer::posIndex, 0);
    EXPECT_EQ(CPlayer::balance, 1000);
}

// Each row gives name, route, body, expected calls, preparation and check. An empty {} as the
// calls means that no screen may be called at all, while in the last two places it means there is
// no such step.
std::vector<PushCase> EnterCases() {
    return {
        {"OwnAtAnOpenTableTakesBalanceAndSeat",
         "OnEnterPlayer",
         OwnEnters,
         OwnEntered,
         {},
         [](PushScene& scene) {
             // At an open table the entering cash becomes the real balance, and the duel balance
             // keeps its starting 0.
             EXPECT_EQ(CPlayer::balance, 5000);
             EXPECT_EQ(CPlayer::balanceSolo, 0);
             EXPECT_EQ(CPlayer::posIndex, 2);
             ASSERT_NE(scene.world->PlayerAt(2), nullptr);
             EXPECT_EQ(scene.world->PlayerAt(2)->PlayerId, "me");
             EXPECT_EQ(scene.world->PlayerAt(2)->TimeUseSnipe, 111);
         }},
        {"OwnInADuelTakesTheDuelBalance", "OnEnterPlayer", OwnEnters, OwnEntered, Duel,
         [](PushScene&) {
             // The same push in a duel room goes the other way: 5000 lands in balanceSolo and the
             // real balance stays at 1000.
             EXPECT_EQ(CPlayer::balanceSolo, 5000);
             EXPECT_EQ(CPlayer::balance, 1000);
             EXPECT_EQ(CPlayer::posIndex, 2);
         }},
        {"AnIdSeatedAlreadyIsShownAgainAtItsOwnSeatWithItsOwnRecord",
         "OnEnterPlayer",
         R"({"playerId":"me","posIndex":3,"data":{"cash":9999}})",
         {"CheckSnipCoolDown(0)", "CheckSpeedUpCoolDown(0)", "ActivePlayer(2,5000,4,3,Me,true)",
          "AddPlayerActive(2,me)", "sound.PlayerJoin()", "CheckToast(Me đã tham gia bàn chơi)"},
         [](PushScene& scene) { scene.SeatOwn(); },
         [](PushScene& scene) {
             // The push asks for seat 3 with 9999 cash, but the record made by SeatOwn wins: seat
             // 2 and 5000. Its cooldowns are 0 because Seat writes neither snipe nor rfire.
             EXPECT_EQ(CPlayer::posIndex, 2);
             EXPECT_EQ(CPlayer::balance, 5000);
             EXPECT_EQ(scene.world->PlayerAt(3), nullptr);
         }},
        {"AnotherPlayerAtAnOpenTableLeavesTheSessionAlone",
         "OnEnterPlayer",
         BobEnters,
         BobShown,
         {},
         [](PushScene& scene) {
             EXPECT_EQ(CPlayer::balance, 1000);
             EXPECT_EQ(CPlayer::posIndex, 0);
             EXPECT_EQ(scene.world->getPlayer("bob")->Cash, 3000);
         }},
        {"TheSecondDuelPlayerStartsTheCountdown", "OnEnterPlayer", BobEnters,
         Then({"SetActive(countDownStartObj,true)", "StartCountDown()", "SetActive(btnInviteSolo,false)",
               "SetActive(waitingText,false)"},
              BobShown),
         [](PushScene& scene) {
             Duel(scene);
             scene.SeatOwn();
             // The recording table's player count is set by hand. With two players and no duel
             // running, the countdown starts and the waiting controls go away before Bob is shown.
             scene.table->players = 2;
         }},
        {"ADuelRunningAlreadyOnlyHidesTheInvitation", "OnEnterPlayer", BobEnters,
         Then({"SetActive(btnInviteSolo,false)", "SetActive(waitingText,false)"}, BobShown),
         [](PushScene& scene) {
             Duel(scene);
             scene.table->players = 2;
             // With solo already true the two countdown calls drop out, and just the invitation
             // and the waiting text are hidden.
             scene.table->solo = true;
         }},
        {"TheFirstDuelPlayerWaits", "OnEnterPlayer", BobEnters, BobShown, Duel},
        {"WithoutSoundTheRestHappens",
         "OnEnterPlayer",
         BobEnters,
         {"ActivePlayer(1,3000,2,5,Bob,true)", "AddPlayerActive(1,bob)", "CheckToast(Bob đã tham gia bàn chơi)"},
         [](PushScene& scene) { scene.sound.reset(); }},
        {"AMissingRecordSeatsAnEmptyOne",
         "OnEnterPlayer",
         R"({"playerId":"bob","posIndex":1})",
         {"ActivePlayer(1,0,0,,,true)", "AddPlayerActive(1,bob)", "sound.PlayerJoin()",
          "CheckToast( đã tham gia bàn chơi)"}},
        {"ASeatHeldByAnotherRefusesThePlayer",
         "OnEnterPlayer",
         R"({"playerId":"carl","posIndex":1,"data":{"cash":1}})",
         {},
         [](PushScene& scene) { scene.SeatOther(); },
         [](PushScene& scene) {
             // Carl is neither moved to a free seat nor put in Bob's place, and no screen hears of
             // him.
             EXPECT_EQ(scene.world->PlayerAt(1)->PlayerId, "bob");
             EXPECT_EQ(scene.world->getPlayer("carl"), nullptr);
         }},
        {"ASeatPastTheLastIsRefused",
         "OnEnterPlayer",
         R"({"playerId":"me","posIndex":4,"data":{"cash":1}})",
         {},
         {},
         ExpectSeatEmpty},
        {"ANegativeSeatIsRefused",
         "OnEnterPlayer",
         R"({"playerId":"me","posIndex":-1,"data":{"cash":1}})",
         {},
         {},
         ExpectSeatEmpty},
        {"AHugeSeatIsRefused",
         "OnEnterPlayer",
         R"({"playerId":"me","posIndex":2147483648,"data":{}})",
         {},
         {},
         ExpectSeatEmpty},
        {"WithoutTheTableThePlayerIsSeatedUnseen",
         "OnEnterPlayer",
         OwnEnters,
         {},
         [](PushScene& scene) { scene.table.reset(); },
         [](PushScene& scene) {
             // The world seats the player even with no table screen, but the session's balance and
             // seat are left as they were.
             EXPECT_NE(scene.world->getPlayer("me"), nullptr);
             EXPECT_EQ(CPlayer::balance, 1000);
             EXPECT_EQ(CPlayer::posIndex, 0);
         }},
        {"WithoutTheConnectionDriverThePlayerIsSeatedUnseen",
         "OnEnterPlayer",
         OwnEnters,
         {},
         [](PushScene& scene) { scene.net.reset(); },
         [](PushScene& scene) { EXPECT_NE(scene.world->getPlayer("me"), nullptr); }},
        {"ARecordThatDoesNotReadSeatsNobody",
         "OnEnterPlayer",
         R"({"playerId":"me","posIndex":2,"data":{"id":7,"cash":"lots"}})",
         {},
         {},
         ExpectSeatEmpty},
        {"ASeatThatIsNoNumberSeatsNobody",
         "OnEnterPlayer",
         R"({"playerId":"me","posIndex":"two","data":{}})",
         {},
         {},
         ExpectSeatEmpty},
    };
}

// The own player's leaving calls are split in two lists because the alert and the summary, when
// shown, fall between them.
const std::vector<std::string> OwnLeaves{"sound.PlayerLeft()", "ActivePlayer(2,5000,4,3,Me,false)"};
const std::vector<std::string> OwnGone{"CheckToast(Me đã rời khỏi bàn chơi)", "RemovePlayerActive(2)"};
// The 5000, 4 and 3 come from Seat's record, not from BobEnters, since these cases seat Bob
// directly.
const std::vector<std::string> BobLeaves{"sound.PlayerLeft()", "ActivePlayer(1,5000,4,3,Bob,false)",
                                         "CheckToast(Bob đã rời khỏi bàn chơi)", "RemovePlayerActive(1)"};
// Expected after the leaving calls when a duel room falls back to waiting: the clock returns to
// its full 120, the invitation and quit buttons come back and the countdown stops.
const std::vector<std::string> BackToWaiting{"SetUpRemainTimeSolo(120)",
                                             "SetActive(countDownStartObj,false)",
                                             "SetActive(btnInviteSolo,true)",
                                             "SetActive(waitingText,true)",
                                             "setSoloplaying(false)",
                                             "SetActive(btnQuitGame,true)",
                                             "StopCountDown()",
                                             "PlayVersusMoveOut()"};
// Expected when the own player leaves an open table with reason 1; reason 3 brings the summary
// without this alert.
constexpr const char* IdleTooLong = "Alert(Bạn bị đưa ra ngoài sảnh chờ do không hoạt động trong thời gian dài,true)";

void OwnSeated(PushScene& scene) { scene.SeatOwn(); }

// Seats both players but leaves the table's solo flag alone, so a case must set it to have a duel
// running.
void DuelOfTwo(PushScene& scene) {
    Duel(scene);
    scene.SeatOwn();
    scene.SeatOther();
}

void ExpectOwnGone(PushScene& scene) { EXPECT_EQ(scene.world->getPlayer("me"), nullptr); }
void ExpectOwnStays(PushScene& scene) { EXPECT_NE(scene.world->getPlayer("me"), nullptr); }

// For the own player, the reason and the room type decide on alert and summary. In a duel room,
// the players left, the solo flag and the remaining time decide whether the controls return to
// waiting.
std::vector<PushCase> LeaveCases() {
    return {
        {"OwnIdleKickShowsTheAlertAndTheSummary", "OnLeavePlayer", R"({"reason":1,"playerId":"me"})",
         Then(Then(OwnLeaves, {IdleTooLong, "ShowInforWhenDisconnect()"}), OwnGone), OwnSeated, ExpectOwnGone},
        {"OwnDisconnectShowsOnlyTheSummary", "OnLeavePlayer", R"({"reason":3,"playerId":"me"})",
         Then(Then(OwnLeaves, {"ShowInforWhenDisconnect()"}), OwnGone), OwnSeated, ExpectOwnGone},
        {"OwnInADuelShowsNeitherAndTheDuelWaits", "OnLeavePlayer", R"({"reason":1,"playerId":"me"})",
         Then(Then(OwnLeaves, OwnGone), BackToWaiting),
         [](PushScene& scene) {
             // Same push as the idle kick at an open table; the room type alone suppresses both
             // alert and summary.
             Duel(scene);
             scene.SeatOwn();
         },
         ExpectOwnGone},
        {"ADuelWithTimeLeftRunsOn", "OnLeavePlayer", R"({"reason":0,"playerId":"bob"})", BobLeaves,
         [](PushScene& scene) {
             DuelOfTwo(scene);
             scene.table->solo = true;
             // With 60 of 120 left the duel counts as under way, so Bob's leaving adds nothing to
             // his own calls.
             scene.table->remainCountDown = 60;
         },
         ExpectOwnStays},
        {"ADuelAtItsFullClockReturnsToWaiting", "OnLeavePlayer", R"({"reason":0,"playerId":"bob"})",
         Then(BobLeaves, BackToWaiting),
         [](PushScene& scene) {
             DuelOfTwo(scene);
             scene.table->solo = true;
             // A running duel whose clock still stands at the full 120 is treated like one that
             // has not begun.
             scene.table->remainCountDown = 120;
         }},
        {"ADuelNotRunningReturnsToWaiting", "OnLeavePlayer", R"({"reason":0,"playerId":"bob"})",
         Then(BobLeaves, BackToWaiting), DuelOfTwo},
        {"ADuelRoomWithTwoLeftKeepsItsControls", "OnLeavePlayer", R"({"reason":0,"playerId":"bob"})", BobLeaves,
         [](PushScene& scene) {
             DuelOfTwo(scene);
             // Three are seated, so two remain once Bob leaves, and the controls stay although
             // solo is not set.
             scene.Seat("carl", 3);
         }},
        {"AnotherPlayerAtAnOpenTable", "OnLeavePlayer", R"({"reason":1,"playerId":"bob"})", BobLeaves,
         [](PushScene& scene) {
             // Reason 1 raises the alert for the own player; when Bob is the one removed, just his
             // seat and toast calls follow.
             scene.SeatOwn();
             scene.SeatOther();
         },
         [](PushScene& scene) { EXPECT_EQ(scene.world->getPlayer("bob"), nullptr); }},
        {"APlayerNotSeatedChangesNothing",
         "OnLeavePlayer",
         R"({"reason":1,"playerId":"carl"})",
         {},
         OwnSeated,
         ExpectOwnStays},
        {"WithoutTheTableTheWorldKeepsThePlayer",
         "OnLeavePlayer",
         R"({"reason":1,"playerId":"me"})",
         {},
         [](PushScene& scene) {
             scene.SeatOwn();
             // The player is seated in the world first, then the scene lets go of its table. With
             // no table the push does not even take the player out of the world.
             scene.table.reset();
         },
         ExpectOwnStays},
        {"AReasonThatIsNoNumberDropsThePush",
         "OnLeavePlayer",
         R"({"reason":"idle","playerId":"me"})",
         {},
         OwnSeated,
         ExpectOwnStays},
    };
}

// The prefix and the case name together form the test's name, so names must be unique within a
// list, and a case can be run alone by filtering on it.
INSTANTIATE_TEST_SUITE_P(Enter, PushCaseTest, ::testing::ValuesIn(EnterCases()), PushCaseName);
INSTANTIATE_TEST_SUITE_P(Leave, PushCaseTest, ::testing::ValuesIn(LeaveCases()), PushCaseName);

} // namespace
} // namespace testkit
