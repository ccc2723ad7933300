// The power-ups as the player presses them: snipe and rapid fire with their free uses and
// prices, their bars and how they end, the refusals, the bars resumed on entering a table,
// auto-shoot's caption and the bomb with its request, accepted or refused.
#include "tests/table/TableScene.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/ui/Image.hpp"
#include "table/PowerUpControls.hpp"
#include "tests/kit/LivelySea.hpp"
#include "world/RozIzObject.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tabletest {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::PowerUpControls;
using RozIz::client::RoomType;
using RozIz::Libs::Config;

// These paths have no slash at the end, because they are clicked as they are and their children
// are reached by adding "/Cooldown", "/Count" or "/Caption".
constexpr const char* Snipe = "Canvas/PowerUps/btnSnip";
constexpr const char* Rapid = "Canvas/PowerUps/btnSpeedUp";
constexpr const char* Bomb = "Canvas/PowerUps/btnBomb";
constexpr const char* Auto = "Canvas/PowerUps/btnAutoShoot";

// The driver's fire as the power-ups steer it.
struct Steered {
    // Empty until a test hands over the scene's world; the auto-shoot tests that need fish to pick
    // from set it first.
    std::shared_ptr<RozIz::Libs::GameRozIz> world;
    // -1 stands for no target, both here and in the checks below.
    std::int32_t target = -1;
    bool manual = false;
    std::vector<std::string> calls;
};

// Stands in for the driver's fire. The controls take ownership of it, so it keeps nothing itself
// and writes into the fixture's Steered, where the test can read what was asked and can also
// change the target behind the controls' back.
class FakeSteering final : public table::FireSteering {
public:
    explicit FakeSteering(Steered& state) : state_(state) {}
    [[nodiscard]] std::int32_t targetId() const override { return state_.target; }
    // Aiming switches manual fire on along with the target. It adds nothing to calls, so the exact
    // lists compared below hold only clears and speed changes.
    void Aim(std::int32_t fishId, platform::engine::Vec2) override {
        state_.target = fishId;
        state_.manual = true;
    }
    // Clearing leaves manual as it is; only SetManualFire(false) switches it off, so a test that
    // sees it off after a pick knows that call was made.
    void ClearTarget() override {
        state_.target = -1;
        state_.calls.push_back("ClearTarget");
    }
    void SetManualFire(bool on) override { state_.manual = on; }
    void SpeedUp() override { state_.calls.push_back("SpeedUp"); }
    void SpeedNormal() override { state_.calls.push_back("SpeedNormal"); }
    [[nodiscard]] std::shared_ptr<RozIz::Libs::GameRozIz> world() const override { return state_.world; }

private:
    Steered& state_;
};

class TablePowerUps : public ::testing::Test {
protected:
    // The duel's guide panel, which would cover the buttons, has had its three visits.
    explicit TablePowerUps(RoomType room = RoomType::Freedom)
        : scene({.roomType = room, .settings = {{"POPUP_GUIDE", 3}}}) {
        scene.Enter("me", 0, 5000, "Me");
        scene.ShowTable();
        // The fake goes in last, once the table is shown, so calls holds only what the test itself
        // brings about.
        controls().SetSteering(std::make_unique<FakeSteering>(steered));
    }

    PowerUpControls& controls() { return *scene.table().powerUps.Get(); }
    [[nodiscard]] float Fill(const char* button) {
        return scene.driver.Get<platform::ui::Image>(std::string(button) + "/Cooldown").fillAmount();
    }

    TableScene scene;
    Steered steered;
};

