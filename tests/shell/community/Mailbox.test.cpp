// The mailbox and the feedback against the local server: reading and deleting with the badge,
// the device's read and deleted lists, the cached list by its whole age, the rows as far as
// they go, and what a reply that does not read shows.
#include "CommunityFixture.hpp"

#include "messaging/json/JSON.hpp"
#include "server/community/Announcements.hpp"
#include "shell/community/AnnounceIdList.hpp"
#include "shell/community/Mailbox.hpp"

namespace shell::community::testing {
namespace {

using server::community::Announcements;
using server::community::AnnouncementType;
using Transaction = server::accounts::AccountStore::Transaction;
using shell::session::BroadcastReceiver;

class MailboxTest : public CommunityScreensTest {
protected:
    // The rows beneath it are named by their index from 0, with the newest announcement in row 0.
    static constexpr std::string_view Rows = "window/list/Viewport/announcementParent";

    // Writes straight to the server's store, so an open mailbox learns of it only at its next
    // fetch. No recipient means a broadcast, and atMs decides the place in the list.
    std::int64_t Post(std::optional<std::int64_t> to, AnnouncementType type, std::string_view content,
                      std::int64_t atMs) {
        return Transact([&](Transaction& transaction) { return Announcements::Post(transaction, to, type, content, atMs); });
    }
    void OpenMailbox() {
        shell::popups::UIController::instance->ShowPopup("announcementPanel");
        Settle();
    }
    void CloseMailbox() {
        driver.Click(At("announcementPanel", "window/btnClose"));
        driver.Advance(0.5);
    }
    [[nodiscard]] static std::string Row(int index, std::string_view part = {}) {
        std::string path = At("announcementPanel", std::string(Rows) + "/" + std::to_string(index));
        return part.empty() ? path : path + "/" + std::string(part);
    }
    // The rows are a fixed set that is switched on and off, so only active ones are read. The text
    // is the shortened one of the row, not the whole announcement.
    [[nodiscard]] std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < mailbox().maxAnnouncementItem; ++i) {
            if (driver.IsActive(Row(i))) {
                texts.push_back(driver.Text(Row(i, "shortDescText")));
            }
        }
        return texts;
    }
    // This is the history of the broadcasts, not just the current count: the last entry is what
    // the badge shows now, and a needless repeat would appear as an extra entry.
    [[nodiscard]] std::vector<std::int32_t> Badge() const {
        return heard.Of<std::int32_t>(BroadcastReceiver::ACTION_UPDATE_ANNOUNCES);
    }
    [[nodiscard]] static Mailbox& mailbox() { return *Mailbox::instance.Get(); }
    // Reads the list kept for the player signed in at the moment; when there is none to read, the
    // result is empty.
    [[nodiscard]] std::vector<std::int32_t> Stored(std::string_view key) {
        return AnnounceIdList(driver.Settings(), key, CPlayer::id).Ids().value_or(std::vector<std::int32_t>{});
    }
};

