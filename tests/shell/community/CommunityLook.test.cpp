// The community's popups as a player sees them, filled by the local server: laid out with the
// real text face, drawn with the project's art, every label shown fits its place, and each
// popup is written as a picture (into $ROZIZ_SCREENSHOT_DIR when set, else the build folder).
#include "CommunityFixture.hpp"

#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/ui/ObjectPath.hpp"
#include "platform/ui/Text.hpp"
#include "server/accounts/PasswordHasher.hpp"
#include "server/cardrooms/CardRooms.hpp"
#include "server/community/Announcements.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/GameHistory.hpp"
#include "server/community/Rankings.hpp"
#include "server/community/TableWins.hpp"
#include "shell/community/RoomController.hpp"
#include "tests/sdl/SharedFaces.hpp"

#include <cstdlib>
#include <filesystem>

namespace shell::community::testing {
namespace {

namespace fs = std::filesystem;
using server::community::AnnouncementType;
using server::community::Calendar;
using server::community::RankingPeriod;
using Transaction = server::accounts::AccountStore::Transaction;

// The art, built before the screens' fixture loads the scene that uses it.
struct Art {
    platform::sdl::SpriteAtlas atlas;
};

// Bases are constructed in the order listed, so Art comes first: the art callback handed to
// CommunityScreensTest writes to atlas, which must already exist. As an ordinary member, atlas
// would be constructed only after that base.
class CommunityLookTest : protected Art, public CommunityScreensTest {
protected:
    // Layout measures text with the metrics of the same shared faces that the renderer draws with,
    // so a label that fits in the check also fits in the picture.
    CommunityLookTest()
        : CommunityScreensTest(Look{.driver = {.fonts = &platform::sdl::testing::SharedFaces().Metrics()},
                                    .art = [this](platform::engine::SpriteCatalog& catalog) {
                                        // Runs on an object still under construction, so it may
                                        // touch nothing but atlas: the members of this class,
                                        // renderer among them, do not exist yet.
                                        atlas = platform::sdl::BuildSpriteAtlas(
                                            fs::path(ROZIZ_ASSETS_DIR) / "sprites",
                                            platform::sdl::RasterScales::ForViewWidth(1920), 1, catalog);
                                    }}) {
        // These checks wait for the constructor body because renderer, a member, is ready only
        // after both bases. They are EXPECT and not ASSERT, since a fatal assertion returns and
        // cannot be used in a constructor.
        EXPECT_TRUE(atlas.errors.empty());
        EXPECT_TRUE(platform::sdl::UploadPages(atlas, renderer.Target()));
    }

    void Open(std::string_view popup) {
        shell::popups::UIController::instance->ShowPopup(popup);
        Settle();
        driver.Advance(0.5);
    }
    void Close(std::string_view popup) {
        shell::popups::UIController::instance->HidePopup(popup);
        driver.Advance(0.5);
    }

    // Every label shown fits its rect: no line cut off below.
    void ExpectLabelsFit() {
        // The search starts at the Community object, so text shown by objects outside it, such as
        // an alert under UIController, is not measured.
        const auto& root = driver.Find("Community");
        for (const platform::ui::Text* label : root.GetAllInChildren<platform::ui::Text>()) {
            // activeInHierarchy is also false when a parent is off, so the labels of popups that
            // are closed at the moment are passed over.
            if (!label->gameObject().activeInHierarchy() || label->text().empty()) {
                continue;
            }
            SCOPED_TRACE(platform::ui::path::Of(label->gameObject()) + ": " + label->text());
            // Only height is compared, with half a unit of slack for rounding: in a rect 40 high,
            // text needing 40.5 passes and text needing 41 fails.
            EXPECT_LE(label->preferredHeight(), label->rect().height + 0.5f);
        }
    }
    void Shot(const std::string& name) {
        SCOPED_TRACE(name);
        // One frame runs first because some shots follow a click directly; without it the labels
        // would be measured and drawn before the change is laid out.
        driver.Frames(1);
        ExpectLabelsFit();
        renderer.Render(driver.Frame(), platform::engine::Color{0.1f, 0.3f, 0.45f, 1.0f});
        const auto error = renderer.SavePng(shots / ("community_" + name + ".png"));
        // The message is evaluated only when the expectation fails, so an empty error is never
        // dereferenced. A failed save does not stop the remaining shots.
        EXPECT_FALSE(error.has_value()) << *error;
    }

