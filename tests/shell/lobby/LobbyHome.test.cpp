// The lobby's home screen against the local server: the profile bar's labels, the kept
// messages, the jackpots, the event banners' timing, the slot jackpot poll, and the game
// entries with their refusals.
#include "tests/shell/lobby/LobbyLoopback.hpp"

#include "messaging/json/JSONObject.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/AudioSource.hpp"
#include "server/community/Events.hpp"
#include "server/community/PendingMessages.hpp"
#include "shell/lobby/RoomEntry.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/StringUtil.hpp"

#include <chrono>

namespace shell::lobby::testing {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::GM;
using RozIz::client::StringUtil;

// SetUp registers this name and secret and SignIn types the same pair into the form, so a change
// here keeps both sides in step.
constexpr std::string_view Name = "camap01";
constexpr std::string_view Secret = "Secret-99";
// Taken from the popup owner's own constant, so the tests follow its wording.
constexpr std::string_view InDevelopment = shell::popups::UIController::FeatureInDevelopment;

// Adds one registered account to the loopback fixture. SetUp leaves the lobby closed, so a test
// can first change what the server holds and then call SignIn or OpenLobby.
class LobbyHomeTest : public LobbyLoopback {
protected:
    void SetUp() override {
        // The account goes straight into the server's store, without the register form. A failed
        // ASSERT in SetUp keeps the test body from running without an account.
        const auto made = server.Accounts().Register(std::string(Name), std::string(Secret), "device-1");
        ASSERT_EQ(made.status, server::accounts::RegisterStatus::Created);
        accountId = made.account.id;
    }

    // Runs the work inside one open transaction and commits once it returns; work that throws
    // never reaches the commit. The tests call it before SignIn, so the data is already there when
    // the lobby asks for it.
    template <class Work>
    void Transact(Work&& work) {
        auto transaction = server.Accounts().Begin();
        work(transaction);
        transaction.Commit();
    }

    // Opens the lobby and logs in through the form; waits for the profile bar.
    bool SignIn() {
        // OpenLobby loads the scene anew, so SignIn can follow an earlier OpenLobby or a log-out
        // in the same test.
        if (!OpenLobby()) {
            return false;
        }
        driver.Click("Canvas/content/header/logOutObj/btnShowLogin");
        driver.Advance(0.3);
        Fill(LoginForm, {{"userNameLogin", Name}, {"passwordLogin", Secret}});
        driver.Click(std::string(LoginForm) + "/btnLogin");
        // Until is needed here because it polls the server between frames, while driver.Advance
        // only moves the client on. The profile turning active is the sign that the login reply
        // came; without it the wait gives up and SignIn returns false.
        if (!Until([this] { return driver.IsActive(Profile); })) {
            return false;
        }
        driver.Advance(0.3);
        return true;
    }

    // Call this between two alerts: AlertShown returns as soon as the panel is active, so with the
    // old alert still open it would read the old text.
    void CloseAlert() {
        driver.Click("UIController/alertPanel/window/btnCloseAlert");
        driver.Advance(0.3);
    }