TEST_F(MailboxTest, ReadingAndDeletingTellTheServerAndTheBadge) {
    const std::int64_t alice = SignIn("alice_player");
    const std::int64_t t = clock.Now();
    // The times decide the rows: t + 1000 comes first, t second and t - 60'000 last, so oldest
    // sits in row 2 and broadcast in row 1.
    const auto oldest = Post(alice, AnnouncementType::Announce, "Chào mừng bạn đến với RozIz", t - 60'000);
    const auto broadcast = Post(std::nullopt, AnnouncementType::System, "Bảo trì lúc 23:00", t);
    Post(alice, AnnouncementType::Admin, "Quà của bạn", t + 1000);

    OpenMailbox();
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Quà của bạn", "Bảo trì lúc 23:00", "Chào mừng bạn đến với RozIz"}));
    EXPECT_EQ(driver.Text(Row(0, "nameText")), "Admin");
    EXPECT_EQ(driver.Text(Row(1, "nameText")), "Hệ Thống");
    EXPECT_EQ(driver.Text(Row(2, "nameText")), "Thông báo");
    EXPECT_EQ(driver.Text(Row(0, "timeText")), "10-06-2024 10:00") << "the server's UTC time on the device's zone";
    EXPECT_TRUE(driver.IsActive(Row(0, "iconNew")));
    EXPECT_EQ(Badge(), std::vector<std::int32_t>{3});
    EXPECT_EQ(CPlayer::announcesCount, 3);

    // Reading: the whole text, left-aligned; the badge goes down once however often it is read.
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        driver.Click(Row(0));
        // Checked before the alert is awaited: the icon goes with the click, without waiting for
        // the server.
        EXPECT_FALSE(driver.IsActive(Row(0, "iconNew"))) << "at once";
        ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
        EXPECT_EQ(AlertText(), "Quà của bạn");
        CloseAlert();
    }
    // Two readings of the same announcement add a single entry, from 3 to 2.
    EXPECT_EQ(Badge(), (std::vector<std::int32_t>{3, 2}));
    driver.Click(Row(1));
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    CloseAlert();
    // Row 0 was read as well, but it was addressed to alice, so its id is not in the device's
    // list.
    EXPECT_EQ(Stored(Mailbox::AnnounceReadKey), std::vector<std::int32_t>{static_cast<std::int32_t>(broadcast)})
        << "a broadcast one is kept as read on this device";
    EXPECT_EQ(Badge().back(), 1);

    // Deleting asks first; once the server agrees the row goes and the confirm closes.
    for (const auto& [row, id] : {std::pair{1, broadcast}, std::pair{2, oldest}}) {
        SCOPED_TRACE(id);
        driver.Click(Row(row, "btnDel"));
        driver.Advance(0.3);
        ASSERT_TRUE(driver.IsActive("UIController/confirmPanel"));
        EXPECT_EQ(driver.Text("UIController/confirmPanel/window/confirmText"), Mailbox::DeleteQuestion);
        driver.Click("UIController/confirmPanel/window/buttons/btnDeleteAnnounce");
        // The row goes only after the server has agreed, so this wait covers the whole round trip.
        ASSERT_TRUE(PumpUntil([&] { return !driver.IsActive(Row(row)); }));
        driver.Advance(0.3);
        EXPECT_FALSE(driver.IsActive("UIController/confirmPanel"));
    }
    // Both announcements were deleted, but only the broadcast's id is kept on the device.
    EXPECT_EQ(Stored(Mailbox::AnnounceDeletedKey), std::vector<std::int32_t>{static_cast<std::int32_t>(broadcast)});

    // After a change the next opening fetches again.
    CloseMailbox();
    OpenMailbox();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Quà của bạn"});
    EXPECT_FALSE(driver.IsActive(Row(0, "iconNew")));
    // The one announcement left was read at the start of the test, so nothing is left to count.
    EXPECT_EQ(Badge().back(), 0);
}

TEST_F(MailboxTest, ABroadcastReadOrDeletedOnThisDeviceStaysSoWhateverTheServerSays) {
    SignIn("alice_player");
    const auto read = Post(std::nullopt, AnnouncementType::System, "Đã đọc ở máy này", clock.Now());
    const auto deleted = Post(std::nullopt, AnnouncementType::System, "Đã xóa ở máy này", clock.Now() + 1);
    Post(std::nullopt, AnnouncementType::System, "Mới", clock.Now() + 2);
    // The ids go into the device's lists before the first opening and the server is told nothing,
    // so it still reports both announcements as new and undeleted.
    AnnounceIdList(driver.Settings(), Mailbox::AnnounceReadKey, CPlayer::id).Add(static_cast<std::int32_t>(read));
    AnnounceIdList(driver.Settings(), Mailbox::AnnounceDeletedKey, CPlayer::id).Add(static_cast<std::int32_t>(deleted));

    OpenMailbox();
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Mới", "Đã đọc ở máy này"}));
    EXPECT_FALSE(driver.IsActive(Row(1, "iconNew")));
    // Of three broadcasts one is read and one deleted here, which leaves a single new one.
    EXPECT_EQ(Badge(), std::vector<std::int32_t>{1});
    // Pins the stored form, under a key that ends in the player's id. With another key or layout,
    // lists already saved on a device would no longer be found or read.
    EXPECT_EQ(driver.Settings().GetString(std::string(Mailbox::AnnounceReadKey) + std::to_string(CPlayer::id)),
              "{\"userId\":" + std::to_string(CPlayer::id) + ",\"Ids\":[" + std::to_string(read) + "]}");
}

