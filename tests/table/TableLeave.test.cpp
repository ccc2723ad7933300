// Leaving the table: the quit reply by room type, the resume record reset whatever it says,
// the balance taken and announced, the summary from the world's seats, auto-shoot ended with
// the table, the world detached when the scene ends, and replies that come after it.
#include "tests/table/TableSession.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/StringUtil.hpp"
#include "world/GameRozIz.hpp"

#include <gtest/gtest.h>

#include <any>

namespace tabletest {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::RoomType;
using RozIz::client::StringUtil;
using shell::session::BroadcastReceiver;

constexpr const char* Summary = "Popups/InforPanel";
constexpr const char* Rows = "Popups/InforPanel/Panel/Others/Row";

// Records the balances announced on the two actions of a quit while it lives.
class Announcements {
public:
    // Both handlers keep a pointer to this object. That is why the destructor takes them off again
    // and why copying is ruled out: a handler left behind would write into a list that is gone.
    Announcements() {
        for (const std::string_view action :
             {BroadcastReceiver::ACTION_UPDATE_CASH_TX, BroadcastReceiver::ACTION_UPDATE_CASH}) {
            BroadcastReceiver::Register(action, [this, action](const std::any& payload) {
                // The cast needs a payload of exactly std::int64_t and throws on any other type,
                // so an announcement made with another integer type fails the test.
                heard.push_back(std::string(action) + " " + std::to_string(std::any_cast<std::int64_t>(payload)));
            });
        }
    }
    ~Announcements() {
        BroadcastReceiver::UnRegister(BroadcastReceiver::ACTION_UPDATE_CASH_TX);
        BroadcastReceiver::UnRegister(BroadcastReceiver::ACTION_UPDATE_CASH);
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    std::vector<std::string> heard;
};

// The table as it is when the player leaves: seated with two others, some coins won.
class TableLeave : public ::testing::Test {
protected:
    // The room type is a parameter so that the duel's fixture can use the same set-up. The session
    // is made before the body runs, and the body then joins with "an" and "binh" at the table.
    explicit TableLeave(RoomType room = RoomType::Freedom)
        : session({.roomType = room, .port = TableSession::TablePort}) {
        session.Join(session.Snapshot(true, 0, {"an", "binh"}));
        if (auto* me = session.net().world()->getPlayer("me")) {
            // The winnings, experience and level are put straight into the world's player, because
            // the summary is expected to take them from there and not from the quit reply.
            me->CashGain = 1234567;
            me->Exp = 88;
            me->Level = 4;
        }
    }

    // QuitGame only sends the request; what leaving changes is checked after the reply. A failed
    // ASSERT in here ends this helper but not the test that called it.
    void Quit(std::string_view reply) {
        session.net().QuitGame();
        ASSERT_TRUE(session.Current().LastSent("quit").has_value());
        session.Answer("quit", reply);
    }
    // The defaults -1 and "missing" are values no reset writes, so a key that was never written
    // can be told from one that was set back.
    [[nodiscard]] std::map<std::string, std::string> Record() {
        auto& settings = session.driver.Settings();
        std::map<std::string, std::string> record;
        for (const char* key : {"PrevTable", "PrevPort", "PrevRoom", "PrevAutoShoot", "PrevTableIndex"}) {
            record[key] = std::to_string(settings.GetInt(key, -1));
        }
        record["PrevScene"] = settings.GetString("PrevScene", "missing");
        return record;
    }