    std::int64_t accountId = 0;
};

// The limit is inclusive: 100000000 is still written out digit by digit, and one more switches to
// the short form.
TEST_F(LobbyHomeTest, TheProfileBarShowsTheBalanceInFullUpTo100000000) {
    const struct {
        std::int64_t balance;
        std::string text;
    } cases[] = {
        {100000000, "100,000,000"},
        {100000001, StringUtil::abbreviateNumber(100000001.0, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        // The balance is set on the server while nobody is signed in, so each pass gets its label
        // from a fresh login. The log-out at the end of the pass brings back the header that
        // SignIn clicks on.
        ASSERT_EQ(server.Accounts().SetBalance(accountId, c.balance).status, server::accounts::BalanceStatus::Ok);
        ASSERT_TRUE(SignIn()) << ::testing::PrintToString(driver.Log());
        EXPECT_EQ(driver.Text(std::string(Profile) + "/balance"), c.text);
        EXPECT_EQ(driver.Text(std::string(Profile) + "/id"), "ID: " + std::to_string(accountId));
        EXPECT_EQ(CPlayer::balance, c.balance);
        driver.Click("Canvas/content/header/loginObj/btnLogOut");
    }
    // Pins the helper's own result. Without this line the second case would only show that the
    // label and abbreviateNumber agree, not what a player reads.
    EXPECT_EQ(cases[1].text, "100M");
}

TEST_F(LobbyHomeTest, TheBusAndTheBalanceNewsKeepTheProfileBarCurrent) {
    using shell::session::BroadcastReceiver;
    ASSERT_TRUE(SignIn());
    // The payload types are spelled out, as a bare 5000 would be an int and a bare literal a const
    // char*.
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH, std::int64_t{5000});
    EXPECT_EQ(driver.Text(std::string(Profile) + "/balance"), "5,000");
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_FULLNAME, std::string("Cá Mập"));
    EXPECT_EQ(driver.Text(std::string(Profile) + "/nickName"), "Cá Mập");
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_ANNOUNCES, std::int32_t{4});
    EXPECT_TRUE(driver.IsActive("Canvas/content/header/menu/btnMail/badge"));
    EXPECT_EQ(driver.Text("Canvas/content/header/menu/btnMail/badge/count"), "4");
    // Zero hides the badge altogether instead of showing a 0.
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_ANNOUNCES, std::int32_t{0});
    EXPECT_FALSE(driver.IsActive("Canvas/content/header/menu/btnMail/badge"));
    // The amount replaces the balance and is not added to it: after 5,000 on the label, 777 gives
    // 777, both on the label and in CPlayer.
    GM::instance->ChangeBalance(777, "reloadCash");
    EXPECT_EQ(driver.Text(std::string(Profile) + "/balance"), "777");
    EXPECT_EQ(CPlayer::balance, 777);
}

TEST_F(LobbyHomeTest, TheMusicFollowsItsSwitchAndButtonsClick) {
    ASSERT_TRUE(SignIn());
    const auto& music = driver.Get<platform::ui::AudioSource>("Lobby");
    EXPECT_TRUE(music.isPlaying()) << "the music switch is on by default";
    // The switch is checked through the volume, 0 for off and 1 for on, not through isPlaying.
    lobby().ChangeMusic(false);
    EXPECT_EQ(music.volume(), 0.0f);
    lobby().ChangeMusic(true);
    EXPECT_EQ(music.volume(), 1.0f);

    // Records are cleared just before each click, so the comparison sees the clips of that click
    // alone, and exactly one of them.
    driver.audio().ClearRecords();
    driver.Click("Canvas/content/header/menu/btnTop");
    EXPECT_EQ(driver.audio().PlayedClips(), (std::vector<std::string>{"button"}));
    // The button opens an alert, which is closed before the same button is clicked again. The
    // records are cleared after this, so sounds made while closing don't count.
    CloseAlert();
    GM::instance->SetSoundEnable(false);
    driver.audio().ClearRecords();
    driver.Click("Canvas/content/header/menu/btnTop");
    EXPECT_TRUE(driver.audio().PlayedClips().empty());
}

TEST_F(LobbyHomeTest, KeptMessagesComeAsTheAlertQueueInTheirOrder) {
    Transact([&](auto& transaction) {
        auto cash = Kestrum::JSONObject::Make();
        // The amount is a signed number, and the client builds the sentence around it: -20000 is
        // shown as -20,000 with its sign kept. The Raw message below is shown word for word.
        cash->Add("Cash", std::int64_t{-20000});
        cash->Add("Reason", "");
        server::community::PendingMessages::Add(transaction, accountId,
                                                server::community::PendingMessageType::CashChangeByAdmin, cash, 1);
        server::community::PendingMessages::Add(transaction, accountId, server::community::PendingMessageType::Raw,
                                                Kestrum::NodeRef("Chào mừng bạn"), 2);
    });
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(AlertShown(), "Tài khoản của bạn bị trừ <color=yellow>-20,000</color> Chip bởi Admin");
    CloseAlert();
    // The second message appears only once the first is closed, as there is one alert panel and
    // one text in it.
    EXPECT_EQ(AlertShown(), "Chào mừng bạn");
}