TEST_F(MailboxTest, FeedbackIsSentFromTheMailboxAndThanked) {
    const std::int64_t alice = SignIn("alice_player");
    OpenMailbox();
    driver.Click(At("announcementPanel", "window/btnFeedback"));
    driver.Advance(0.3);
    ASSERT_TRUE(driver.IsActive(At("feedbackPanel", "window")));
    driver.Click(At("feedbackPanel", "window/btnSend"));
    // Gives a wrongly sent feedback time to be answered; otherwise the check below could pass too
    // early.
    Settle();
    EXPECT_NE(ToastText(), "Phản hồi của bạn đã được gửi") << "an empty text sends nothing";

    driver.Type(At("feedbackPanel", "window/feedbackText"), "Game hay, nhưng hơi lag");
    driver.Click(At("feedbackPanel", "window/btnSend"));
    ASSERT_TRUE(PumpUntil([&] { return ToastText() == "Phản hồi của bạn đã được gửi"; }));
    // The field is emptied once the text is sent.
    EXPECT_EQ(driver.Text(At("feedbackPanel", "window/feedbackText")), "");
    // Looks into the table itself, since the toast alone does not show that the text was kept.
    // With no row the result is an empty string, and the comparison below fails.
    const std::string kept = Transact([&](Transaction& transaction) {
        auto select = transaction.Connection().Prepare("SELECT content FROM feedback WHERE userId = ?1");
        select.Bind(1, alice);
        return select.Step() ? select.ColumnText(0) : std::string();
    });
    EXPECT_EQ(kept, "Game hay, nhưng hơi lag");
}

// The cached list is used until more than 5 whole minutes have passed: 62 minutes is old,
// though its minutes field is 2.
// The mailbox lives for the run, over every account signed in on this device: the list
// cached for one is never shown to the next.
TEST_F(MailboxTest, TheListCachedForOnePlayerIsNotShownToTheNext) {
    const std::int64_t alice = SignIn("alice_player");
    Post(alice, AnnouncementType::Admin, "Thư của Alice", clock.Now());
    OpenMailbox();
    // Alice's list must really have been loaded, or the empty one at the end would prove nothing.
    ASSERT_EQ(ShownTexts(), std::vector<std::string>{"Thư của Alice"});
    CloseMailbox();

    // Log-out and the next sign-in, on a connection of its own as the lobby makes it.
    auto* manager = RozIz::client::GM::instance.Get();
    manager->StartRoutine(manager->Connect({}));
    ASSERT_TRUE(PumpUntil([manager] { return manager->rozizClient()->Connected(); }));
    // The device clock is not moved in this test, so by its age the cached list would still be
    // good; it has to be dropped because the player changed.
    SignIn("bob_player");
    OpenMailbox();
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(MailboxTest, TheCachedListIsUsedByItsWholeAge) {
    const std::int64_t alice = SignIn("alice_player");
    Post(alice, AnnouncementType::Admin, "Thư 1", clock.Now());
    OpenMailbox();
    CloseMailbox();
    // Each case gives the minutes since the last fetch and whether the opening must fetch again.
    // An age read from the minutes field alone would take 62 minutes for 2 and use the old list.
    const struct {
        std::chrono::minutes after;
        bool fetched;
    } cases[] = {{std::chrono::minutes(4), false}, {std::chrono::minutes(7), true}, {std::chrono::minutes(62), true}};
    // The number of announcements on the server. A fetched list shows all of them, a cached one
    // lacks the one just posted: 1 of 2 after 4 minutes, 3 of 3 after 7, 4 of 4 after 62.
    int posted = 1;
    for (const auto& step : cases) {
        SCOPED_TRACE(step.after.count());
        ++posted;
        Post(alice, AnnouncementType::Admin, "Thư " + std::to_string(posted), clock.Now() + posted);
        // Taken before the opening; the stored time changes only if the list is fetched again.
        const auto fetchedAt = mailbox().cacheAnnouncement.storedAtMs();
        device.Advance(step.after);
        OpenMailbox();
        EXPECT_EQ(ShownTexts().size(), static_cast<std::size_t>(step.fetched ? posted : posted - 1));
        EXPECT_EQ(mailbox().cacheAnnouncement.storedAtMs() != fetchedAt, step.fetched);
        CloseMailbox();
        // The next case counts from the last fetch.
        if (!step.fetched) {
            // Takes the 4 minutes back. Otherwise the next case would open 11 minutes after the
            // fetch instead of the 7 it names.
            device.Advance(-step.after);
        }
    }
}

// 12 announcements and 10 rows: all 12 counted, the 10 newest listed; a shorter list later
// hides the rows it does not use.
TEST_F(MailboxTest, TheRowsGoAsFarAsTheyGoAndALaterShorterListHidesTheRest) {
    const std::int64_t alice = SignIn("alice_player");
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 12; ++i) {
        // Each is dated a second after the one before, so ids runs from the oldest to the newest.
        ids.push_back(Post(alice, AnnouncementType::Admin, "Thư " + std::to_string(i), clock.Now() + i * 1000));
    }
    OpenMailbox();
    const auto shown = ShownTexts();
    ASSERT_EQ(shown.size(), 10U);
    EXPECT_EQ(shown.front(), "Thư 11");
    // The newest, 11, down to 2 fill the ten rows; 1 and 0 find no place but still count for the
    // badge.
    EXPECT_EQ(shown.back(), "Thư 2");
    EXPECT_EQ(Badge(), std::vector<std::int32_t>{12});
    CloseMailbox();

    // Deletes the nine oldest on the server, behind the mailbox's back, which leaves 9, 10 and 11.
    Transact([&](Transaction& transaction) {
        for (std::size_t i = 0; i < 9; ++i) {
            ASSERT_TRUE(Announcements::Mark(transaction, alice, ids[i], server::community::AnnouncementStat::Deleted));
        }
    });
    // Since the mailbox did not make the change itself, only an age above 5 minutes makes it fetch
    // again.
    device.Advance(std::chrono::minutes(6));
    OpenMailbox();
    // Seven of the ten rows filled before must now be hidden, or their old texts would be listed
    // too.
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Thư 11", "Thư 10", "Thư 9"}));
}

