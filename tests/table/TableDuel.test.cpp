// The duel's display driven by the server's pushes: waiting and the invite, the start
// count-down and the versus intro, the running clock, the score board, the end with its
// panels and the way out, the guides, and the remaining time stored at the end of the
// application.
#include "tests/table/TableScene.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/engine/Transform.hpp"
#include "table/DuelHud.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tabletest {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::DuelHud;
using RozIz::client::RoomType;
using RozIz::Libs::Config;

// The trailing slash lets At() append a bare object name. Objects outside the duel's branch, such
// as the quit button, are written with their full path.
constexpr const char* Hud = "Canvas/Duel/";

std::string At(const std::string& part) { return Hud + part; }

// Each test starts from a solo table that is already shown, with the local player "me" alone on
// seat 0. Anything involving a second player has to call Opponent() first.
class TableDuel : public ::testing::Test {
protected:
    // A stored POPUP_GUIDE of 3 means the guide panel has used up its visits, so it stays out of
    // these tests. The player is seated before the table is shown.
    explicit TableDuel(int guideVisits = 3) : scene({.roomType = RoomType::Solo, .settings = {{"POPUP_GUIDE", guideVisits}}}) {
        scene.Enter("me", 0, 5000, "Me");
        scene.ShowTable();
    }

    DuelHud& hud() { return *scene.table().duel.Get(); }
    // Taking seat 1 is what ends the waiting and starts the count-down.
    void Opponent() { scene.Enter("bob", 1, 5000, "Bob"); }
    // State 2 is the push that turns soloplaying on. It takes effect at once, so tests may send it
    // straight after Opponent() without sitting through the count-down and the intro.
    void Run() { scene.Push("OnNewState", R"({"state":2})"); }
    // Counts over everything played since the scene was made, so a test that cares about one
    // stretch of time must subtract an earlier count.
    [[nodiscard]] std::size_t Played(const std::string& clip) {
        const auto clips = scene.driver.audio().PlayedClips();
        return static_cast<std::size_t>(std::count(clips.begin(), clips.end(), clip));
    }

    TableScene scene;
};

TEST_F(TableDuel, AloneTheTableWaitsWithItsInviteButton) {
    EXPECT_TRUE(scene.driver.IsActive(At("btnInviteSolo")));
    EXPECT_TRUE(scene.driver.IsActive(At("waitingText")));
    EXPECT_FALSE(scene.driver.IsActive(At("countDownStartObj")));
    EXPECT_FALSE(scene.table().soloplaying());
}

TEST_F(TableDuel, ASecondPlayerStartsTheCountDownFromFiveThenTheVersusIntro) {
    Opponent();
    EXPECT_FALSE(scene.driver.IsActive(At("btnInviteSolo")));
    EXPECT_FALSE(scene.driver.IsActive(At("waitingText")));
    EXPECT_TRUE(scene.driver.IsActive(At("countDownStartObj")));
    EXPECT_EQ(scene.driver.Text(At("countDownStartObj/Number")), "5");
    // The ting shares its clip with the sound of a player sitting down.
    const std::size_t tings = Played("countdown");
    // Five steps of one second, showing 4, 3, 2, 1 and 0, give the five tings expected. Whatever
    // played while the 5 came up is already in the baseline.
    for (int number = 4; number >= 0; --number) {
        scene.driver.Advance(1.0);
        EXPECT_EQ(scene.driver.Text(At("countDownStartObj/Number")), std::to_string(number));
    }
    EXPECT_EQ(Played("countdown") - tings, 5U) << "a ting with each number";
    // The 0 keeps its place for a second too. The extra 0.05 s carries the clock past that
    // boundary, so the result does not hang on how frame times add up.
    scene.driver.Advance(1.05);
    EXPECT_FALSE(scene.driver.IsActive(At("countDownStartObj")));
    EXPECT_TRUE(scene.driver.IsActive(At("vsObj")));
    EXPECT_EQ(scene.driver.AnimatorState(At("vsObj")), "MoveIn");
    EXPECT_EQ(scene.driver.Text(At("vsObj/Name0")), "Me");
    EXPECT_EQ(scene.driver.Text(At("vsObj/Name1")), "Bob");
    // The intro stays in for two seconds, then needs about half a second to move out before the
    // clock and score panel replace it.
    scene.driver.Advance(2.0);
    EXPECT_EQ(scene.driver.AnimatorState(At("vsObj")), "MoveOut");
    scene.driver.Advance(0.55);
    EXPECT_FALSE(scene.driver.IsActive(At("vsObj")));
    EXPECT_TRUE(scene.driver.IsActive(At("remainTimeObj")));
    EXPECT_TRUE(scene.driver.IsActive(At("scorePanel")));
    EXPECT_FALSE(scene.driver.IsActive("Canvas/Menu/btnFunctionParent/btnQuitGame"));
    EXPECT_FALSE(scene.table().soloplaying()) << "the server's state push starts the play";
}

