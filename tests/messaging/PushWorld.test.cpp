// The server's corrections of the world: one fish, an item, a cleared sea, the world state
// with the duel's clock.
#include "messaging/json/JSON.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/messaging/PushScene.hpp"
#include "world/State.hpp"

#include <gtest/gtest.h>

namespace testkit {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::RoomType;
using RozIz::Libs::Config;
using RozIz::Libs::State;

// The room type is a static of CPlayer and not a member of the scene. The parameter goes unused;
// it only gives the function the signature of a setup step, so that a row of StateCases can name
// it directly or call it first in a longer setup.
void Duel(PushScene&) { CPlayer::roomType = RoomType::Solo; }

// The state is captured by value because the returned check runs long after this call has ended.
std::function<void(PushScene&)> ExpectState(State state) {
    return [state](PushScene& scene) { EXPECT_EQ(scene.world->WorldState, state); };
}

// The calls that start a duel's clock when the duration is left at 120 and no banner is due. The
// new wave case expects the same four after NewWave(), so a change to the start of a duel has to
// be made in both places.
const std::vector<std::string> DuelStarts{"SetUpRemainTimeSolo(120)", "setSoloplaying(true)",
                                          "SetActive(remainTimeObj,true)", "SetActive(scorePanel,true)"};

// Each row holds a name, the pushed route, its body, the calls expected on the screen, a setup and
// a check of the world; an empty setup or a left out check is allowed. The rows fix the numbers on
// the wire: 1 is Playing, 2 is WaitingForNewWave and 3 is NewWave, while 7 and -1 match no state
// and must change nothing.
std::vector<PushCase> StateCases() {
    return {
        {"AnOpenTableOnlyChangesTheWorldsState",
         "OnNewState",
         R"({"state":2})",
         {},
         {},
         ExpectState(State::WaitingForNewWave)},
        {"ANewWaveOfAWaitingDuelShowsTheBannerAndStartsTheClock",
         "OnNewState",
         R"({"state":3})",
         {"NewWave()", "SetUpRemainTimeSolo(120)", "setSoloplaying(true)", "SetActive(remainTimeObj,true)",
          "SetActive(scorePanel,true)"},
         Duel,
         ExpectState(State::NewWave)},
        {"ANewWaveOfARunningDuelOnlyShowsTheBanner",
         "OnNewState",
         R"({"state":3})",
         {"NewWave()"},
         [](PushScene& scene) {
             Duel(scene);
             // The table already counts the duel as running, so of the five calls of the previous
             // row only the banner remains and the clock is not set back to 120.
             scene.table->solo = true;
         }},
        {"PlayingStartsAWaitingDuel", "OnNewState", R"({"state":1})", DuelStarts, Duel, ExpectState(State::Playing)},
        {"TheDuelsClockIsTheConfiguredDurationCut",
         "OnNewState",
         R"({"state":1})",
         {"SetUpRemainTimeSolo(90)", "setSoloplaying(true)", "SetActive(remainTimeObj,true)",
          "SetActive(scorePanel,true)"},
         [](PushScene& scene) {
             Duel(scene);
             // The fraction is cut and not rounded: 90.9 gives 90, where rounding would give 91.
             // The setting lives outside the scene and other rows count on 120, so it must not
             // last beyond this case.
             Config::SOLO_DURATION = 90.9F;
         }},
        {"WithoutTheTableADuelOnlyChangesTheState",
         "OnNewState",
         R"({"state":3})",
         {},
         [](PushScene& scene) {
             Duel(scene);
             // Without a table nobody can show the banner or the clock, so no call is expected,
             // yet the world must still reach NewWave.
             scene.table.reset();
         },
         ExpectState(State::NewWave)},
        {"TheWorldOfTheStateIsApplied",
         "OnNewState",
         R"({"state":3,"world":{"players":[{"playerId":"bob","nickname":"Bob","posIndex":1,"cash":999}]}})",
         {},
         [](PushScene& scene) { scene.SeatOther(); },
         [](PushScene& scene) {
             // The player was seated with 5000, so 999 can only come from the pushed world. No
             // duel room is set here, and therefore the same state 3 brings no banner.
             EXPECT_EQ(scene.world->getPlayer("bob")->Cash, 999);
             EXPECT_EQ(scene.world->WorldState, State::NewWave);
         }},
        {"AStateThatDoesNotExistIsDroppedWithItsWorld",
         "OnNewState",
         R"({"state":7,"world":{"players":[{"playerId":"bob","cash":999}]}})",
         {},
         [](PushScene& scene) {
             Duel(scene);
             scene.SeatOther();
         },
         [](PushScene& scene) {
             // The state is judged before the world that travels with it: both the state and the
             // 5000 are those from before the push, although the body carries a readable cash of
             // 999.
             EXPECT_EQ(scene.world->WorldState, State::Playing);
             EXPECT_EQ(scene.world->getPlayer("bob")->Cash, 5000);
         }},
        {"ANegativeStateIsDropped", "OnNewState", R"({"state":-1})", {}, {}, ExpectState(State::Waiting)},
        {"AnItemComesToItsPlayer",
         "OnItemUse",
         R"({"playerId":"bob","item":3,"duration":5.5,"profit":0})",
         {},
         [](PushScene& scene) { scene.SeatOther(); },
         [](PushScene& scene) {
             // The item travels as a number, here 3 for FastShoot, and the duration keeps its
             // fraction.
             EXPECT_EQ(scene.world->getPlayer("bob")->Item, Config::PowerUp::FastShoot);
             EXPECT_FLOAT_EQ(scene.world->getPlayer("bob")->ItemDuration, 5.5F);
         }},
        {"TheSeaIsCleared",
         "OnRemoveAllObject",
         R"({"time":$LATER})",
         {},
         [](PushScene& scene) { scene.LoadSea(); },
         [](PushScene& scene) {
             // A cleared fish is recognised by a health below zero, not by its absence from the
             // list.
             for (const auto* fish : scene.world->allObjects) {
                 EXPECT_LT(fish->Health, 0) << fish->ID;
             }
             // Without this check an empty list would let the loop below pass without having
             // looked at a single special.
             ASSERT_FALSE(scene.world->allSpecialObjects.empty());
             for (const auto* fish : scene.world->allSpecialObjects) {
                 EXPECT_GT(fish->Health, 0) << "the specials stay";
             }
         }},
    };
}

TEST(PushWorldTest, AFishUpdateCorrectsTheFishOfItsIdOnly) {
    PushScene scene;
    scene.LoadSea();
    // The fish's own JSON is turned into text and parsed again, which gives a complete update in a
    // node of its own. The steps below then change only the id, the time or the kind.
    const Kestrum::NodeRef update = Kestrum::JSON::Parse(scene.Fish().ToJson().ToString());
    update->Add("id", scene.fishId);
    update->Add("time", scene.Later());
    // Forgets what the setup may have logged, so that the last check speaks for the pushes alone.
    scene.log.Clear();
    scene.PushBody("OnUpdateObject", update);
    EXPECT_EQ(scene.Fish().lastTimeStamp, scene.Later());

    update->Add("id", 99999);
    // The time moves on by one so that an update applied to the wrong fish would show in its
    // lastTimeStamp. With the old time the check could not tell the two outcomes apart.
    update->Add("time", scene.Later() + 1);
    scene.PushBody("OnUpdateObject", update);
    EXPECT_EQ(scene.world->getObj(99999), nullptr);
    EXPECT_EQ(scene.Fish().lastTimeStamp, scene.Later()) << "another id corrects nothing";

    // The id is right again and the time is still the later one, which leaves the unknown kind as
    // the only reason to drop the update.
    update->Add("id", scene.fishId);
    update->Add("t", "shark");
    scene.PushBody("OnUpdateObject", update);
    EXPECT_EQ(scene.Fish().lastTimeStamp, scene.Later()) << "an update of no known kind is dropped";
    EXPECT_TRUE(scene.log.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(State, PushCaseTest, ::testing::ValuesIn(StateCases()), PushCaseName);

} // namespace
} // namespace testkit
