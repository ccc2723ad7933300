// Pushes to everyone: the server's balance changes, alerts, jackpot counters and wins, and
// the dice game's chat lines and results.
#include "shell/session/CPlayer.hpp"
#include "tests/messaging/PushScene.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace testkit {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::RoomType;

// Changes nothing but the room type; the table and the seats stay, so a missing seat update comes
// from the duel alone.
void Duel(PushScene&) { CPlayer::roomType = RoomType::Solo; }
void InTheLobby(PushScene& scene) {
    CPlayer::roomType = RoomType::Lobby;
    // Without the table and the network scene there is no seat to update, so these cases record
    // only what concerns the account and the dice game.
    scene.table.reset();
    scene.net.reset();
}

// The scene's account has id 7 and starts with 1000, so 1000 + 1500000 gives the 1501000 that
// newCash states as well. The negative case further down sends no newCash and still ends at 1000 -
// 5000 = -4000, which shows that the balance comes from adding the change.
constexpr const char* OwnTopUp = R"({"userid":7,"newCash":1501000,"changeCash":1500000,"reason":"Nạp thẻ"})";
// The exact order matters, as the runner compares whole lists. The calls carry the new balance in
// full, while the alert shows the change, here 1500000 shortened to 1.5M.
const std::vector<std::string> OwnBalanceRaised{
    "GM.ChangeBalance(1501000,Nạp thẻ)", "ACTION_UPDATE_CASH(1501000)", "ACTION_UPDATE_CASH_SLOT(1501000)",
    "UpdatePlayerCashWhenServer(1501000)", "Alert(Số dư tài khoản thay đổi 1.5M\nLý do: Nạp thẻ,true)"};

// The first list is taken by value because it is extended here; the shared constant passed in
// stays as it was.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// 1000 is the balance the scene starts with, so this proves that a push left the account alone.
void BalanceUnchanged(PushScene&) { EXPECT_EQ(CPlayer::balance, 1000); }

// The alerts show how amounts are shortened: 1500000 becomes 1.5M, 4000 becomes 4K, 100 stays as
// it is, and -5000 is only grouped, as -5,000. An empty list of calls means the push was dropped
// whole, without even its alert.
std::vector<PushCase> ReloadCases() {
    return {
        {"OwnChangeInTheLobbyRaisesTheNewBalance", "reloadCash", OwnTopUp, OwnBalanceRaised, InTheLobby},
        {"OwnChangeAtAnOpenTableAlsoShowsOnTheOwnSeat", "reloadCash", OwnTopUp,
         Then(OwnBalanceRaised, {"ChangeBalance(2,1501000)"}),
         [](PushScene& scene) {
             scene.SeatOther();
             // The own player sits at position 2 and bob at 1, so the added ChangeBalance(2,...)
             // also shows that the right seat was picked.
             scene.SeatOwn();
         }},
        {"OwnChangeInADuelLeavesTheSeat", "reloadCash", OwnTopUp, OwnBalanceRaised,
         [](PushScene& scene) {
             Duel(scene);
             // The own seat is taken on purpose: without it, the missing ChangeBalance would prove
             // nothing about duels.
             scene.SeatOwn();
         }},
        {"OwnChangeWithoutTheDiceGame",
         "reloadCash",
         OwnTopUp,
         {"GM.ChangeBalance(1501000,Nạp thẻ)", "ACTION_UPDATE_CASH(1501000)", "ACTION_UPDATE_CASH_SLOT(1501000)",
          "Alert(Số dư tài khoản thay đổi 1.5M\nLý do: Nạp thẻ,true)"},
         [](PushScene& scene) {
             InTheLobby(scene);
             // Only the UpdatePlayerCashWhenServer call disappears; the game manager, both cash
             // actions and the alert do not depend on the dice game.
             scene.taiXiu.reset();
         }},
        {"AnotherAccountsChangeOnlyAlerts",
         "reloadCash",
         R"({"userid":8,"newCash":9000,"changeCash":4000,"reason":"Hoàn tiền"})",
         {"Alert(Số dư tài khoản thay đổi 4K\nLý do: Hoàn tiền,true)"},
         [](PushScene& scene) {
             // Both seats are filled, so a seat update for either player would appear among the
             // calls and break the comparison.
             scene.SeatOwn();
             scene.SeatOther();
         },
         [](PushScene& scene) {
             BalanceUnchanged(scene);
             // The push states a newCash of 9000, yet the seated player keeps 5000: a change to
             // another account does not touch the table.
             EXPECT_EQ(scene.world->getPlayer("bob")->Cash, 5000);
         }},
        {"ASeatHoldingTheOwnAccountUnderAnotherNameShowsNothing", "reloadCash", OwnTopUp, OwnBalanceRaised,
         [](PushScene& scene) {
             scene.Seat("mimic", 3);
             // The seat carries the own id but the name "mimic". The own seat is therefore found
             // by name and not by id, while the account's balance still rises, since that depends
             // on the push's userid.
             scene.world->getPlayer("mimic")->Id = PushScene::OwnId;
         }},
        {"ANegativeChangeIsNotAbbreviated",
         "reloadCash",
         R"({"userid":7,"changeCash":-5000,"reason":"Phạt"})",
         {"GM.ChangeBalance(-4000,Phạt)", "ACTION_UPDATE_CASH(-4000)", "ACTION_UPDATE_CASH_SLOT(-4000)",
          "UpdatePlayerCashWhenServer(-4000)", "Alert(Số dư tài khoản thay đổi -5,000\nLý do: Phạt,true)"},
         InTheLobby},
        {"SignedOutNoAccountIsOwn",
         "reloadCash",
         R"({"changeCash":100,"reason":"r"})",
         {"Alert(Số dư tài khoản thay đổi 100\nLý do: r,true)"},
         [](PushScene& scene) {
             InTheLobby(scene);
             // After the reset no account is signed in, and the body has no userid either. Two
             // unset ids must not count as a match, or a stranger's change would land on the empty
             // account.
             CPlayer::Reset();
         }},
        {"ABalancePastSixtyFourBitsDropsThePush",
         "reloadCash",
         OwnTopUp,
         {},
         [](PushScene& scene) {
             InTheLobby(scene);
             // Adding 1500000 to a balance 10 below the largest 64-bit value would overflow. The
             // sum is checked before anything is reported, so not a single call is expected.
             CPlayer::balance = std::numeric_limits<std::int64_t>::max() - 10;
         }},
        {"AChangeThatIsNoNumberDropsThePush",
         "reloadCash",
         R"({"userid":7,"changeCash":"much","reason":"r"})",
         {},
         InTheLobby,
         BalanceUnchanged},
        {"TheServersAlertIsShownAsItIs",
         "onAlert",
         R"({"userId":7,"title":"Thông báo","content":"Bảo trì lúc 22h <b>!</b>"})",
         {"Alert(Bảo trì lúc 22h <b>!</b>,true)"}},
        {"AnAlertWithoutThePopupOwnerIsDropped",
         "onAlert",
         R"({"content":"x"})",
         {},
         [](PushScene& scene) { scene.ui.reset(); }},
    };
}