TEST_F(LobbyHomeTest, TheJackpotsCountUpToTheServersCounters) {
    const auto roomLabel = [](int room) { return "Canvas/content/jackpots/room" + std::to_string(room) + "/frame/value"; };
    ASSERT_TRUE(SignIn());
    // The count starts when the reply comes, which is real time away from the game's frames.
    const std::string before = driver.Text(roomLabel(3));
    // A changed label means that the reply has arrived and the count has begun. Only then does the
    // wait for RoomJackpotSeconds start, with half a second over so that the last step is on the
    // label.
    ASSERT_TRUE(Until([&] { return driver.Text(roomLabel(3)) != before; }));
    Run(LobbyController::RoomJackpotSeconds + 0.5);
    for (const int room : {1, 2, 3}) {
        SCOPED_TRACE(room);
        // The expected text comes from the server's live counter. If the counter is absent,
        // value_or gives -1, which shows up as a mismatch and not as a crash.
        EXPECT_EQ(driver.Text(roomLabel(room)),
                  StringUtil::FormatNumber(server.Jackpots().Value(room, 4).value_or(-1)));
    }
    // Both figures are 5,000 times the bet in the label's path: 100 gives 500,000 and 10000 gives
    // 50,000,000.
    EXPECT_EQ(driver.Text("Canvas/content/games/viewport/list/tileSlot/jackpots/bet100/value"), "500,000");
    EXPECT_EQ(driver.Text("Canvas/content/games/viewport/list/tileSlot/jackpots/bet10000/value"), "50,000,000");
}

TEST_F(LobbyHomeTest, BannersShowThreeSecondsAfterTheReplyThenEverySixInALoop) {
    // The events are dated around the machine's real time, one day to each side, and not around
    // ClockStartMs, where the client's own clock starts.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    constexpr std::int64_t Day = 86'400'000;
    Transact([&](auto& transaction) {
        for (int i = 0; i < 3; ++i) {
            static_cast<void>(server::community::Events::Add(
                transaction, {.title = "Sự kiện " + std::to_string(i),
                              .picture = "banner" + std::to_string(i) + ".png",
                              .link = "https://roziz.invalid/event" + std::to_string(i),
                              .startMs = now - Day,
                              .endMs = now + Day}));
        }
        // This event has a picture and is running like the other three, so only its type can keep
        // it out of the slider and out of listEventTime.
        static_cast<void>(server::community::Events::Add(transaction, {.title = "not a banner",
                                                                       .type = server::community::EventType::Ingame,
                                                                       .picture = "ingame.png",
                                                                       .startMs = now - Day,
                                                                       .endMs = now + Day}));
    });
    ASSERT_TRUE(SignIn());
    const platform::engine::GameObject& slider = driver.Find("Canvas/content/events/slider");
    ASSERT_TRUE(Until([&] { return slider.childCount() == 3; }));
    // Game time at the first frame on which all three banners are seen; the times below are
    // counted from it.
    const double reply = Now();
    ASSERT_EQ(lobby().listEventTime.size(), 3U);

    // The banner shown alone, and when that changed.
    const auto shown = [&]() -> int {
        int alone = -1;
        for (int i = 0; i < slider.childCount(); ++i) {
            if (slider.GetChild(i)->activeSelf()) {
                if (alone != -1) {
                    return -1;
                }
                alone = i;
            }
        }
        return alone;
    };
    std::vector<std::pair<int, double>> changes;
    int last = shown();
    // 22 seconds take in the fourth change at 21 and end well before a fifth could come at 27.
    // Going one frame at a time dates each change to its frame.
    while (Now() < reply + 22.0) {
        driver.Frames(1);
        if (const int showing = shown(); showing != last) {
            changes.emplace_back(showing, Now() - reply);
            last = showing;
        }
    }
    ASSERT_EQ(changes.size(), 4U);
    // The first banner comes after 3 seconds and the others 6 apart; the fourth change returns to
    // banner 0, which shows the loop. Before the first change no banner stands alone, or banner 0
    // at 3 seconds would not count as a change.
    const double expected[] = {3.0, 9.0, 15.0, 21.0};
    const int banner[] = {0, 1, 2, 0};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].first, banner[i]);
        // One and a half frames, 0.025 s, allow for a change landing a frame to either side.
        EXPECT_NEAR(changes[i].second, expected[i], 1.5 / 60.0);
    }
    EXPECT_NE(driver.Text("Canvas/content/events/eventTime").find('\n'), std::string::npos);
}

TEST_F(LobbyHomeTest, TheSlotJackpotIsAskedAtMostOnceEveryThreeSecondsSignedInOrNot) {
    ASSERT_TRUE(OpenLobby());
    // With a request roughly every 3 seconds, 10 seconds hold at least three, which gives two or
    // more gaps to measure.
    Run(10.0);
    const auto signedOut = Sent("SL1");
    ASSERT_GE(signedOut.size(), 3U);
    for (std::size_t i = 1; i < signedOut.size(); ++i) {
        // The times are engine time, so they move in frames of 1/60 s. A gap must be longer than 3
        // seconds, yet less than two frames longer: the request goes out on the first frames past
        // the limit.
        EXPECT_GT(signedOut[i].at - signedOut[i - 1].at, 3.0);
        EXPECT_LT(signedOut[i].at - signedOut[i - 1].at, 3.0 + 2.0 / 60.0);
    }
    // The body is compared as text, so the order of its fields counts too.
    EXPECT_EQ(signedOut[0].body, R"({"name":"slot1","Blind":0})");
}