TEST_F(TablePowerUps, AFreeSnipeRunsItsBarAndTheNextOneIsPaid) {
    // With one free use the first press costs nothing and the second, further down, has to be
    // paid.
    CPlayer::snCount = 1;
    scene.driver.Click(Snipe);
    EXPECT_TRUE(scene.table().allowSnip);
    EXPECT_TRUE(controls().cooldownSnip());
    EXPECT_TRUE(scene.driver.IsActive(std::string(Snipe) + "/Cooldown"));
    EXPECT_FALSE(scene.driver.IsActive(std::string(Snipe) + "/Count"));
    EXPECT_EQ(CPlayer::balance, 5000) << "a free use costs nothing";
    scene.driver.Advance(5.0);
    // 5 s into a bar of 10 s, the fill stands at half.
    EXPECT_NEAR(Fill(Snipe), 0.5f, 0.01f);
    // Pressing again while it runs does nothing, without a message.
    scene.driver.Click(Snipe);
    EXPECT_EQ(scene.log.Count("Alert"), 0U);
    // 5.0 + 5.1 = 10.1 s since the press, just past the end. The press in between must not have
    // started the bar afresh, or it would still be running here.
    scene.driver.Advance(5.1);
    EXPECT_FALSE(controls().cooldownSnip());
    EXPECT_FALSE(scene.table().allowSnip);
    EXPECT_FALSE(scene.driver.IsActive(std::string(Snipe) + "/Cooldown"));
    // One clear and no more: the target is let go when the bar ends, and the ignored press added
    // nothing.
    EXPECT_EQ(steered.calls, std::vector<std::string>{"ClearTarget"});
    EXPECT_EQ(CPlayer::snCount, 0);

    scene.driver.Click(Snipe);
    // The price comes straight off the local balance at the press, with no reply awaited; the
    // seat's text of 4,980 puts it at 20.
    EXPECT_EQ(CPlayer::balance, 5000 - Config::SnipeCost);
    EXPECT_EQ(scene.BalanceText(0), "4,980");
    scene.driver.Advance(10.1);
    EXPECT_EQ(CPlayer::snCount, 0) << "a paid use never takes the count below 0";
}

TEST_F(TablePowerUps, RapidFireShortensTheFirePeriodForItsTimeAndIsPaidWithoutFreeUses) {
    CPlayer::rfCount = 0;
    scene.driver.Click(Rapid);
    EXPECT_TRUE(scene.table().allowSpeedUp);
    EXPECT_EQ(CPlayer::balance, 5000 - Config::FastFireCost);
    EXPECT_EQ(steered.calls, std::vector<std::string>{"SpeedUp"});
    scene.driver.Advance(Config::FastFireDuration + 0.1);
    EXPECT_FALSE(scene.table().allowSpeedUp);
    EXPECT_FALSE(controls().cooldownSpeed());
    // The order matters: the normal period comes back only after the bar has run out, and once
    // only.
    EXPECT_EQ(steered.calls, (std::vector<std::string>{"SpeedUp", "SpeedNormal"}));
    EXPECT_EQ(CPlayer::rfCount, 0);
}

TEST_F(TablePowerUps, WhileAutoShootIsOnSnipeAndRapidFireAreRefusedWithTheAlert) {
    scene.driver.SetToggle(Auto, true);
    EXPECT_EQ(scene.driver.Text(std::string(Auto) + "/Caption"), "Dừng");
    scene.driver.Click(Snipe);
    scene.driver.Click(Rapid);
    // Two alerts, one for each refused press; the refusals must also leave both bars unstarted, as
    // the next lines check.
    EXPECT_EQ(scene.log.Count("Alert(" + std::string(PowerUpControls::AutoShootingText) + ",true)"), 2U);
    EXPECT_FALSE(controls().cooldownSnip());
    EXPECT_FALSE(controls().cooldownSpeed());
    scene.driver.SetToggle(Auto, false);
    EXPECT_EQ(scene.driver.Text(std::string(Auto) + "/Caption"), "Tự động");
    EXPECT_EQ(steered.target, -1);
    EXPECT_FALSE(scene.table().allowSnip);
}

