// The rankings, the jackpot history and the game history against the local server: the own
// row from the list or from its own rank ("999+", "-"), the lists' cache by its whole age, the
// rows of a shorter later list hidden, and the rows' texts.
#include "CommunityFixture.hpp"

#include "messaging/json/JSON.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/GameHistory.hpp"
#include "server/community/Rankings.hpp"
#include "server/community/TableWins.hpp"
#include "shell/community/GameHistoryPopup.hpp"
#include "shell/community/Rankings.hpp"
#include "shell/session/StringUtil.hpp"

namespace shell::community::testing {
namespace {

using server::community::Calendar;
using server::community::RankingKey;
using server::community::RankingPeriod;
using Transaction = server::accounts::AccountStore::Transaction;

// Seeds the server's tables directly through transactions, then opens the popups and reads the
// rows by path. Seeding has to come before the opening or the period change that fetches the list.
class RankingsTest : public CommunityScreensTest {
protected:
    // Paths inside topPanel. A row is a child addressed by its index from 0, and its parts are
    // children of the row.
    static constexpr std::string_view Week = "window/rankingPanel/topWeekPanel/Viewport/topWeekParent";
    static constexpr std::string_view Month = "window/rankingPanel/topMonthPanel/Viewport/topMonthParent";
    static constexpr std::string_view Jackpots = "window/honorPanel/list/Viewport/jackPotHistoryParent";
    static constexpr std::string_view MyRank = "window/rankingPanel/myRank";

