// The table's pushes: shots, fish deaths, balances, refunds, chat, bombs and the duel's end.
#include "shell/session/CPlayer.hpp"
#include "tests/messaging/PushScene.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

namespace testkit {
namespace {

using FishType = RozIz::Libs::Config::FishType;
using RozIz::client::CPlayer;
using RozIz::client::RoomType;

void Duel(PushScene&) { CPlayer::roomType = RoomType::Solo; }
void OtherSeated(PushScene& scene) { scene.SeatOther(); }
void OwnSeated(PushScene& scene) { scene.SeatOwn(); }

// The two shots differ just in playerId, so differing results come from who fired. The cash is
// sent as decimal text, not as a number.
constexpr const char* BobShoots = R"({"type":2,"cash":"12000","playerId":"bob","rad":1.0,"target":-1})";
constexpr const char* OwnShoots = R"({"type":2,"cash":"12000","playerId":"me","rad":1.0,"target":-1})";
// The push gives the angle in radians and Shoot takes degrees: 1.0 * 180 / pi = 57.2958. The 2 in
// the last call is the push's type.
const std::vector<std::string> BobShot{"ChangeBalance(1,12000)", "sound.Gun()", "Shoot(1,57.2958)",
                                       "OtherPlayerChangeGun(1,2)"};

// A dropped shot must leave no bullet in the world and the session balance at its starting 1000.
void ExpectNoBullet(PushScene& scene) {
    EXPECT_TRUE(scene.world->activeBullets.empty());
    EXPECT_EQ(CPlayer::balance, 1000);
}

std::vector<PushCase> ShootCases() {
    std::vector<PushCase> cases{
        {"AnotherPlayersShotFiresLocally", "OnShoot", BobShoots, BobShot, OtherSeated,
         [](PushScene& scene) {
             // Bob's shot becomes a bullet in the world. His cash of 12000 goes to his seat's
             // label, so the own balance must not move.
             ASSERT_EQ(scene.world->activeBullets.size(), 1U);
             EXPECT_EQ(scene.world->activeBullets.front()->PlayerId, "bob");
             EXPECT_EQ(CPlayer::balance, 1000);
         }},
        {"ACashThatIsAJsonNumberReadsAsItsText", "OnShoot",
         R"({"type":2,"cash":12000,"playerId":"bob","rad":1.0,"target":-1})", BobShot, OtherSeated},
        {"OwnEchoAtAnOpenTable",
         "OnShoot",
         OwnShoots,
         {"ResetAfkTime()", "ACTION_UPDATE_CASH_TX(12000)", "ChangeBalance(2,12000)"},
         OwnSeated,
         [](PushScene& scene) {
             // The own echo corrects the balance and tells the bus, but adds no bullet; adding one
             // here would double the shot.
             EXPECT_EQ(CPlayer::balance, 12000);
             EXPECT_TRUE(scene.world->activeBullets.empty()) << "the own shot entered the world when it was sent";
         }},
        {"OwnEchoInADuelSetsThePlayCashNeverTheBalanceNorTheDiceGame",
         "OnShoot",
         OwnShoots,
         {"ResetAfkTime()", "ChangeBalance(2,12000)"},
         [](PushScene& scene) {
             // In a duel the cash goes to balanceSolo, and the bus action seen at the open table
             // must be absent from the calls.
             Duel(scene);
             scene.SeatOwn();
         },
         [](PushScene&) {
             EXPECT_EQ(CPlayer::balanceSolo, 12000);
             EXPECT_EQ(CPlayer::balance, 1000) << "the real balance is shown again after the duel";
         }},
        {"BeforeTheViewsAreBuiltNothingHappens",
         "OnShoot",
         BobShoots,
         {},
         [](PushScene& scene) {
             scene.SeatOther();
             // The driver is still registered here; its loaded flag alone stops the shot, before
             // any label, sound or bullet.
             scene.net->loaded = false;
         },
         ExpectNoBullet},
        {"WithoutTheConnectionDriverNothingHappens",
         "OnShoot",
         BobShoots,
         {},
         [](PushScene& scene) {
             scene.SeatOther();
             // Bob stays seated, so the absent driver is the one reason left for the shot to be
             // dropped.
             scene.net.reset();
         },
         ExpectNoBullet},
        {"WithoutTheTableNothingHappens",
         "OnShoot",
         BobShoots,
         {},
         [](PushScene& scene) {
             scene.SeatOther();
             // As with the driver, losing the table drops the whole shot: no bullet enters the
             // world either.
             scene.table.reset();
         },
         ExpectNoBullet},
        {"AShooterNotSeatedIsIgnored", "OnShoot", BobShoots, {}, OwnSeated, ExpectNoBullet},
        {"AnUnknownGunStillTurnsTheSeat",
         "OnShoot",
         R"({"type":99,"cash":"12000","playerId":"bob","rad":1.0,"target":-1})",
         {"ChangeBalance(1,12000)", "sound.Gun()", "Shoot(1,57.2958)", "OtherPlayerChangeGun(1,99)"},
         OtherSeated},
    };
    // The values are raw JSON, so text carries its own quotes while {}, null and true do not. The
    // twenty nines exceed the signed 64-bit maximum, 9223372036854775807. A bare 12000 is
    // accepted, as an earlier case shows, so it is the content that fails here.
    const std::pair<const char*, const char*> notDecimal[] = {{"Fraction", R"("12.5")"},
                                                              {"Exponent", R"("1e4")"},
                                                              {"Word", R"("lots")"},
                                                              {"Empty", R"("")"},
                                                              {"PastSixtyFourBits", R"("99999999999999999999")"},
                                                              {"Object", "{}"},
                                                              {"Null", "null"},
                                                              {"Boolean", "true"},
                                                              {"Grouped", R"("12,000")"}};
    for (const auto& [name, cash] : notDecimal) {
        // The suffix keeps names unique and free of characters gtest refuses, as in
        // ACashThatIsNotDecimalText_Fraction. Cash is placed last in the body so that the value
        // and a closing brace complete it.
        cases.push_back({std::string("ACashThatIsNotDecimalText_") + name,
                         "OnShoot",
                         std::string(R"({"type":2,"playerId":"bob","rad":1.0,"target":-1,"cash":)") + cash + "}",
                         {},
                         [](PushScene& scene) { scene.SeatOther(); },
                         ExpectNoBullet});
    }
    // Stands outside the loop because the loop can vary the value of cash but not leave the key
    // out.
    cases.push_back({"ACashThatIsMissingDropsTheShot",
                     "OnShoot",
                     R"({"type":2,"playerId":"bob","rad":1.0,"target":-1})",
                     {},
                     OtherSeated,
                     ExpectNoBullet});
    // The cash is valid here, yet not even the balance label changes: a bad rad must stop the shot
    // before its first effect.
    cases.push_back({"ARadThatIsNoNumberDropsTheShot",
                     "OnShoot",
                     R"({"type":2,"cash":"12000","playerId":"bob","rad":"up","target":-1})",
                     {},
                     OtherSeated,
                     ExpectNoBullet});
    return cases;
}

// A sea, Bob seated at seat 1 with 5000, and a view of the chosen fish of that type.
std::function<void(PushScene&)> SeaWithView(FishType type) {
    // Returns a function so that each row can name its fish type. LoadSea must come first, since
    // fishId is -1 until it has picked a fish. The type goes to the view alone; the world's fish
    // keeps whatever type the sea gave it.
    return [type](PushScene& scene) {
        scene.LoadSea();
        scene.SeatOther();
        scene.net->AddFishView(scene.fishId, static_cast<std::int32_t>(type));
    };
}

// Dead means health below zero, so a health of exactly 0 satisfies neither this check nor the
// next. The world must still find the fish by id after its death, or Fish throws.
void ExpectFishDead(PushScene& scene) { EXPECT_LT(scene.Fish().Health, 0); }
// Also used where the push is refused or names another fish. The value "3e2" is not read as 300, a
// push without a value kills nothing, and id 99999 leaves the chosen fish alone although the table
// still gets its AddFishDie call.
void ExpectFishAlive(PushScene& scene) { EXPECT_GT(scene.Fish().Health, 0); }

// $LATER is the clock plus 1000, which makes the death newer than the sea's own stamps. Both
// placeholders stand without quotes and become numbers.
constexpr const char* BobKills = R"({"id":$FISH,"time":$LATER,"playerId":"bob","value":"300"})";

// The expected calls contain $FISH as well, because the id is not known until LoadSea has run.
// ChangeBalance shows Bob's seated 5000: the value of 300 goes to AddFishDie and is not added to
// his cash here.
std::vector<PushCase> DeathCases() {
    return {
        {"AMermaidPlaysItsDeath",
         "OnObjectDie",
         BobKills,
         {"AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)", "sound.MermaidDie()"},
         SeaWithView(FishType::Mermaid),
         [](PushScene& scene) {
             ExpectFishDead(scene);
             // The table must also have entered the fish in fishDies, under the same id.
             EXPECT_EQ(scene.table->fishDies.count(scene.fishId), 1U);
         }},
        {"TheGodOfWealthWaitsForItsShowAndPlaysItsSound",
         "OnObjectDie",
         BobKills,
         {"AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)", "CheckWhenFishDie(10,300,Bob)", "sound.CaThanTaiDie()"},
         SeaWithView(FishType::CaThanTai),
         ExpectFishDead},
        {"TheBigMermaidSoundsLikeAMermaid",
         "OnObjectDie",
         BobKills,
         {"AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)", "CheckWhenFishDie(16,300,Bob)", "sound.MermaidDie()"},
         SeaWithView(FishType::MermaidBig),
         ExpectFishDead},
        {"AMerManSoundsLikeAMermaid",
         "OnObjectDie",
         BobKills,
         {"AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)", "sound.MermaidDie()"},
         SeaWithView(FishType::MerMan)},
        {"ASmallMermaidSoundsLikeAMermaid",
         "OnObjectDie",
         BobKills,
         {"AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)", "sound.MermaidDie()"},
         SeaWithView(FishType::MermaidSmall)},
        {"TheBombFishClearsTheStage",
         "OnObjectDie",
         BobKills,
         {"AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)", "setClearStage(true)", "sound.BombDie()"},
         SeaWithView(FishType::BombFish),
         [](PushScene& scene) { EXPECT_TRUE(scene.table->clearStage); }},
        {"AnOrdinaryFishHasNoSpecialDeath",
         "OnObjectDie",
         BobKills,
         {"AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)"},
         SeaWithView(FishType::Shark),
         ExpectFishDead},
        {"AFishWithoutAViewStillDies",
         "OnObjectDie",
         BobKills,
         {"AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)"},
         [](PushScene& scene) {
             // No view is added, so no type-specific sound or show can follow, but the death still
             // reaches the world and the table.
             scene.LoadSea();
             scene.SeatOther();
         },
         ExpectFishDead},
        {"InADuelTheRankingMovesFirst",
         "OnObjectDie",
         BobKills,
         {"UpdateRankPosition()", "AddFishDie($FISH,1,300)", "ChangeBalance(1,5000)"},
         [](PushScene& scene) {
             Duel(scene);
             // SeaWithView returns a function, which is called at once with this scene. The room
             // is already a duel by then, and the ranking call is expected ahead of the death
             // calls.
             SeaWithView(FishType::Shark)(scene);
         }},
        {"AKillerWhoLeftParksTheView",
         "OnObjectDie",
         R"({"id":$FISH,"time":$LATER,"playerId":"carl","value":"300"})",
         {"fish.SetLocalPosition($FISH,-2000,-2000)"},
         SeaWithView(FishType::Mermaid),
         ExpectFishDead},
        {"AFishRemovedWithoutKillerParksTheView",
         "OnObjectDie",
         R"({"id":$FISH,"time":$LATER,"playerId":"","value":0})",
         {"fish.SetLocalPosition($FISH,-2000,-2000)"},
         SeaWithView(FishType::Shark),
         ExpectFishDead},
        {"WithoutTheTableTheViewIsParked",
         "OnObjectDie",
         BobKills,
         {"fish.SetLocalPosition($FISH,-2000,-2000)"},
         [](PushScene& scene) {
             SeaWithView(FishType::Mermaid)(scene);
             // Without a table to play the death, the view is expected to be moved to -2000,-2000
             // while the world's fish dies as usual. The same happens when the killer is no longer
             // seated or there is none.
             scene.table.reset();
         },
         ExpectFishDead},
        {"WithoutTheConnectionDriverOnlyTheWorldsFishDies",
         "OnObjectDie",
         BobKills,
         {},
         [](PushScene& scene) {
             SeaWithView(FishType::Mermaid)(scene);
             // With the driver gone the view is not moved, and the table, though present, gets no
             // call either.
             scene.net.reset();
         },
         ExpectFishDead},
        {"AValueThatIsNotDecimalTextKeepsTheFishAlive",
         "OnObjectDie",
         R"({"id":$FISH,"time":$LATER,"playerId":"bob","value":"3e2"})",
         {},
         SeaWithView(FishType::Mermaid),
         ExpectFishAlive},
        {"AMissingValueKeepsTheFishAlive",
         "OnObjectDie",
         R"({"id":$FISH,"time":$LATER,"playerId":"bob"})",
         {},
         SeaWithView(FishType::Mermaid),
         ExpectFishAlive},
        {"AnUnknownFishIsIgnoredByTheWorld",
         "OnObjectDie",
         R"({"id":99999,"time":$LATER,"playerId":"bob","value":"1"})",
         {"AddFishDie(99999,1,1)", "ChangeBalance(1,5000)"},
         SeaWithView(FishType::Mermaid),
         ExpectFishAlive},
    };
}

// In an OnUpdateCash push, cash is the new total and replaces the old one. A refund changes just
// the seat's label: Bob's shows 4900 while his record in the world keeps 5000.
std::vector<PushCase> CashCases() {
    constexpr const char* bobGains =
        R"({"playerId":"bob","cash":7000,"cashGain":300,"expGain":20,"scr":0,"value":300})";
    constexpr const char* ownGains = R"({"playerId":"me","cash":7000,"cashGain":300,"expGain":20,"scr":0,"value":300})";
    // An scr of 2 sets this push apart from the other two, which carry 0. Its value, 900000, is
    // the amount expected in JackpotBreak.
    constexpr const char* bobJackpot =
        R"({"playerId":"bob","cash":7000,"cashGain":300,"expGain":20,"scr":2,"value":900000})";
    // The total is stored as sent: Bob goes from 5000 to 7000, not to 5300 by way of cashGain. The
    // own balance must stay untouched by his gain.
    const auto bobUpdated = [](PushScene& scene) {
        const auto* bob = scene.world->getPlayer("bob");
        EXPECT_EQ(bob->Cash, 7000);
        EXPECT_EQ(bob->CashGain, 300);
        EXPECT_EQ(bob->ExpGain, 20);
        EXPECT_EQ(CPlayer::balance, 1000);
    };
    return {
        {"AnotherPlayersGainShowsOnItsSeat",
         "OnUpdateCash",
         bobGains,
         {"ChangeBalance(1,7000)"},
         OtherSeated,
         bobUpdated},
        {"OwnGainAtAnOpenTableIsTheSessionBalance",
         "OnUpdateCash",
         ownGains,
         {"ChangeBalance(2,7000)"},
         OwnSeated,
         [](PushScene&) { EXPECT_EQ(CPlayer::balance, 7000); }},
        {"OwnGainInADuelIsThePlayCashAndMovesTheRanking",
         "OnUpdateCash",
         ownGains,
         {"ChangeBalance(2,7000)", "UpdateRankPosition()"},
         [](PushScene& scene) {
             // Room type and seating come before the push, which then has to reach the duel
             // balance and, after the label, the ranking.
             Duel(scene);
             scene.SeatOwn();
         },
         [](PushScene& scene) {
             // Two places must agree on 7000, the duel balance and the player's record in the
             // world, while the real balance keeps 1000.
             EXPECT_EQ(CPlayer::balanceSolo, 7000) << "what the next shot is paid with";
             EXPECT_EQ(CPlayer::balance, 1000);
             EXPECT_EQ(scene.world->getPlayer("me")->Cash, 7000);
         }},
        {"AKillAllAtAnOpenTableBreaksTheJackpot",
         "OnUpdateCash",
         bobJackpot,
         {"ChangeBalance(1,7000)", "JackpotBreak(Bob,900000)"},
         OtherSeated},
        {"AKillAllInADuelBreaksNoJackpot",
         "OnUpdateCash",
         bobJackpot,
         {"ChangeBalance(1,7000)", "UpdateRankPosition()"},
         [](PushScene& scene) {
             // The jackpot push is the same as at the open table. In a duel room the ranking call
             // takes the place of JackpotBreak.
             Duel(scene);
             scene.SeatOther();
         }},
        {"WithoutTheTableOnlyTheWorldAndTheSessionChange",
         "OnUpdateCash",
         ownGains,
         {},
         [](PushScene& scene) {
             scene.SeatOwn();
             scene.table.reset();
         },
         [](PushScene& scene) {
             // Unlike on entering a table, the session balance is updated here even when the table
             // screen is gone.
             EXPECT_EQ(CPlayer::balance, 7000);
             EXPECT_EQ(scene.world->getPlayer("me")->Cash, 7000);
         }},
        {"APlayerNotSeatedIsIgnored",
         "OnUpdateCash",
         bobGains,
         {},
         OwnSeated,
         [](PushScene& scene) { EXPECT_EQ(scene.world->getPlayer("me")->Cash, 5000); }},
        {"ACashThatIsNoNumberChangesNothing",
         "OnUpdateCash",
         R"({"playerId":"bob","cash":"x","cashGain":3})",
         {},
         OtherSeated,
         [](PushScene& scene) { EXPECT_EQ(scene.world->getPlayer("bob")->Cash, 5000); }},
        {"ARefundShowsOnlyOnTheLabel",
         "OnRefundBullet",
         R"({"playerId":"bob","cash":4900})",
         {"ChangeBalance(1,4900)"},
         OtherSeated,
         [](PushScene& scene) { EXPECT_EQ(scene.world->getPlayer("bob")->Cash, 5000); }},
        {"ARefundWithoutTheTableIsIgnored",
         "OnRefundBullet",
         R"({"playerId":"bob","cash":4900})",
         {},
         [](PushScene& scene) {
             scene.SeatOther();
             // Since a refund touches nothing but the label, without the table there is nothing
             // left to do and no call is expected.
             scene.table.reset();
         }},
        {"ARefundForAPlayerNotSeatedIsIgnored", "OnRefundBullet", R"({"playerId":"bob","cash":4900})", {}, OwnSeated},
    };
}

// Chat text must reach the seat unchanged, including accents and the "<" sign. A duel's end
// without a winner is a draw, and the table then gets an empty name: EndSolo(,0).
std::vector<PushCase> LineCases() {
    return {
        {"AChatLineGoesToTheSendersSeat",
         "OnChat",
         R"({"playerId":"bob","msg":"xin chào <3"})",
         {"ShowChat(1,xin chào <3)"},
         OtherSeated},
        {"AChatLineFromNobodySeatedIsIgnored", "OnChat", R"({"playerId":"carl","msg":"hi"})", {}, OtherSeated},
        {"AChatLineWithoutTheTableIsIgnored",
         "OnChat",
         R"({"playerId":"bob","msg":"hi"})",
         {},
         [](PushScene& scene) {
             scene.SeatOther();
             // The sender is seated, so the absent table alone accounts for the line not being
             // shown.
             scene.table.reset();
         }},
        {"ABombIsToasted",
         "OnUseBomb",
         R"({"playerId":"bob","type":1})",
         {"CheckToast(Bob vừa sử dụng bomb)"},
         OtherSeated},
        {"ABombOfNobodySeatedIsIgnored", "OnUseBomb", R"({"playerId":"carl"})", {}, OtherSeated},
        {"ABombWithoutTheConnectionDriverIsIgnored",
         "OnUseBomb",
         R"({"playerId":"bob"})",
         {},
         [](PushScene& scene) {
             scene.SeatOther();
             // The bomb's toast depends on the connection driver: with it gone nothing is
             // expected, although Bob is seated and the table is present.
             scene.net.reset();
         }},
        {"TheDuelEndsWithItsWinner", "OnEndSolo", R"({"winner":"me","winCash":18000})", {"EndSolo(me,18000)"}},
        {"TheDuelEndsInADraw", "OnEndSolo", R"({"winCash":0})", {"EndSolo(,0)"}},
        {"TheDuelsEndWithoutTheTableIsIgnored",
         "OnEndSolo",
         R"({"winner":"me","winCash":1})",
         {},
         [](PushScene& scene) { scene.table.reset(); }},
    };
}

// Each list has its own prefix, so the four run as separate groups of the same test and a name
// needs to be unique just within its list.
INSTANTIATE_TEST_SUITE_P(Shoot, PushCaseTest, ::testing::ValuesIn(ShootCases()), PushCaseName);
INSTANTIATE_TEST_SUITE_P(Death, PushCaseTest, ::testing::ValuesIn(DeathCases()), PushCaseName);
INSTANTIATE_TEST_SUITE_P(Cash, PushCaseTest, ::testing::ValuesIn(CashCases()), PushCaseName);
INSTANTIATE_TEST_SUITE_P(Lines, PushCaseTest, ::testing::ValuesIn(LineCases()), PushCaseName);

} // namespace
} // namespace testkit