TEST_F(TablePowerUps, ASnipeWhoseTargetedFireAutoShootEndedStillFreesItsButton) {
    // The snipe's bar is started first. Switching auto-shoot on and off then ends the targeted
    // fire while the bar still runs, so freeing the button must not depend on allowSnip still
    // being set.
    scene.driver.Click(Snipe);
    scene.driver.SetToggle(Auto, true);
    scene.driver.SetToggle(Auto, false);
    EXPECT_FALSE(scene.table().allowSnip);
    // The toggles took no time, so the bar's full length still counts from the press.
    scene.driver.Advance(Config::SnipeDurationS + 0.1);
    EXPECT_FALSE(controls().cooldownSnip());
    EXPECT_FALSE(scene.driver.IsActive(std::string(Snipe) + "/Cooldown"));
    scene.driver.Click(Snipe);
    EXPECT_TRUE(controls().cooldownSnip()) << "the button takes a new snipe";
}

TEST_F(TablePowerUps, AutoShootLocksALiveFishOnTheScreenEverySecondWhileItIsOn) {
    // The controls look for fish through the steering's world, so the fake has to hand out the
    // same world that the next line fills.
    steered.world = scene.world;
    scene.world->ParseJson(testkit::LivelySea(12, 7));
    scene.driver.SetToggle(Auto, true);
    scene.driver.Advance(0.9);
    EXPECT_EQ(steered.target, -1) << "the first pick waits a second";
    // 0.9 + 0.2 = 1.1 s, so exactly one tick of the chain has passed.
    scene.driver.Advance(0.2);
    ASSERT_NE(steered.target, -1);
    const auto* fish = scene.world->objectMap.at(steered.target);
    EXPECT_GT(fish->Health, 0);
    EXPECT_TRUE(scene.table().allowSnip);
    EXPECT_TRUE(steered.manual);
    // A set target stays while it lives; once cleared, the next tick picks again.
    const std::int32_t first = steered.target;
    // The second tick falls at 2.0 s and finds a live target, which it has to keep rather than
    // swap for another fish.
    scene.driver.Advance(1.0);
    EXPECT_EQ(steered.target, first);
    // The target is wiped directly in the shared state, as if the fire had lost it, and the tick
    // at 3.0 s has to choose again.
    steered.target = -1;
    scene.driver.Advance(1.0);
    EXPECT_NE(steered.target, -1);
    scene.driver.SetToggle(Auto, false);
    EXPECT_EQ(steered.target, -1);
    EXPECT_FALSE(steered.manual);
    // Two seconds are longer than the gap between ticks, so a chain that had outlived the toggle
    // would have picked by now.
    scene.driver.Advance(2.0);
    EXPECT_EQ(steered.target, -1) << "the chain ends at its first tick after the toggle is off";
}

TEST_F(TablePowerUps, APickFindsNothingWhenEveryFishIsDeadOrOffTheScreen) {
    steered.world = scene.world;
    scene.world->ParseJson(testkit::LivelySea(6, 3));
    // Every fish is dead first, then one is revived and put at x = ScreenX. The others fail on
    // health alone and this one on its place alone, so both conditions are put to the test.
    for (auto* fish : scene.world->allObjects) {
        fish->Health = 0;
    }
    scene.world->allObjects.front()->Health = 10;
    scene.world->allObjects.front()->Pos.Set(Config::ScreenX, 0);
    scene.driver.SetToggle(Auto, true);
    // 3.1 s cover three ticks, so a pick is refused repeatedly and not just on the first try.
    scene.driver.Advance(3.1);
    EXPECT_EQ(steered.target, -1) << "a fish on the screen's edge is no candidate";
    // allowSnip follows the toggle even when nothing was picked, while manual fire waits for an
    // actual target.
    EXPECT_TRUE(scene.table().allowSnip);
    EXPECT_FALSE(steered.manual);
}

TEST_F(TablePowerUps, ABombPickLocksTheBombFishEvenOverATarget) {
    steered.world = scene.world;
    scene.world->ParseJson(testkit::LivelySea(6, 3));
    scene.driver.SetToggle(Auto, true);
    // A target is already set, which an ordinary tick would keep; the bomb's pick has to replace
    // it.
    steered.target = 12345;
    controls().StartRoutine(controls().ChooseTarget(777));
    // The bomb's pick waits its second like the others, so the time runs just past 1 s.
    scene.driver.Advance(1.05);
    EXPECT_EQ(steered.target, 777);
    EXPECT_TRUE(controls().isShootingBomb);
}