// The leave comes two seconds in, when the number has already dropped, so finding 5 again shows a
// real reset and not an untouched start value.
TEST_F(TableDuel, ALeaveDuringTheCountDownGoesBackToWaitingAndResetsIt) {
    Opponent();
    scene.driver.Advance(2.0);
    scene.Leave("bob");
    EXPECT_EQ(hud().countDownStartTime, 5);
    EXPECT_FLOAT_EQ(hud().remainTimeCountDown, Config::SOLO_DURATION);
    EXPECT_TRUE(scene.driver.IsActive(At("btnInviteSolo")));
    EXPECT_FALSE(scene.driver.IsActive(At("countDownStartObj")));
    scene.driver.Advance(10.0);
    EXPECT_FALSE(scene.driver.IsActive(At("vsObj"))) << "the stopped count-down shows no intro";
}

TEST_F(TableDuel, TheRunningClockCountsDownAndALeaveWithTimeLeftKeepsTheDuel) {
    Opponent();
    Run();
    EXPECT_TRUE(scene.table().soloplaying());
    EXPECT_EQ(scene.driver.Text(At("remainTimeObj/Time")), "120");
    scene.driver.Advance(90.0);
    // The text drops the fraction: after slightly more than 90 of the 120 seconds, just under 30
    // remain, which reads as 29.
    EXPECT_EQ(scene.driver.Text(At("remainTimeObj/Time")), "29");
    scene.Leave("bob");
    EXPECT_TRUE(scene.table().soloplaying());
    EXPECT_FALSE(scene.driver.IsActive(At("btnInviteSolo")));
    // Forty seconds is more than the 29 or so left, so a clock that did not stop would go below
    // zero. It halts inside its last second instead, which is why the text reads 0 while the value
    // is still between 0 and 1.
    scene.driver.Advance(40.0);
    EXPECT_EQ(scene.driver.Text(At("remainTimeObj/Time")), "0") << "the local count stops; the server ends the duel";
    EXPECT_GT(hud().remainTimeCountDown, 0.0f);
    EXPECT_LT(hud().remainTimeCountDown, 1.0f);
}

TEST_F(TableDuel, ARemainingTimeAboveTheDuelsLengthShowsNothingAndDoesNotCount) {
    // 130 is above the duel's 120 seconds. Such a value is kept as it is, but neither displayed
    // nor run down.
    scene.table().SetUpRemainTimeSolo(130);
    EXPECT_EQ(scene.driver.Text(At("remainTimeObj/Time")), "");
    scene.driver.Advance(5.0);
    EXPECT_FLOAT_EQ(hud().remainTimeCountDown, 130.0f);
}

TEST_F(TableDuel, TheScoreBoardPutsTheLargerGainFirstAndATieToRowOne) {
    Opponent();
    Run();
    scene.table().SetUpListPlayerSolo();
    // Reads a row's height on the board. Rows keep their player, row 0 for "me" and row 1 for
    // "bob", and only their places change with the ranking.
    const auto rowAt = [this](int row) {
        return scene.driver.Find(At("scorePanel/Row" + std::to_string(row))).transform().anchoredPosition().y;
    };
    const float first = scene.driver.Get<RozIz::client::DuelScoreBoard>("Canvas/Duel").rank1Pos.y;
    // The balance column shows cashGain, not cash: this push must give 1,000 and not 6,000.
    scene.Push("OnUpdateCash", R"({"playerId":"me","cash":6000,"cashGain":1000,"expGain":0,"scr":0,"value":0})");
    // The rows need a moment to reach their new places, so positions are read only after 0.6 s.
    scene.driver.Advance(0.6);
    EXPECT_FLOAT_EQ(rowAt(0), first);
    EXPECT_EQ(scene.driver.Text(At("scorePanel/Row0/Balance")), "1,000");
    scene.Push("OnUpdateCash", R"({"playerId":"bob","cash":6000,"cashGain":1000,"expGain":0,"scr":0,"value":0})");
    scene.driver.Advance(0.6);
    EXPECT_FLOAT_EQ(rowAt(1), first) << "equal gains put row 1 first";
    EXPECT_TRUE(scene.driver.IsActive(At("scorePanel/Crown1")));
    EXPECT_EQ(scene.driver.Text(At("scorePanel/Row1/Balance")), "1,000");
    EXPECT_EQ(scene.driver.Text(At("scorePanel/Row0/Name")), "Me");
}