TEST_F(LobbyHomeTest, FishRoomsRefuseWithTheirTextsAndLetInTheOneThePlayerMayEnter) {
    ASSERT_TRUE(OpenLobby());
    driver.Click("Canvas/content/games/viewport/list/tileFish");
    EXPECT_EQ(AlertShown(), LobbyController::RequireLoginText);
    CloseAlert();

    ASSERT_TRUE(SignIn());
    driver.Click("Canvas/content/games/viewport/list/tileFish");
    driver.Advance(0.3);
    // The recharge needed, indexed by room: room 2 asks for 10000, and room 1 for nothing. This is
    // shared configuration; the base fixture's destructor loads the defaults again.
    RozIz::Libs::Config::TableRequireCardIn = {0, 0, 10000, 20000};
    const std::int64_t blind = RozIz::Libs::Config::GetTableBlind(1);
    // Each row fails for one reason: no chips at all, one chip below the blind, and a recharge of
    // 9999 where 10000 is needed. The last row's huge balance rules out chips as the cause.
    const struct {
        int room;
        std::int64_t balance;
        std::int64_t recharge;
        std::string text;
    } refusals[] = {
        {1, 0, 0, "Bạn không đủ Chip để chơi"},
        {1, blind - 1, 0, "Bạn không đủ Chip để vào mức cược này"},
        {2, 1'000'000'000, 9999, RoomEntry::NotQualified},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.text);
        // These are written into the client's state alone, without telling the server, so the
        // refusals come from what the client holds.
        CPlayer::balance = refusal.balance;
        CPlayer::totalRecharge = refusal.recharge;
        driver.Click("Canvas/rozizRoomPanel/window/rooms/room" + std::to_string(refusal.room));
        EXPECT_EQ(AlertShown(), refusal.text);
        EXPECT_EQ(CPlayer::roomType, RozIz::client::RoomType::Freedom);
        CloseAlert();
    }

    // Exactly the blind is enough, though one chip less was refused above, and room 1 lets in a
    // player who has never recharged.
    CPlayer::balance = blind;
    CPlayer::totalRecharge = 0;
    driver.Click("Canvas/rozizRoomPanel/window/rooms/room1");
    driver.Frames(1);
    EXPECT_FALSE(driver.IsActive(AlertPanel)) << driver.Text(Alert);
    EXPECT_EQ(GM::instance->TableIndex(), 1);
    // The scene change is not immediate; after 0.35 s the driver's log must hold a line that names
    // it.
    driver.Advance(0.35);
    EXPECT_TRUE(std::ranges::any_of(driver.Log(), [](const std::string& line) {
        return line.find("RozIz") != std::string::npos;
    })) << "the table scene is asked for";
}

TEST_F(LobbyHomeTest, EntriesThisBuildDoesNotHaveSayTheyAreInDevelopment) {
    ASSERT_TRUE(SignIn());
    for (const char* tile : {"tileSlot", "tileMiniPoker", "tileMiniSlot"}) {
        SCOPED_TRACE(tile);
        driver.Click(std::string("Canvas/content/games/viewport/list/") + tile);
        EXPECT_EQ(AlertShown(), InDevelopment);
        CloseAlert();
    }
    lobby().PlaySlot(5);
    // Two frames and a direct look at the panel, because AlertShown would spend its full ten
    // seconds waiting for an alert that must not come.
    driver.Frames(2);
    EXPECT_FALSE(driver.IsActive(AlertPanel)) << "no slot of that id: nothing";
    // Without the community's popups there is no card-room browser to open.
    driver.Click("Canvas/content/games/viewport/list/tileCards");
    EXPECT_EQ(AlertShown(), InDevelopment);
    // The fixture starts with NONE, so the tile has chosen the game even though only the alert
    // opens.
    EXPECT_EQ(CPlayer::gameId, RozIz::client::GameId::TLMN_DL);
}

} // namespace
} // namespace shell::lobby::testing
