// The lobby with each of its popups open, as the client shows them from its start against the
// local server, drawn with the real text face and the project's art: every label shown fits
// its place, and each picture is written into $ROZIZ_SCREENSHOT_DIR when set, else the build
// folder.
#include "tests/app/ClientOnLoopback.hpp"

#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/ui/ObjectPath.hpp"
#include "platform/ui/Text.hpp"
#include "server/community/Announcements.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/Rankings.hpp"
#include "tests/sdl/SharedFaces.hpp"

#include <cstdlib>
#include <memory>

namespace roziz::testing {
namespace {

namespace fs = std::filesystem;
using Transaction = server::accounts::AccountStore::Transaction;

// The sprites are rasterised for this width and the renderer is created with it, so the art's
// scale and the picture's size change together.
constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr std::string_view Password = "look-Secret-7";

// Adds real art and an offscreen renderer to the loopback client. The atlas is shared between the
// base, whose callback fills it, and this class, which uploads its pages before anything is drawn.
class LobbyPopupsLookTest : public ClientOnLoopback {
protected:
    // The base is constructed before any member, so the atlas cannot start as a member
    // initialiser. Delegating creates the empty atlas first, as an argument that both the base and
    // the member can then share.
    LobbyPopupsLookTest() : LobbyPopupsLookTest(std::make_shared<platform::sdl::SpriteAtlas>()) {}
    // The base fills the atlas while it makes the driver.
    explicit LobbyPopupsLookTest(std::shared_ptr<platform::sdl::SpriteAtlas> art)
        : ClientOnLoopback(RealArt(art)), atlas(std::move(art)) {
        EXPECT_TRUE(atlas->errors.empty());
        EXPECT_TRUE(platform::sdl::UploadPages(*atlas, renderer.Target()));
    }

    // The callback holds its own shared pointer and assigns through it, so the sprites land in the
    // very object the fixture keeps, and that object lives as long as the callback does.
    static ClientOnLoopback::Look RealArt(const std::shared_ptr<platform::sdl::SpriteAtlas>& atlas) {
        // Layout measures text with the same faces the renderer draws with, so a label that fits
        // by measurement fits in the picture too.
        return {.driver = {.fonts = &platform::sdl::testing::SharedFaces().Metrics()},
                .art = [atlas](platform::engine::SpriteCatalog& catalog) {
                    *atlas =
                        platform::sdl::BuildSpriteAtlas(fs::path(ROZIZ_ASSETS_DIR) / "sprites",
                                                        platform::sdl::RasterScales::ForViewWidth(Width), 1, catalog);
                }};
    }