TEST(TablePowerUpsResume, EnteringATableResumesOnlyABarUsedWithinItsResumeWindowUntilItsLength) {
    struct Case {
        std::int64_t agoMs;
        bool resumed;
    };
    // Uses 0 and 400 ms old are resumed while 1000 ms is already too old, so the window closes
    // somewhere above 400 and no later than 1000.
    for (const Case& each : {Case{400, true}, Case{0, true}, Case{1000, false}, Case{60000, false}}) {
        SCOPED_TRACE(each.agoMs);
        TableScene scene;
        scene.ShowTable();
        auto& power = *scene.table().powerUps.Get();
        // The times of use are on the server's clock, so the local time is shifted by the known
        // difference before the age is taken off; an age of 400 gives now - 400.
        const std::int64_t now =
            RozIz::Libs::TimeUtil::TimeStamp() + RozIz::Libs::TimeUtil::ClientServerTimeDifferentMs();
        power.CheckSnipCoolDown(now - each.agoMs);
        power.CheckSpeedUpCoolDown(now - each.agoMs);
        EXPECT_EQ(power.cooldownSnip(), each.resumed);
        EXPECT_EQ(power.cooldownSpeed(), each.resumed);
        EXPECT_FALSE(scene.table().allowSnip) << "a resumed bar does not lock fire";
        EXPECT_FALSE(scene.table().allowSpeedUp);
        // Set after the bars are resumed and above 0, so a use wrongly taken off at the bar's end
        // would show as 1.
        CPlayer::snCount = 2;
        // One wait serves both bars, so it has to be at least as long as the rapid fire's.
        scene.driver.Advance(Config::SnipeDurationS + 0.1);
        EXPECT_FALSE(power.cooldownSnip()) << "a resumed bar frees its button at its length";
        EXPECT_FALSE(power.cooldownSpeed());
        EXPECT_EQ(CPlayer::snCount, 2) << "the server counted that use already";
    }
}

TEST_F(TablePowerUps, TheBombIsADuelsAloneAndAutoShootAnOpenTables) {
    EXPECT_TRUE(scene.driver.IsActive(Auto));
    EXPECT_FALSE(scene.driver.IsActive(Bomb));
    // The button is hidden here and the handler is called directly, so the refusal has to come
    // from the handler itself.
    controls().ClickBomb();
    EXPECT_FALSE(scene.driver.IsActive("Canvas/bgBlack"));
}

class TableDuelPowerUps : public TablePowerUps {
protected:
    // The base constructor builds the scene, which resets the session, so the two balances can
    // only be set after it. They differ, so a test can tell which one was charged.
    TableDuelPowerUps() : TablePowerUps(RoomType::Solo) {
        CPlayer::balanceSolo = 5000;
        CPlayer::balance = 80000;
    }

    void BombShown() {
        CPlayer::bombCount = 2;
        scene.table().SetActive(RozIz::client::GamePlayController::TableObject::btnBomb, true);
    }
    // Counts the bomb's requests among all that was sent to the manager. ConnectManager has to
    // come first, since it is what gives managerTransport its transport.
    [[nodiscard]] std::size_t BombRequests() const {
        std::size_t sent = 0;
        for (const auto& each : scene.managerTransport->sent()) {
            sent += each.route == "useBombItem" ? 1 : 0;
        }
        return sent;
    }
};

TEST_F(TableDuelPowerUps, BeforeTheDuelRunsEveryPowerUpIsRefusedWithItsToast) {
    // The duel has not been set playing, which is what refuses all three. The bomb has a count of
    // 2 and a visible button, so neither of those can be the reason.
    BombShown();
    scene.driver.Click(Snipe);
    scene.driver.Click(Rapid);
    scene.driver.Click(Bomb);
    EXPECT_EQ(scene.log.Count("ShowToast(" + std::string(PowerUpControls::NoSnipeNowText) + ",3)"), 1U);
    EXPECT_EQ(scene.log.Count("ShowToast(" + std::string(PowerUpControls::NoRapidFireNowText) + ",3)"), 1U);
    EXPECT_EQ(scene.log.Count("ShowToast(" + std::string(PowerUpControls::NoBombNowText) + ",3)"), 1U);
    EXPECT_FALSE(controls().cooldownSnip());
    EXPECT_FALSE(scene.driver.IsActive("Canvas/bgBlack"));
}