TEST_F(TableDuel, TheWinnerSeesThePrizeThenTheResultAndLeaves) {
    Opponent();
    Run();
    scene.Push("OnEndSolo", R"({"winner":"me","winCash":9500})");
    EXPECT_TRUE(scene.driver.IsActive(At("soloWinPanel")));
    EXPECT_FALSE(scene.driver.IsActive(At("soloLosePanel")));
    EXPECT_EQ(Played("win"), 1U);
    // At 1.6 s the prize has reached its full amount while the result panel is still hidden. The
    // result follows by 3.1 s after the end push.
    scene.driver.Advance(1.6);
    EXPECT_EQ(scene.driver.Text(At("soloWinPanel/Panel/Prize")), "9,500");
    EXPECT_FALSE(scene.driver.IsActive(At("resultPanel")));
    scene.driver.Advance(1.5);
    EXPECT_TRUE(scene.driver.IsActive(At("resultPanel")));
    // Score updates stop at the end.
    scene.Push("OnUpdateCash", R"({"playerId":"bob","cash":6000,"cashGain":7000,"expGain":0,"scr":0,"value":0})");
    scene.driver.Advance(0.6);
    EXPECT_NE(scene.driver.Text(At("scorePanel/Row1/Balance")), "7,000");
}

TEST_F(TableDuel, TheLoserSeesTheLosePanel) {
    Opponent();
    Run();
    scene.Push("OnEndSolo", R"({"winner":"bob","winCash":9500})");
    EXPECT_TRUE(scene.driver.IsActive(At("soloLosePanel")));
    EXPECT_FALSE(scene.driver.IsActive(At("soloWinPanel")));
    // No shot is fired in this test, so the single "hit" comes from the lose panel.
    EXPECT_EQ(Played("hit"), 1U);
}

// The end push arrives here without a state push before it, so the result panel must not depend on
// the clock having run.
TEST(TableDuelDraw, ADrawShowsNoPanelAndNoSoundThenTheResult) {
    TableScene scene({.roomType = RoomType::Solo, .settings = {{"POPUP_GUIDE", 3}}});
    scene.Enter("me", 0, 5000, "Me");
    scene.Enter("bob", 1, 5000, "Bob");
    scene.ShowTable();
    // Taken after both players sat down, so their sounds are excluded. Comparing the total and not
    // one clip makes any sound at all fail the test.
    const auto before = scene.driver.audio().PlayedClips().size();
    scene.Push("OnEndSolo", R"({"winner":"","winCash":0})");
    EXPECT_FALSE(scene.driver.IsActive(At("soloWinPanel")));
    EXPECT_FALSE(scene.driver.IsActive(At("soloLosePanel")));
    EXPECT_EQ(scene.driver.audio().PlayedClips().size(), before);
    scene.driver.Advance(3.1);
    EXPECT_TRUE(scene.driver.IsActive(At("resultPanel")));
}