    // A mailbox, a ranking with the player in it, other players' names.
    std::int64_t FillServer() {
        // This account gets no nickname, which is why the sign-in opens the nickname popup that
        // the first picture shows.
        const auto made = server.Accounts().Register("look_player", std::string(Password), "look-device");
        const server::community::Calendar calendar({}, 7 * 60);
        const server::community::RankingKey week{server::community::RankingPeriod::Week,
                                                 server::community::Calendar::WeekOf(calendar.Today())};
        std::vector<std::int64_t> players;
        for (const char* name : {"CaMapVang", "ThanhHuong99", "BeCaNho"}) {
            // The login name and device differ per player, for example "CaMapVang_u" on
            // "d-CaMapVang"; the plain name becomes the nickname.
            const auto other =
                server.Accounts().Register(std::string(name) + "_u", std::string(Password), std::string("d-") + name);
            EXPECT_EQ(server.Accounts().SetNickname(other.account.id, name), server::accounts::NicknameStatus::Updated);
            players.push_back(other.account.id);
        }
        Transact([&](Transaction& transaction) {
            using server::community::Announcements;
            using server::community::AnnouncementType;
            const std::int64_t now = calendar.NowMs();
            Announcements::Post(transaction, made.account.id, AnnouncementType::Admin,
                                "Chúc mừng bạn nhận được 50.000 Chip từ sự kiện cuối tuần. Hãy vào bàn săn cá ngay!",
                                now);
            // Dated 3,600,000 ms, one hour, before the other message, so the two have distinct
            // times.
            Announcements::Post(transaction, std::nullopt, AnnouncementType::System, "Bảo trì máy chủ lúc 23:00",
                                now - 3'600'000);
            // Dividing by the position gives 4,500,000, 2,250,000 and 1,500,000, so the signed-in
            // player's 250,000 comes fourth, below all three.
            for (std::size_t i = 0; i < players.size(); ++i) {
                server::community::Rankings::Add(transaction, week, players[i],
                                                 4'500'000 / static_cast<std::int64_t>(i + 1), now);
            }
            server::community::Rankings::Add(transaction, week, made.account.id, 250'000, now);
        });
        return made.account.id;
    }

    // Every label shown below the object fits its rect: no line cut off below.
    void ExpectLabelsFit(std::string_view root) {
        for (const platform::ui::Text* label : driver.Find(root).GetAllInChildren<platform::ui::Text>()) {
            // Hidden and empty labels draw nothing, so their size does not matter.
            if (!label->gameObject().activeInHierarchy() || label->text().empty()) {
                continue;
            }
            SCOPED_TRACE(platform::ui::path::Of(label->gameObject()) + ": " + label->text());
            // Only the height is compared, with half a unit allowed for rounding: in a rect 40
            // high, text needing 40.5 passes and 41 fails.
            EXPECT_LE(label->preferredHeight(), label->rect().height + 0.5f);
        }
    }
    // The frame as it stands, checked below the popup shown, into a picture.
    void Shot(const std::string& name, std::string_view shown) {
        SCOPED_TRACE(name);
        // Time passes before the check, so that labels are measured and drawn in the state the
        // popup has reached, not the one at the click.
        Run(0.6);
        // The object given limits only the label check; the picture below takes in the whole
        // frame.
        ExpectLabelsFit(shown);
        renderer.Render(driver.Frame(), platform::engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
        const auto error = renderer.SavePng(shots / ("lobby_" + name + ".png"));
        EXPECT_FALSE(error.has_value()) << *error;
    }

    std::shared_ptr<platform::sdl::SpriteAtlas> atlas;
    platform::sdl::OffscreenRenderer renderer{Width, Height, platform::sdl::testing::SharedFaces()};
    // Must stay declared above the folder path, which reads it: members are initialised in the
    // order of declaration.
    const char* keep = std::getenv("ROZIZ_SCREENSHOT_DIR");
    const fs::path shots = keep != nullptr ? fs::path(keep) : fs::path(LOBBY_POPUP_SCREENSHOTS);
};

// The server is filled before the client signs in, so the mailbox and ranking already have content
// when their popups open. The nickname popup comes first because the sign-in raises it, and it has
// to be gone before the lobby and the other popups are drawn.
TEST_F(LobbyPopupsLookTest, TheLobbyWithEachPopupOpen) {
    FillServer();
    ASSERT_TRUE(LobbyOpens()) << ::testing::PrintToString(driver.Log());
    ASSERT_TRUE(LogIn("look_player", Password)) << ::testing::PrintToString(driver.Log());
    Shot("nickname", "Community/changeNickNamePanel");
    driver.Type("Community/changeNickNamePanel/window/nicknameInput", "AliceFish");
    driver.Click("Community/changeNickNamePanel/window/btnUpdate");
    ASSERT_TRUE(Until([this] { return !driver.IsActive("Community/changeNickNamePanel"); }));
    Run(3.5); // the toast has gone up again
    Shot("signed_in", "Canvas");

    // Each row gives the button to press, the popup it must open and the picture's name: "mailbox"
    // is saved as lobby_mailbox.png.
    const struct {
        std::string_view button;
        std::string_view popup;
        std::string name;
    } popups[] = {
        {"Canvas/content/header/menu/btnMail", "Community/announcementPanel", "mailbox"},
        {"Canvas/content/header/menu/btnTop", "Community/topPanel", "rankings"},
        {Profile, "Community/infoPanel", "profile"},
        {"Canvas/content/header/menu/btnFree", "Community/freePanel", "free_gold"},
        {"Canvas/content/games/viewport/list/tileCards", "Community/cardGameRoomPanel", "card_rooms"},
        {"Canvas/content/header/menu/btnShop", "Shop/rechargePanel", "recharge"},
        {"Canvas/content/header/menu/btnExchange", "Shop/exchangePanel", "exchange"},
    };
    for (const auto& each : popups) {
        SCOPED_TRACE(each.name);
        Press(each.button);
        ASSERT_TRUE(driver.IsActive(each.popup));
        Shot(each.name, each.popup);
        // Each popup has its close button at the same path below its root. It must be inactive
        // before the next row, or it could still be in the next picture.
        driver.Click(std::string(each.popup) + "/window/btnClose");
        Run(0.5);
        ASSERT_FALSE(driver.IsActive(each.popup));
    }
}

} // namespace
} // namespace roziz::testing