    [[nodiscard]] RankingKey Key(RankingPeriod period) const {
        // Uses the test's clock and an offset of 7 * 60 = 420 minutes. The totals show up only if
        // this key names the same week or month that the server reads for its list.
        const std::int64_t today = Calendar(clock.Function(), 7 * 60).Today();
        return {period, period == RankingPeriod::Week ? Calendar::WeekOf(today) : Calendar::MonthOf(today)};
    }
    // Players with accounts and nicknames, each with a total in both periods; their ids.
    std::vector<std::int64_t> Players(int count, std::int64_t topTotal) {
        std::vector<std::int64_t> ids;
        for (int i = 0; i < count; ++i) {
            // The index makes login, device and nickname unique: for 0 they are "player_0",
            // "device-player_0" and "Player100".
            const std::string name = "player_" + std::to_string(i);
            const auto made = server.Accounts().Register(name, Password, "device-" + name);
            EXPECT_EQ(made.status, server::accounts::RegisterStatus::Created);
            EXPECT_EQ(server.Accounts().SetNickname(made.account.id, "Player" + std::to_string(100 + i)),
                      server::accounts::NicknameStatus::Updated);
            ids.push_back(made.account.id);
        }
        // Totals fall by one per player, so the list's order is the order of the ids and has no
        // ties. Players(7, 90000) gives 90,000 down to 89,994, the same in the week and the month.
        Transact([&](Transaction& transaction) {
            for (std::size_t i = 0; i < ids.size(); ++i) {
                for (const auto period : {RankingPeriod::Week, RankingPeriod::Month}) {
                    server::community::Rankings::Add(transaction, Key(period), ids[i],
                                                     topTotal - static_cast<std::int64_t>(i), clock.Now());
                }
            }
        });
        return ids;
    }
    void Rank(RankingPeriod period, std::int64_t userId, std::int64_t total) {
        Transact([&](Transaction& transaction) {
            // Adds to the user's total and does not replace it: after 1000, a call with 1 makes
            // 1001 and a call with -1 brings back 1000. The cache test relies on this.
            server::community::Rankings::Add(transaction, Key(period), userId, total, clock.Now());
        });
    }
    void OpenRankings() {
        shell::popups::UIController::instance->ShowPopup("topPanel");
        Settle();
    }
    [[nodiscard]] static std::string Row(std::string_view list, int index, std::string_view part) {
        return At("topPanel", std::string(list) + "/" + std::to_string(index) + "/" + std::string(part));
    }
    [[nodiscard]] int ShownRows(std::string_view list) const {
        // Counts active children, not all of them, because rows of an earlier, longer list stay
        // under the parent and are merely hidden.
        const auto& parent = driver.Find(At("topPanel", list));
        int shown = 0;
        for (int i = 0; i < parent.childCount(); ++i) {
            shown += parent.GetChild(i)->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    [[nodiscard]] std::string Own(std::string_view part) const {
        return driver.Text(At("topPanel", std::string(MyRank) + "/" + std::string(part)));
    }
    void ChoosePeriod(std::string_view toggle) {
        driver.Click(At("topPanel", "window/rankingPanel/periods/" + std::string(toggle)));
        // Lets the chosen list arrive, from the cache or the server, before the rows are read.
        Settle();
    }
    [[nodiscard]] static Rankings& rankings() { return *Rankings::instance.Get(); }
};

TEST_F(RankingsTest, ThePlayersOwnRowComesFromTheListWhenItHoldsTheNickname) {
    const auto others = Players(7, 90000);
    const std::int64_t alice = SignIn("alice_player");
    // The nickname goes to both sides: the server puts it in the list entry, and the popup looks
    // for the session's copy among the entries.
    ASSERT_EQ(server.Accounts().SetNickname(alice, "AliceFish"), server::accounts::NicknameStatus::Updated);
    CPlayer::nickName = "AliceFish";
    // Ranked in the week alone, below the seven others, so she is at index 7 and her own row reads
    // 8. The month stays without her for the second half of the test.
    Rank(RankingPeriod::Week, alice, 7000);

    OpenRankings();
    ASSERT_EQ(ShownRows(Week), 8);
    EXPECT_EQ(driver.Text(Row(Week, 0, "sttText")), "") << "a medal instead";
    EXPECT_TRUE(driver.IsActive(Row(Week, 0, "top3Image")));
    EXPECT_EQ(driver.Text(Row(Week, 0, "playerName")), "Player100");
    EXPECT_EQ(driver.Text(Row(Week, 0, "winMoneyText")), "90,000");
    // The first three places carry a medal image and no number. From index 3 on, the text is the
    // index plus one.
    EXPECT_EQ(driver.Text(Row(Week, 3, "sttText")), "4");
    EXPECT_FALSE(driver.IsActive(Row(Week, 3, "top3Image")));
    EXPECT_EQ(Own("sttText"), "8");
    EXPECT_EQ(Own("playerName"), "AliceFish");
    EXPECT_EQ(Own("winMoneyText"), "7,000");

    // Not in the month's 7 entries: "-", no money, no reward, without asking its own rank.
    ChoosePeriod("toggleTopMonth");
    EXPECT_EQ(ShownRows(Month), 7);
    EXPECT_FALSE(driver.IsActive(At("topPanel", "window/rankingPanel/topWeekPanel")));
    EXPECT_EQ(Own("sttText"), "-");
    EXPECT_EQ(Own("winMoneyText"), "0");
    EXPECT_EQ(Own("rewardText"), "");
    EXPECT_EQ(others.size(), 7U);
}

// A full list without the player asks for its own rank: 1550 shows "999+"; not ranked, "-".
TEST_F(RankingsTest, AFullListWithoutThePlayerAsksForItsOwnRank) {
    // Fifty entries fill the list, and their totals, 900,000 down to 899,951, keep everyone added
    // below out of it.
    Players(50, 900000);
    Transact([&](Transaction& transaction) {
        // These 1,500 totals of 5,000 all lie above bob's 10, which pushes his rank past 999. They
        // need no accounts, since the list never reaches them.
        for (std::int64_t other = 1; other <= 1500; ++other) {
            server::community::Rankings::Add(transaction, Key(RankingPeriod::Week), other, 5000, clock.Now());
        }
        for (std::int64_t other = 1; other <= 9; ++other) {
            server::community::Rankings::Add(transaction, Key(RankingPeriod::Month), other, 5000, clock.Now());
        }
    });
    const std::int64_t bob = SignIn("bob_player");
    // Bob gets a total for the week and none for the month, so the same full list leads to "999+"
    // in one period and "-" in the other.
    Rank(RankingPeriod::Week, bob, 10);

    OpenRankings();
    EXPECT_EQ(ShownRows(Week), 50);
    // The own rank is asked for after the list is known to lack the player, so its answer can come
    // later than the rows and has to be waited for.
    ASSERT_TRUE(PumpUntil([&] { return Own("sttText") == "999+"; }));
    EXPECT_EQ(Own("playerName"), "ID " + std::to_string(bob)) << "the name the server shows";
    EXPECT_EQ(Own("winMoneyText"), "10");
    ChoosePeriod("toggleTopMonth");
    EXPECT_EQ(ShownRows(Month), 50);
    ASSERT_TRUE(PumpUntil([&] { return Own("sttText") == "-"; }));
    EXPECT_EQ(Own("winMoneyText"), "0");
}

// A list is reused within a minute of its reply: 30 s later the cache, 90 s later the server,
// and an hour later the server too (its minutes field alone, 0, would have kept the cache).
TEST_F(RankingsTest, AListIsReusedWithinAMinuteByItsWholeAge) {
    const auto ids = Players(1, 1000);
    SignIn("alice_player");
    OpenRankings();
    // The first opening fills the cache with 1,000. The steps below measure their age from this
    // reply or from a later fetch.
    ASSERT_EQ(driver.Text(Row(Week, 0, "winMoneyText")), "1,000");
    const struct {
        std::chrono::seconds after;
        bool fetched;
    } cases[] = {{std::chrono::seconds(30), false}, {std::chrono::seconds(90), true}, {std::chrono::minutes(60), true}};
    std::int64_t total = 1000;
    // The steps share state and must run in this order. At 30 s the server has 1001 and the row
    // still shows 1,000; the step is then undone. At 90 s the row shows 1,001, and after the hour
    // 1,002.
    for (const auto& step : cases) {
        SCOPED_TRACE(step.after.count());
        Rank(RankingPeriod::Week, ids[0], 1);
        ++total;
        device.Advance(step.after);
        // Going to the month and back makes the popup decide again whether the week's list is
        // still fresh.
        ChoosePeriod("toggleTopMonth");
        ChoosePeriod("toggleTopWeek");
        const std::int64_t shown = step.fetched ? total : total - 1;
        EXPECT_EQ(driver.Text(Row(Week, 0, "winMoneyText")), RozIz::client::StringUtil::FormatNumber(shown));
        // Nothing was fetched, so the clock and the total go back to where they were. Otherwise
        // the next step would start 30 s late and with an extra point on the server.
        if (!step.fetched) {
            device.Advance(-step.after);
            Rank(RankingPeriod::Week, ids[0], -1);
            --total;
        }
    }
}

TEST_F(RankingsTest, TheJackpotHistoryShowsTheRoomAndAShorterListHidesTheRest) {
    SignIn("alice_player");
    Transact([&](Transaction& transaction) {
        // Oldest first, as the tables pay.
        for (const auto& [room, amount] : {std::pair{9, 50000}, std::pair{2, 730000}, std::pair{1, 1200}}) {
            // The room number also sets the age: room 9 is 9 s old, room 2 is 2 s old and room 1
            // is 1 s old. Insertion order and time therefore agree, and the newest, room 1, is
            // expected on top.
            server::community::TableWins::Add(
                transaction, server::community::WinList::Jackpots,
                {.nickname = "AliceFish", .room = room, .amount = amount, .createdMs = clock.Now() - room * 1000});
        }
    });
    OpenRankings();
    driver.Click(At("topPanel", "window/pages/toggleHonor"));
    Settle();
    EXPECT_FALSE(driver.IsActive(At("topPanel", "window/rankingPanel")));
    ASSERT_EQ(ShownRows(Jackpots), 3);
    EXPECT_EQ(driver.Text(Row(Jackpots, 0, "type")), "Bermuda");
    EXPECT_EQ(driver.Text(Row(Jackpots, 1, "type")), "Volcano");
    EXPECT_EQ(driver.Text(Row(Jackpots, 1, "cashWin")), "+730,000");
    EXPECT_EQ(driver.Text(Row(Jackpots, 2, "type")), "Arctic");
    // The entry lies 1,000 ms before the clock's time, and the text stops at the minute.
    EXPECT_EQ(driver.Text(Row(Jackpots, 0, "time")), "10-06-2024 09:59");

    // Filled directly, without a request, so that a list of one follows the list of three on the
    // same rows.
    rankings().FillJackPotHistory(
        Kestrum::JSON::Parse(R"([{"time": "không rõ", "blind": 3, "nickname": "Bob", "cash": 5}])"));
    EXPECT_EQ(ShownRows(Jackpots), 1) << "the rows of the longer list are hidden";
    EXPECT_EQ(driver.Text(Row(Jackpots, 0, "time")), "không rõ") << "a time that does not read shows as given";
}

TEST_F(RankingsTest, ThePrizeShowsUnquotedFormattedOrAsItIs) {
    SignIn("alice_player");
    OpenRankings();
    // Built in code: the text parser reads \" as the runtime's did, not as JSON does.
    const auto place = [](std::string_view nickname, Kestrum::NodeRef cash, std::optional<Kestrum::NodeRef> prize) {
        // The cash is a node, not a number, so that a case can pass text there. Without a prize
        // the key is left out altogether.
        auto entry = Kestrum::JSONObject::Make();
        entry->Add("nickname", Kestrum::NodeRef(nickname));
        entry->Add("cash", std::move(cash));
        if (prize) {
            entry->Add("prize", *prize);
        }
        return Kestrum::NodeRef(entry);
    };
    auto list = Kestrum::JSONArray::Make();
    list->Add(place("A", std::int64_t{3}, Kestrum::NodeRef("\"Xe máy\"")));
    list->Add(place("B", std::int64_t{2}, Kestrum::NodeRef(std::int32_t{50000})));
    list->Add(place("C", std::int64_t{1}, Kestrum::NodeRef("iPhone")));
    // The cash is text where a number is expected, which makes this the entry that cannot be read.
    list->Add(place("D", Kestrum::NodeRef("nhiều"), std::nullopt));
    list->Add(place("E", std::int64_t{1}, std::nullopt));
    rankings().FillTopWeek(Kestrum::NodeRef(list));
    EXPECT_EQ(driver.Text(Row(Week, 0, "rewardText")), "Xe máy");
    EXPECT_EQ(driver.Text(Row(Week, 1, "rewardText")), "50,000");
    EXPECT_EQ(driver.Text(Row(Week, 2, "rewardText")), "iPhone");
    EXPECT_FALSE(driver.IsActive(At("topPanel", std::string(Week) + "/3"))) << "a place that does not read";
    // The unreadable entry keeps its place: the one after it stays at index 4 and shows 5, not 4.
    EXPECT_EQ(driver.Text(Row(Week, 4, "sttText")), "5");
    EXPECT_EQ(driver.Text(Row(Week, 4, "rewardText")), "");
}

TEST_F(RankingsTest, TheGameHistoryNamesTheModeAndTheRoom) {
    const std::int64_t alice = SignIn("alice_player");
    Transact([&](Transaction& transaction) {
        // The second game is 1 ms newer, so it comes first: row 0 is mode 1 and row 1 is mode 0.
        server::community::GameHistory::Add(transaction, alice,
                                            {.mode = 0, .room = 4, .cashChange = -4200, .createdMs = clock.Now()});
        server::community::GameHistory::Add(transaction, alice,
                                            {.mode = 1, .room = 2, .cashChange = 9000, .createdMs = clock.Now() + 1});
    });
    shell::popups::UIController::instance->ShowPopup("gameHistoryPanel");
    Settle();
    const auto row = [](int index, std::string_view part) {
        return At("gameHistoryPanel",
                  "window/list/Viewport/gameHistoryParent/" + std::to_string(index) + "/" + std::string(part));
    };
    EXPECT_EQ(driver.Text(row(0, "type")), "Solo");
    EXPECT_EQ(driver.Text(row(0, "bet")), "Xạ thủ");
    // A win has no plus sign here, unlike the jackpot history's "+730,000", while a loss keeps its
    // minus.
    EXPECT_EQ(driver.Text(row(0, "cashWin")), "9,000");
    EXPECT_EQ(driver.Text(row(1, "type")), "Tự do");
    // The game was stored with room 4, but for mode 0 the room's text stays empty.
    EXPECT_EQ(driver.Text(row(1, "bet")), "");
    EXPECT_EQ(driver.Text(row(1, "cashWin")), "-4,200");
    EXPECT_FALSE(driver.IsActive(At("gameHistoryPanel", "window/list/Viewport/gameHistoryParent/2")));

    // The data is an empty list, so if the reply were applied in spite of "ok": false, row 0 would
    // be hidden.
    GameHistoryPopup::instance->FillGameHistory(Kestrum::JSON::Parse(R"({"ok": false, "data": []})"));
    EXPECT_TRUE(driver.IsActive(At("gameHistoryPanel", "window/list/Viewport/gameHistoryParent/0")))
        << "a refused reply changes nothing";
}

} // namespace
} // namespace shell::community::testing