// Replies the server did not write: what reads is shown, what does not is left out.
TEST_F(MailboxTest, AReplyIsShownAsFarAsItReads) {
    SignIn("alice_player");
    OpenMailbox();
    // One character over the 50 that a row shows; Id 4 below has exactly 50.
    const std::string long51(51, 'a');
    // Under "all" are a time that cannot be read, a deleted entry (Stat 2) and an Id that is not a
    // number; under "me" are one read entry (Stat 1) and one unread. The raw string is broken off
    // twice to put in the generated texts.
    mailbox().ShowAnnouncementData(Kestrum::JSON::Parse(R"({"ok": true, "data": {
        "all": [{"Id": 1, "Time": "hôm qua", "Content": "Giờ không đọc được", "Type": 1, "Stat": 0},
                {"Id": 2, "Time": "2024-06-10T01:00:00Z", "Content": "Đã xóa", "Type": 1, "Stat": 2},
                {"Id": "x", "Time": "2024-06-10T01:00:00Z", "Content": "Id hỏng", "Type": 1, "Stat": 0}],
        "me": [{"Id": 3, "Time": "2024-06-10T02:00:00Z", "Content": ")" + long51 + R"(", "Type": 0, "Stat": 1},
               {"Id": 4, "Time": "2024-06-10T01:30:00Z", "Content": ")" + std::string(50, 'b') + R"(", "Type": 2, "Stat": 0}]}})"));
    // By time, Id 3 of 02:00 comes before Id 4 of 01:30, with Id 1 last for want of a time. The 51
    // characters are cut to 50 and "...", while the 50 stay whole.
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::string>{std::string(50, 'a') + "...", std::string(50, 'b'), "Giờ không đọc được"}));
    EXPECT_EQ(driver.Text(Row(2, "timeText")), "hôm qua") << "a time that does not read shows as given, last";
    // The two are Id 1 and Id 4; Id 3 is listed but already read.
    EXPECT_EQ(Badge().back(), 2) << "a deleted one is neither listed nor counted";

    // The lists in this reply are empty, so applying it by mistake would clear the three rows.
    mailbox().ShowAnnouncementData(Kestrum::JSON::Parse(R"({"ok": false, "data": {"all": [], "me": []}})"));
    EXPECT_EQ(ShownTexts().size(), 3U) << "a refused list changes nothing";
    // One entry came from the opening and one from the first reply; the refused reply adds none.
    EXPECT_EQ(Badge().size(), 2U);
}

} // namespace
} // namespace shell::community::testing