// A fish win translates its blind into a room name: 2 is Đại gia, 3 is Triệu phú, and 7, which has
// no name of its own, falls back to Ngư dân. A slot win prints the blind itself, and an absent one
// reads as 0. Nicknames are escaped once: < becomes &lt; and & becomes &amp;, so the ampersand of
// a fresh &lt; must not be escaped again.
std::vector<PushCase> JackpotCases() {
    return {
        {"TheFishJackpotCountersGoToTheLobbyAndTheTable",
         "OnUpdateJackpot",
         R"({"11":100,"12":2500})",
         {R"(lobby.UpdateJackpot({"11":100,"12":2500}))", R"(table.UpdateJackpot({"11":100,"12":2500}))"}},
        {"TheCountersWithoutALobby",
         "OnUpdateJackpot",
         R"({"11":100})",
         {R"(table.UpdateJackpot({"11":100}))"},
         [](PushScene& scene) { scene.lobby.reset(); }},
        {"TheCountersWithoutATable",
         "OnUpdateJackpot",
         R"({"11":100})",
         {R"(lobby.UpdateJackpot({"11":100}))"},
         [](PushScene& scene) { scene.table.reset(); }},
        {"AFishJackpotWinIsToasted",
         "onBcJackpot",
         R"({"nickname":"Bob","value":1500000,"blind":2})",
         {"ShowToast(Chúc mừng người chơi <color=yellow> Bob</color> đã nổ hũ mức <color=yellow>Đại gia</color> "
          "nhận được <color=yellow>1,500,000</color> Chip,3)"}},
        {"AFishJackpotOfAnOtherRoomNamesTheFishermen",
         "onBcJackpot",
         R"({"nickname":"Bob","value":900,"blind":7})",
         {"ShowToast(Chúc mừng người chơi <color=yellow> Bob</color> đã nổ hũ mức <color=yellow>Ngư dân</color> "
          "nhận được <color=yellow>900</color> Chip,3)"}},
        {"AFishJackpotWinnersTagsAreShownAsText",
         "onBcJackpot",
         R"({"nickname":"<color=red>Boss</color>&co","value":1,"blind":3})",
         {"ShowToast(Chúc mừng người chơi <color=yellow> &lt;color=red&gt;Boss&lt;/color&gt;&amp;co</color> đã nổ "
          "hũ mức <color=yellow>Triệu phú</color> nhận được <color=yellow>1</color> Chip,3)"}},
        {"ASlotJackpotWinIsBannered",
         "onSlotJp",
         R"({"nickname":"Bob","value":25000,"blind":100})",
         {"JackpotSlot(Chúc mừng người chơi <color=yellow> Bob</color> đã nổ hũ Slot mức <color=yellow>100</color> "
          "nhận được <color=yellow>25,000</color> Chip)"}},
        {"ASlotJackpotWinnersTagsAreShownAsText",
         "onSlotJp",
         R"({"nickname":"</color><size=200>X","value":5})",
         {"JackpotSlot(Chúc mừng người chơi <color=yellow> &lt;/color&gt;&lt;size=200&gt;X</color> đã nổ hũ Slot "
          "mức <color=yellow>0</color> nhận được <color=yellow>5</color> Chip)"}},
        {"AJackpotWinThatDoesNotReadIsDropped", "onSlotJp", R"({"nickname":"Bob","value":"lots","blind":1})", {}},
    };
}