TEST_F(TableDuelPowerUps, APaidUseComesOffThePlayCashNeverTheBalance) {
    // From here the duel counts as running, which lifts the refusals of the test before.
    scene.table().setSoloplaying(true);
    CPlayer::snCount = 0;
    scene.driver.Click(Snipe);
    EXPECT_EQ(CPlayer::balanceSolo, 5000 - Config::SnipeCost);
    EXPECT_EQ(CPlayer::balance, 80000);
    EXPECT_EQ(scene.BalanceText(0), "4,980");
}

TEST_F(TableDuelPowerUps, AnAcceptedBombSpendsOneAndHidesItsButtonUntilTheNextSnapshot) {
    scene.ConnectManager();
    scene.table().setSoloplaying(true);
    BombShown();
    scene.driver.Click(Bomb);
    EXPECT_TRUE(scene.driver.IsActive("Canvas/bgBlack"));
    EXPECT_TRUE(scene.driver.IsActive("BombEffect"));
    EXPECT_EQ(BombRequests(), 0U) << "the request waits for the animation's end";
    scene.driver.Advance(1.0);
    // The dimmer stays on at an alpha of 70 / 255, about 0.27, after the animation has ended and
    // the request has gone out.
    EXPECT_NEAR(scene.driver.Get<platform::ui::Image>("Canvas/bgBlack").color().a, 70.0f / 255.0f, 0.01f);
    EXPECT_FALSE(scene.driver.IsActive("BombEffect"));
    ASSERT_EQ(BombRequests(), 1U);
    EXPECT_EQ(scene.managerTransport->LastSent("useBombItem")->body, "{type=u16:1}");
    scene.managerTransport->ReplyTo("useBombItem", Kestrum::JSON::Parse(R"({"ok":true,"err":0})"));
    // The reply is taken up in a frame, so one has to run before the count and the button are
    // read.
    scene.driver.Frames(1);
    EXPECT_EQ(CPlayer::bombCount, 1);
    EXPECT_FALSE(scene.driver.IsActive(Bomb));
    scene.driver.Advance(1.1);
    EXPECT_FALSE(scene.driver.IsActive("Canvas/bgBlack"));
}

TEST_F(TableDuelPowerUps, ARefusedBombKeepsItsCountAndButton) {
    scene.ConnectManager();
    scene.table().setSoloplaying(true);
    BombShown();
    scene.driver.Click(Bomb);
    scene.driver.Advance(1.0);
    // Only the reply differs from the accepted case, so the kept count of 2 shows that a bomb is
    // spent on the answer and not on the press.
    scene.managerTransport->ReplyTo("useBombItem", Kestrum::JSON::Parse(R"({"ok":false,"err":8})"));
    scene.driver.Frames(1);
    EXPECT_EQ(CPlayer::bombCount, 2);
    EXPECT_TRUE(scene.driver.IsActive(Bomb));
    scene.driver.Advance(1.1);
    EXPECT_FALSE(scene.driver.IsActive("Canvas/bgBlack")) << "the dimmer goes either way";
}

TEST_F(TableDuelPowerUps, ABombCountOfNothingNeverGoesBelowNothing) {
    scene.ConnectManager();
    scene.table().setSoloplaying(true);
    CPlayer::bombCount = 0;
    // UseBomb is called directly, past the button and its animation, so an accepted reply meets a
    // count that is already 0 and has to leave it there.
    controls().UseBomb();
    scene.managerTransport->ReplyTo("useBombItem", Kestrum::JSON::Parse(R"({"ok":true,"err":0})"));
    scene.driver.Frames(1);
    EXPECT_EQ(CPlayer::bombCount, 0);
}

} // namespace
} // namespace tabletest