TEST_F(TableDuel, TheInviteToastShowsOnlyWhenSomeoneWasInvited) {
    // The invite goes through the manager's connection, which has to exist before the button is
    // clicked and a reply can be given.
    scene.ConnectManager();
    scene.driver.Click(At("btnInviteSolo"));
    scene.managerTransport->ReplyTo("soloInvite", Kestrum::JSON::Parse(R"({"ok":false,"err":11})"));
    scene.driver.Frames(1);
    EXPECT_EQ(scene.log.Count("ShowToast(" + std::string(DuelHud::InviteSentText) + ",3)"), 0U);
    // A refused invite leaves the button in place, and the second click below relies on that.
    EXPECT_TRUE(scene.driver.IsActive(At("btnInviteSolo")));

    scene.driver.Click(At("btnInviteSolo"));
    scene.managerTransport->ReplyTo("soloInvite", Kestrum::JSON::Parse(R"({"ok":true,"err":0})"));
    scene.driver.Frames(1);
    EXPECT_EQ(scene.log.Count("ShowToast(" + std::string(DuelHud::InviteSentText) + ",3)"), 1U);
    EXPECT_FALSE(scene.driver.IsActive(At("btnInviteSolo")));
    scene.driver.Advance(5.1);
    EXPECT_TRUE(scene.driver.IsActive(At("btnInviteSolo"))) << "still alone 5 s later: the button is back";
}

TEST_F(TableDuel, TheRemainingTimeIsStoredWhenTheApplicationEndsWithMoreThanTwentySecondsLeft) {
    Opponent();
    Run();
    // 120 minus 105 leaves about 15 seconds, under the limit of 20.
    scene.driver.Advance(105.0);
    scene.table().SetUpRemainTimeSolo();
    EXPECT_FALSE(scene.driver.Settings().HasKey("SoloRemainTime")) << "15 s left stores nothing";
    // With an argument the method sets the remaining time; without one it stores it. The key was
    // absent just before, so the 30 read back can only come from the last call.
    scene.table().SetUpRemainTimeSolo(30);
    scene.table().SetUpRemainTimeSolo();
    EXPECT_EQ(scene.driver.Settings().GetInt("SoloRemainTime"), 30);
}

// The parameter is the number of visits already stored when the table opens.
class TableDuelGuide : public ::testing::TestWithParam<int> {};

TEST_P(TableDuelGuide, TheGuidePanelShowsInTheFirstThreeVisitsAndClosesAfterTwentySeconds) {
    const int visits = GetParam();
    TableScene scene({.roomType = RoomType::Solo, .settings = {{"POPUP_GUIDE", visits}}});
    scene.ShowTable();
    EXPECT_EQ(scene.driver.IsActive(At("soloGuidePanel")), visits < 3);
    // The count rises by one per visit and stops at 3: 0 becomes 1, 2 becomes 3, and 3 stays 3.
    EXPECT_EQ(scene.driver.Settings().GetInt("POPUP_GUIDE"), std::min(visits + 1, std::max(visits, 3)));
    scene.driver.Advance(19.5);
    EXPECT_EQ(scene.driver.IsActive(At("soloGuidePanel")), visits < 3);
    scene.driver.Advance(1.0);
    EXPECT_FALSE(scene.driver.IsActive(At("soloGuidePanel")));
}

// 2 is the last count that still shows the panel and 3 the first that does not, so both sides of
// the limit are covered.
INSTANTIATE_TEST_SUITE_P(StoredCounts, TableDuelGuide, ::testing::Values(0, 1, 2, 3));

TEST(TableDuelFocus, TheBombFocusShowsBelowHalfTheVirtualCashWhileTheBombButtonShows) {
    // The two amounts lie on either side of the limit: room 2 takes entry 2 of the list below,
    // 50000, and half of it is 25000. 24999 brings the focus up, while exactly 25000 does not.
    for (const std::int64_t cash : {24999, 25000}) {
        SCOPED_TRACE(cash);
        TableScene scene({.room = 2, .roomType = RoomType::Solo, .settings = {{"POPUP_GUIDE", 3}}});
        Config::TableSoloVirtualCash = {1, 5000, 50000, 500000};
        scene.Enter("me", 0, cash, "Me");
        scene.ShowTable();
        // The focus points at the bomb button, so the button has to be showing before the wait
        // begins.
        scene.table().SetActive(RozIz::client::GamePlayController::TableObject::btnBomb, true);
        EXPECT_EQ(CPlayer::balanceSolo, cash);
        scene.driver.Advance(5.1);
        EXPECT_EQ(scene.driver.IsActive("Canvas/PowerUps/focusEffect"), cash < 25000);
        // FOCUS_GUIDE counts the times the focus was shown, so it stays 0 when the cash is high
        // enough.
        EXPECT_EQ(scene.driver.Settings().GetInt("FOCUS_GUIDE"), cash < 25000 ? 1 : 0);
    }
}

} // namespace
} // namespace tabletest