// A chat line counts as the player's own when the raw nickname equals the account's, so
// "<color=#ffc800>Me" stays blue however it would be rendered. An own line scrolls the chat before
// it is sent out. In a round's result the gain of 2000 comes before the refund of 500, and one
// unreadable field drops the whole result.
std::vector<PushCase> DiceGameCases() {
    return {
        {"AnOwnChatLineIsGoldAndScrollsTheChat",
         "onTaiXiuChat",
         R"({"nickname":"Me","msg":"tài!"})",
         {"ScrollChat(0.5)", "ACTION_ON_CHAT_TX(<color=#ffc800>Me:</color> tài!)"}},
        {"AnotherPlayersLineIsBlue",
         "onTaiXiuChat",
         R"({"nickname":"Bob","msg":"xỉu"})",
         {"ACTION_ON_CHAT_TX(<color=#00b3ff>Bob:</color> xỉu)"}},
        {"APeersTagsAreShownAsText",
         "onTaiXiuChat",
         R"({"nickname":"<color=#ffc800>Me","msg":"</color><size=99>a < b & c > d"})",
         {"ACTION_ON_CHAT_TX(<color=#00b3ff>&lt;color=#ffc800&gt;Me:</color> &lt;/color&gt;&lt;size=99&gt;a &lt; b "
          "&amp; c &gt; d)"}},
        {"AnOwnLineWithoutTheDiceGameIsStillSent",
         "onTaiXiuChat",
         R"({"nickname":"Me","msg":"hi"})",
         {"ACTION_ON_CHAT_TX(<color=#ffc800>Me:</color> hi)"},
         [](PushScene& scene) { scene.taiXiu.reset(); }},
        {"TheRoundsResultGoesToTheDiceGame",
         "tx0",
         R"({"currentCash":98000,"gainCash":2000,"refund":500})",
         {"TX0(98000,2000,500)"}},
        {"TheRoundsResultWithoutTheDiceGameIsDropped",
         "tx0",
         R"({"currentCash":1})",
         {},
         [](PushScene& scene) { scene.taiXiu.reset(); }},
        {"ARoundsResultThatDoesNotReadIsDropped", "tx0", R"({"currentCash":1,"gainCash":2,"refund":"x"})", {}},
        {"ALevelUpChangesNothing",
         "OnLevelUp",
         R"({"playerId":"me","exp":5,"lv":9})",
         {},
         [](PushScene& scene) { scene.SeatOwn(); },
         [](PushScene& scene) { EXPECT_EQ(scene.world->getPlayer("me")->Level, 4); }},
        {"ADuelInvitationChangesNothing", "OnInviteSolo", R"({"playerId":8,"nickname":"Bob","blindIndex":1})", {}},
    };
}

// The cases run through the TEST_P body in PushDispatch.test.cpp, so both files have to be linked
// into the same test program. Each prefix here keeps its group apart in the test names and can be
// used as a filter.
INSTANTIATE_TEST_SUITE_P(Reload, PushCaseTest, ::testing::ValuesIn(ReloadCases()), PushCaseName);
INSTANTIATE_TEST_SUITE_P(Jackpot, PushCaseTest, ::testing::ValuesIn(JackpotCases()), PushCaseName);
INSTANTIATE_TEST_SUITE_P(DiceGame, PushCaseTest, ::testing::ValuesIn(DiceGameCases()), PushCaseName);

} // namespace
} // namespace testkit