    // Some of everything the popups list, on the server.
    void FillServer(std::int64_t me) {
        // One base time for everything below; the rows are set apart from it by fixed offsets in
        // milliseconds.
        const std::int64_t t = clock.Now();
        const std::int64_t today = Calendar(clock.Function(), 7 * 60).Today();
        std::vector<std::int64_t> players;
        for (const char* name : {"CaMapVang", "ThanhHuong99", "BeCaNho", "DucTran2024", "SanCaMaster"}) {
            const auto made = server.Accounts().Register(std::string(name) + "_u", Password, std::string("d-") + name);
            EXPECT_EQ(server.Accounts().SetNickname(made.account.id, name), server::accounts::NicknameStatus::Updated);
            players.push_back(made.account.id);
        }
        // The player is signed in already, so the new nickname goes both to the server's account
        // and to the client's own copy on the next line.
        ASSERT_EQ(server.Accounts().SetNickname(me, "AliceFish"), server::accounts::NicknameStatus::Updated);
        CPlayer::nickName = "AliceFish";
        Transact([&](Transaction& transaction) {
            using server::community::Announcements;
            Announcements::Post(transaction, me, AnnouncementType::Admin,
                                "Chúc mừng bạn nhận được 50.000 Chip từ sự kiện cuối tuần. Hãy vào bàn săn cá ngay!",
                                t);
            // Without a recipient it is a broadcast. It is dated one hour before t and the next
            // one a day before, so the three have a definite order by time.
            Announcements::Post(transaction, std::nullopt, AnnouncementType::System,
                                "Bảo trì máy chủ lúc 23:00 tối nay", t - 3'600'000);
            Announcements::Post(transaction, me, AnnouncementType::Announce, "Chào mừng bạn đến với RozIz",
                                t - 86'400'000);
            for (std::size_t i = 0; i < players.size(); ++i) {
                // The same amount goes into the week and the month, both worked out from the one
                // value of today.
                for (const auto period : {RankingPeriod::Week, RankingPeriod::Month}) {
                    const server::community::RankingKey key{
                        period, period == RankingPeriod::Week ? Calendar::WeekOf(today) : Calendar::MonthOf(today)};
                    // Whole division gives each player a different, falling score: 12,500,000,
                    // then 6,250,000, 4,166,666, 3,125,000 and 2,500,000. The cast keeps the
                    // division signed.
                    server::community::Rankings::Add(transaction, key, players[i],
                                                     12'500'000 / static_cast<std::int64_t>(i + 1), t);
                }
            }
            for (const auto& [room, amount] : {std::pair{2, 1'730'000}, std::pair{9, 250'000}, std::pair{1, 12'000}}) {
                // The room number doubles as the age in minutes: the win in room 2 is two minutes
                // old, the one in room 9 nine.
                server::community::TableWins::Add(
                    transaction, server::community::WinList::Jackpots,
                    {.nickname = "CaMapVang", .room = room, .amount = amount, .createdMs = t - room * 60'000});
            }
            // A loss and a win, one millisecond apart so that their order by time is not a tie.
            server::community::GameHistory::Add(transaction, me,
                                                {.mode = 0, .room = 4, .cashChange = -42'000, .createdMs = t - 1});
            server::community::GameHistory::Add(transaction, me,
                                                {.mode = 1, .room = 2, .cashChange = 915'000, .createdMs = t});
            // The room is filed under TLMN_DL, the game the test selects before it opens the room
            // list. Its password gives the join click at the end a prompt to picture.
            server::cardrooms::CardRooms::Add(
                transaction,
                {.gameId = static_cast<std::int32_t>(RozIz::client::GameId::TLMN_DL),
                 .rank = 0,
                 .name = "Phòng riêng của Bob",
                 .blind = 5000,
                 .maxPlayer = 2,
                 .passwordHash = server::accounts::PasswordHasher(server::accounts::PasswordHashLimits::Minimum())
                                     .Hash("room-pass")});
        });
    }

    const char* keep = std::getenv("ROZIZ_SCREENSHOT_DIR");
    // Reads keep, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const fs::path shots = keep != nullptr ? fs::path(keep) : fs::path(COMMUNITY_SCREENSHOTS);
    // The width has to agree with the 1920 given to RasterScales::ForViewWidth, for which the
    // sprites are rasterised.
    platform::sdl::OffscreenRenderer renderer{1920, 1080, platform::sdl::testing::SharedFaces()};
};

TEST_F(CommunityLookTest, EveryPopupFilledFromTheServer) {
    const std::int64_t me = SignIn("alice_player");
    // Comes before the first Open, so that the popups find these rows when they ask the server.
    FillServer(me);

    Open("announcementPanel");
    Shot("mailbox");
    driver.Click(At("announcementPanel", "window/btnFeedback"));
    driver.Advance(0.5);
    Shot("feedback");
    // The feedback popup was opened from the mailbox and is closed before it.
    Close("feedbackPanel");
    Close("announcementPanel");

    Open("topPanel");
    Shot("rankings_week");
    driver.Click(At("topPanel", "window/pages/toggleHonor"));
    Settle();
    Shot("jackpots");
    Close("topPanel");
    Open("gameHistoryPanel");
    Shot("game_history");
    Close("gameHistoryPanel");

    Open("infoPanel");
    Shot("profile");
    driver.Click(At("infoPanel", "window/tabs/btnChangePass"));
    Shot("profile_password");
    driver.Click(At("infoPanel", "window/tabs/btnChangeAvatar"));
    driver.Click(At("infoPanel", "window/changeAvatarPanel/avatarUpdateParent/2"));
    Shot("profile_avatar");
    // btnAuthen belongs to the base info panel, so that tab has to be brought back from the avatar
    // tab first.
    driver.Click(At("infoPanel", "window/tabs/btnBaseInfo"));
    driver.Click(At("infoPanel", "window/baseInfoPanel/btnAuthen"));
    driver.Advance(0.5);
    Shot("phone");
    Close("otpPanel");
    Close("infoPanel");
    Open("changeNickNamePanel");
    Shot("nickname");
    Close("changeNickNamePanel");

    Open("freePanel");
    driver.Click(At("freePanel", "window/dailyPanel/btnBaodanh"));
    // The check-in is answered by an alert; it is awaited and closed so that it does not lie over
    // the popup in the picture.
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    CloseAlert();
    Shot("free_gold");
    driver.Click(At("freePanel", "window/pages/toggleAds"));
    Shot("free_gold_videos");
    Close("freePanel");

    CPlayer::gameId = RozIz::client::GameId::TLMN_DL;
    Open("cardGameRoomPanel");
    Shot("card_rooms");
    // The row is picked by its name, 4, so a change in which rooms are listed, or in their order,
    // can move the click to another room.
    driver.Click(At("cardGameRoomPanel", "window/list/Viewport/listTableParent/4/btnJoin"));
    driver.Advance(0.3);
    Shot("card_rooms_password");
}

} // namespace
} // namespace shell::community::testing