    TableSession session;
};

class DuelLeave : public TableLeave {
protected:
    DuelLeave() : TableLeave(RoomType::Solo) {}
};

TEST_F(TableLeave, AnAcceptedQuitTakesTheBalanceAndShowsTheSummaryOfTheSeats) {
    // Must exist before the quit, since it hears only what is announced while it lives.
    Announcements announced;
    Quit(R"({"ok": true, "cash": 6543210})");
    EXPECT_EQ(CPlayer::balance, 6543210);
    // Both actions carry the new balance, one time each, and ACTION_UPDATE_CASH_TX comes first.
    EXPECT_EQ(announced.heard,
              (std::vector<std::string>{"ACTION_UPDATE_CASH_TX 6543210", "ACTION_UPDATE_CASH 6543210"}));
    // Not everything goes to 0: the table index goes back to 1 and the scene's name to an empty
    // text.
    EXPECT_EQ(Record(), (std::map<std::string, std::string>{{"PrevTable", "0"},
                                                            {"PrevPort", "0"},
                                                            {"PrevRoom", "0"},
                                                            {"PrevAutoShoot", "0"},
                                                            {"PrevTableIndex", "1"},
                                                            {"PrevScene", ""}}));
    EXPECT_EQ(CPlayer::port, 0);

    ASSERT_TRUE(session.driver.IsActive(Summary));
    EXPECT_FALSE(session.table().isGame());
    EXPECT_EQ(session.driver.Text("Popups/InforPanel/Panel/Mine/Name"), "Me");
    EXPECT_EQ(session.driver.Text("Popups/InforPanel/Panel/Mine/Gain"), StringUtil::FormatNumber(std::int64_t{1234567}));
    // Experience and level are carried over from the world's player, so they outlast the table.
    EXPECT_EQ(CPlayer::exp, 88);
    EXPECT_EQ(CPlayer::level, 4);
    // The two others fill the first two rows in seat order; the third keeps its scene state.
    EXPECT_TRUE(session.driver.IsActive(std::string(Rows) + "0"));
    EXPECT_EQ(session.driver.Text(std::string(Rows) + "0/Name"), "Khách an");
    EXPECT_EQ(session.driver.Text(std::string(Rows) + "0/Gain"), StringUtil::FormatNumber(std::int64_t{1200 * 101}));
    EXPECT_EQ(session.driver.Text(std::string(Rows) + "1/Name"), "Khách binh");
    EXPECT_FALSE(session.driver.IsActive(std::string(Rows) + "2"));

    session.driver.Click("Popups/InforPanel/Panel/btnLobby");
    session.driver.Advance(0.5);
    // No bundle manager is set up here, so the request to open the lobby ends in this log line,
    // and the line is what shows that it was made.
    EXPECT_TRUE(session.Logged("GM: no bundle manager to open Lobby"));
}

TEST_F(TableLeave, ARefusedQuitAtAnOpenTableStillResetsTheRecordAndShowsTheSummary) {
    const std::int64_t before = CPlayer::balance;
    // The reply names a cash of 1 so that a balance taken from a refused quit would be noticed.
    Quit(R"({"ok": false, "cash": 1})");
    EXPECT_EQ(CPlayer::balance, before);
    EXPECT_EQ(Record()["PrevTableIndex"], "1");
    EXPECT_EQ(Record()["PrevScene"], "");
    EXPECT_TRUE(session.driver.IsActive(Summary));
}

TEST_F(TableLeave, AQuitReplyWhoseCashDoesNotReadKeepsTheBalance) {
    const std::int64_t before = CPlayer::balance;
    // The cash is a text that is no number. Only the balance is left as it was; the quit itself
    // counts as accepted and goes on to the summary.
    Quit(R"({"ok": true, "cash": "lots"})");
    EXPECT_EQ(CPlayer::balance, before);
    EXPECT_TRUE(session.driver.IsActive(Summary));
}

TEST_F(DuelLeave, AnAcceptedDuelQuitLoadsTheLobbyHalfASecondLaterWithoutASummary) {
    Quit(R"({"ok": true, "cash": 70})");
    EXPECT_EQ(Record()["PrevRoom"], "1");
    EXPECT_FALSE(session.driver.IsActive(Summary));
    // The lobby is asked for half a second after the reply: at 0.45 s there is no sign of it, at
    // 0.55 s the line is logged.
    session.driver.Advance(0.45);
    EXPECT_FALSE(session.Logged("open Lobby"));
    session.driver.Advance(0.1);
    EXPECT_TRUE(session.Logged("GM: no bundle manager to open Lobby"));
}

TEST_F(DuelLeave, ARefusedDuelQuitShowsNothing) {
    Quit(R"({"ok": false})");
    EXPECT_FALSE(session.driver.IsActive(Summary));
    EXPECT_TRUE(session.table().isGame());
    // The duel goes on after the refusal, yet the record has been set back, since that happens for
    // any reply.
    EXPECT_EQ(Record()["PrevTable"], "0");
}

// Mended: the Part runs the toggle's handler again with the toggle still on, which starts
// another target picker after the table is left.
TEST_F(TableLeave, LeavingEndsAutoShootAndItsTargetedFire) {
    auto& toggle = session.table().btnAutoShoot;
    ASSERT_NE(toggle.Get(), nullptr);
    int turnedOff = 0;
    // Adds 1 only when the toggle goes off, so switching it on below leaves the count at 0, and a
    // count of 1 at the end means that it went off exactly once.
    toggle->onValueChanged.AddListener([&](bool on) { turnedOff += on ? 0 : 1; });
    toggle->SetIsOn(true);
    session.table().allowSnip = true;
    // A target and running fire are set by hand, so that each has something to lose when the table
    // is left. A targetId of -1 stands for no target.
    session.net().views->lock.targetId = 5;
    session.net().isShoot = true;
    Quit(R"({"ok": true, "cash": 10})");
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(turnedOff, 1) << "its handler heard it go off";
    EXPECT_FALSE(session.table().allowSnip);
    EXPECT_EQ(session.net().views->lock.targetId, -1);
    EXPECT_FALSE(session.net().isShoot);
}

TEST_F(TableLeave, CheckDisconnectLeavesOnlyAnEmptySea) {
    // The snapshot has brought fish into the sea, so this first call must do nothing.
    session.net().CheckDisconnect();
    EXPECT_FALSE(session.Current().LastSent("quit").has_value());
    session.net().world()->allObjects.clear();
    // The summary is switched on by hand so that it can be seen to be hidden by the second call,
    // which also sends the quit.
    session.driver.Find(Summary).SetActive(true);
    session.net().CheckDisconnect();
    EXPECT_FALSE(session.driver.IsActive(Summary));
    EXPECT_TRUE(session.Current().LastSent("quit").has_value());
}

TEST_F(TableLeave, TheEndOfTheSceneDetachesTheWorldAndLateRepliesFindNoTable) {
    // The request is sent but left unanswered, so that its reply can come after the scene has
    // ended.
    session.net().QuitGame();
    const auto world = session.net().world();
    ASSERT_EQ(session.client().rozizClient(), world);
    // A lobby with nothing in it is enough to end the table's scene, and the empty optional it
    // returns reports no error. The change takes effect in the frame that follows the load.
    session.driver.engine().scenes().Register(
        "Lobby", [](platform::engine::Scene&) -> std::optional<std::string> { return std::nullopt; });
    session.driver.engine().scenes().LoadScene("Lobby");
    session.driver.Frames(1);
    EXPECT_EQ(session.client().rozizClient(), nullptr);
    EXPECT_TRUE(session.client().Connected()) << "the client stays on the table's port";

    // Taken before the reply, because a quit that found its table would empty this name. The cash
    // of 1 does the same service for the balance.
    const std::string table = session.driver.Settings().GetString("PrevScene", "");
    session.Answer("quit", R"({"ok": true, "cash": 1})");
    EXPECT_EQ(session.driver.Settings().GetString("PrevScene", ""), table) << "the table's reply did nothing";
    EXPECT_NE(CPlayer::balance, 1);
}

} // namespace
} // namespace tabletest
