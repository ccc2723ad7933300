// The mailbox's, the feedback's, the rankings' and the histories' roads over loopback with the
// client's real facade and its callback shapes (the rankings' lists as "data" arrays).
#include "CommunityTestKit.hpp"
#include "server/community/Announcements.hpp"
#include "server/community/CommunityErrors.hpp"
#include "server/community/GameHistory.hpp"
#include "server/community/Rankings.hpp"
#include "server/community/TableWins.hpp"
#include "shell/session/DateTimeText.hpp"

#include <gtest/gtest.h>

namespace server::community {
namespace {

using Transaction = accounts::AccountStore::Transaction;
using Kestrum::NodeRef;

// Signs players in over loopback and calls the client's lobby facade, checking the exact keys and
// values that its callbacks receive. Announcements, ranking points and history rows are written
// straight into the server's database in a transaction, then read back through the facade;
// feedback goes the other way, sent by the facade and read from its table. Both sides take their
// time from the fixture's clock, so timestamps and the current week are predictable.
class MailboxAndRankingsEndToEnd : public testkit::CommunityLoopback {
protected:
    // Has to name the same week as the server's own calendar, including the 7 * 60 offset. With
    // another offset the two could disagree near a week's edge, and the rows added here would be
    // missing from the weekly list.
    [[nodiscard]] RankingKey ThisWeek() const {
        return {RankingPeriod::Week, Calendar::WeekOf(Calendar(clock.Function(), 7 * 60).Today())};
    }
};

TEST_F(MailboxAndRankingsEndToEnd, ReadAndDeleteAnAnnouncement) {
    const Player alice = SignIn("alice_player");
    // A post without a user id is for everybody and shows under "all"; one with alice's id shows
    // under "me". The ids are handed out of the transaction for the read and delete requests
    // below.
    const auto [broadcast, personal] = Transact([&](Transaction& transaction) {
        const std::int64_t everybody =
            Announcements::Post(transaction, std::nullopt, AnnouncementType::System, "Bảo trì lúc 23:00", clock.Now());
        const std::int64_t own =
            Announcements::Post(transaction, alice.id, AnnouncementType::Admin, "Quà của bạn", clock.Now() + 1000);
        return std::pair(everybody, own);
    });

    const NodeRef box = Await([&](auto cb) { alice.lobby->GetAnnouncement(cb); });
    ASSERT_TRUE(box["ok"]->AsBool());
    ASSERT_EQ(box["data"]["all"]->Count(), 1);
    ASSERT_EQ(box["data"]["me"]->Count(), 1);
    const NodeRef mine = box["data"]["me"][0];
    EXPECT_EQ(mine->Keys(), (std::vector<std::string>{"Id", "Time", "Content", "Type", "Stat"}));
    EXPECT_EQ(mine["Id"]->AsInt(), personal);
    EXPECT_EQ(mine["Content"]->Value(), "Quà của bạn");
    EXPECT_EQ(mine["Stat"]->AsInt(), 0);
    // The personal post was stamped 1000 ms after the test clock's 03:00:00, hence the one second.
    EXPECT_EQ(mine["Time"]->Value(), "2024-06-10T03:00:01Z");
    EXPECT_TRUE(shell::session::ParseDateTime(mine["Time"]->Value())) << "the mailbox sorts by it";

    const NodeRef read = Await([&](auto cb) { alice.lobby->ReadAnnounce(static_cast<std::int32_t>(personal), cb); });
    EXPECT_TRUE(read["ok"]->AsBool());
    const NodeRef deleted = Await([&](auto cb) { alice.lobby->DelAnnouce(static_cast<std::int32_t>(broadcast), cb); });
    EXPECT_TRUE(deleted["ok"]->AsBool());
    // The broadcast was just deleted for alice, so reading it must fail as if it did not exist.
    const NodeRef again = Await([&](auto cb) { alice.lobby->ReadAnnounce(static_cast<std::int32_t>(broadcast), cb); });
    EXPECT_FALSE(again["ok"]->AsBool()) << "the confirm stays open on a refused delete or read";
    EXPECT_EQ(again["err"]->AsInt(), errors::NoAnnouncement);

    const NodeRef after = Await([&](auto cb) { alice.lobby->GetAnnouncement(cb); });
    EXPECT_EQ(after["data"]["all"]->Count(), 0);
    // Stat went from 0 to 1 through the read request, and deleting the broadcast left the personal
    // post in place.
    EXPECT_EQ(after["data"]["me"][0]["Stat"]->AsInt(), 1) << "the badge no longer counts it";
}

TEST_F(MailboxAndRankingsEndToEnd, FeedbackIsAnsweredAndKept) {
    const Player alice = SignIn("alice_player");
    const NodeRef reply = Await([&](auto cb) { alice.lobby->SendFeedback("Game hay, nhưng hơi lag", cb); });
    EXPECT_TRUE(reply["ok"]->AsBool());
    // Looks into the table itself, since a good reply alone does not prove that the text was
    // stored. A missing row gives an empty string and fails the comparison, which also checks that
    // the accented letters survive.
    const std::string kept = Transact([&](Transaction& transaction) {
        auto select = transaction.Connection().Prepare("SELECT content FROM feedback WHERE userId = ?1");
        select.Bind(1, alice.id);
        return select.Step() ? select.ColumnText(0) : std::string();
    });
    EXPECT_EQ(kept, "Game hay, nhưng hơi lag");
}

TEST_F(MailboxAndRankingsEndToEnd, TheOwnRowFromTheListOrFromItsOwnRank) {
    const Player alice = SignIn("alice_player");
    const Player bob = SignIn("bob_player");
    const Player carol = SignIn("carol_player");
    // Bob gets no nickname on purpose: his row must then fall back to "ID " and his user id.
    ASSERT_EQ(server.Accounts().SetNickname(alice.id, "AliceFish"), accounts::NicknameStatus::Updated);
    Transact([&](Transaction& transaction) {
        Rankings::Add(transaction, ThisWeek(), alice.id, 7000, clock.Now());
        // Players ranked above bob: far past the rows a list shows.
        for (std::int64_t other = 1; other <= 1500; ++other) {
            // Ids 1 to 1500 must not belong to real accounts, or those players would appear in the
            // list below and the ranks would shift.
            Rankings::Add(transaction, ThisWeek(), other, 5000, clock.Now());
        }
        Rankings::Add(transaction, ThisWeek(), bob.id, 10, clock.Now());
    });

    const NodeRef top = Await([&](auto cb) { alice.lobby->GetTopWeek(50, 0, cb); });
    ASSERT_EQ(top->Count(), 1) << "rows of players that have no account are left out";
    EXPECT_EQ(top[0]->Keys(), (std::vector<std::string>{"nickname", "avatar", "level", "cash"}));
    EXPECT_EQ(top[0]["nickname"]->Value(), "AliceFish") << "the client finds its own row by the nickname";
    EXPECT_EQ(top[0]["cash"]->AsLong(), 7000);

    const NodeRef alicesRank = Await([&](auto cb) { alice.lobby->GetRankWeek(cb); });
    // Ranks count from 0, so the leader has rank 0.
    EXPECT_EQ(alicesRank["rank"]->AsLong(), 0);
    const NodeRef bobsRank = Await([&](auto cb) { bob.lobby->GetRankWeek(cb); });
    // Alice and the 1500 others are ahead, and 1 + 1500 = 1501. The rank counts rows without an
    // account, although the list leaves them out.
    EXPECT_EQ(bobsRank["rank"]->AsLong(), 1501) << "shown as 999+";
    EXPECT_EQ(bobsRank["cash"]->AsLong(), 10);
    EXPECT_EQ(bobsRank["nickname"]->Value(), "ID " + std::to_string(bob.id));
    // Carol has no points in any period; she must get a reply with rank -1 and cash 0 rather than
    // an error.
    const NodeRef carolsRank = Await([&](auto cb) { carol.lobby->GetRankMonth(cb); });
    EXPECT_EQ(carolsRank["rank"]->AsLong(), -1) << "shown as -";
    EXPECT_EQ(carolsRank["cash"]->AsLong(), 0);
}

TEST_F(MailboxAndRankingsEndToEnd, TheJackpotAndGameHistories) {
    const Player alice = SignIn("alice_player");
    Transact([&](Transaction& transaction) {
        TableWins::Add(
            transaction, WinList::Jackpots,
            {.userId = alice.id, .nickname = "AliceFish", .room = 2, .amount = 730000, .createdMs = clock.Now()});
        // Both games carry the same time, so the order expected below, with the 900 first, has to
        // come from the order of insertion, latest first.
        GameHistory::Add(transaction, alice.id, {.mode = 0, .room = 3, .cashChange = -4200, .createdMs = clock.Now()});
        GameHistory::Add(transaction, alice.id, {.mode = 0, .room = 1, .cashChange = 900, .createdMs = clock.Now()});
    });
    const NodeRef jackpots = Await([&](auto cb) { alice.lobby->GetJackpotHistory(50, cb); });
    // The jackpot list reaches the callback as a bare array, while the player's own history below
    // comes wrapped with "ok" and "data".
    ASSERT_EQ(jackpots->Count(), 1);
    EXPECT_EQ(jackpots[0]->Keys(), (std::vector<std::string>{"time", "blind", "nickname", "cash"}));
    EXPECT_EQ(jackpots[0]["blind"]->AsInt(), 2);
    EXPECT_EQ(jackpots[0]["nickname"]->Value(), "AliceFish");
    EXPECT_EQ(jackpots[0]["cash"]->AsLong(), 730000);

    const NodeRef history = Await([&](auto cb) { alice.lobby->GetHistory(cb); });
    ASSERT_TRUE(history["ok"]->AsBool());
    ASSERT_EQ(history["data"]->Count(), 2);
    const NodeRef last = history["data"][0];
    EXPECT_EQ(last->Keys(), (std::vector<std::string>{"Time", "Type", "TableBlind", "Cash"}));
    EXPECT_EQ(last["Type"]->AsInt(), 0);
    EXPECT_EQ(last["TableBlind"]->AsInt(), 1);
    EXPECT_EQ(last["Cash"]->AsLong(), 900);
    // A loss keeps its sign on the way to the client.
    EXPECT_EQ(history["data"][1]["Cash"]->AsLong(), -4200);

    const Player bob = SignIn("bob_player");
    EXPECT_EQ(Await([&](auto cb) { bob.lobby->GetHistory(cb); })["data"]->Count(), 0) << "only one's own";
}

} // namespace
} // namespace server::community
