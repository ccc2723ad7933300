// The table as a player sees it, drawn with the real art and fonts into pictures kept in the
// build folder to look at: four seated players, the head-up display and the sea, then the help
// popup over them; the chat with its bubbles, a gift and the jackpot label; the power-ups
// running; a duel waiting, counting down, running with its score board and bomb, and ending.
#include "tests/table/TablePicture.hpp"
#include "tests/table/TableScene.hpp"

#include "platform/ui/InputField.hpp"
#include "table/DuelHud.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

using RozIz::client::RoomType;
using TableObject = RozIz::client::GamePlayController::TableObject;

int Brightness(const TablePicture::Rgba& pixel) { return int{pixel[0]} + pixel[1] + pixel[2]; }

TEST(TableScreenshot, FourSeatedPlayersAroundTheSea) {
    TablePicture picture;
    TableScene scene({.room = 2, .art = picture.Art(), .fonts = picture.Fonts()});
    ASSERT_TRUE(picture.ArtReady());

    scene.Enter("me", 1, 1250000, "Me");
    scene.Enter("p0", 0, 98765, "Trần Văn Đức", "5");
    scene.Enter("p2", 2, 4200, "Nguyễn Thị Thanh Hương", "2");
    scene.Enter("p3", 3, 31000000, "Bé Cá", "7");
    scene.table().ChangeGun(true);
    scene.table().ChangeGun(true);
    scene.net().StartRoutine(scene.net().HideLoadingPanel());
    scene.driver.Advance(1.0);
    scene.table().Shoot(2, -60.0f);
    scene.driver.Advance(0.06);

    ASSERT_EQ(picture.Save(scene, "table"), std::nullopt);
    // The sea fills the middle, not the clear colour.
    const auto sea = picture.PixelAt(960, 540);
    EXPECT_GT(Brightness(sea), 60);
    // The own seat's plate is drawn bottom left.
    EXPECT_NE(picture.PixelAt(480, 1050), sea);

    // The help popup over it, on its fish page.
    scene.table().ShowHelp();
    scene.driver.Advance(0.25);
    scene.driver.Click("Popups/Help/HelpPanel/Popup/Tabs/toggleHsCa");
    ASSERT_EQ(picture.Save(scene, "table_help"), std::nullopt);
    // The backdrop darkens the sea around the popup.
    EXPECT_LT(Brightness(picture.PixelAt(960, 40)), Brightness(sea));
}

TEST(TableScreenshot, ChatBubblesAGiftTheJackpotAndThePowerUpsRunning) {
    TablePicture picture;
    TableScene scene({.art = picture.Art(), .fonts = picture.Fonts()});
    ASSERT_TRUE(picture.ArtReady());
    scene.Enter("me", 0, 125000, "Me");
    scene.Enter("p1", 1, 98765, "Trần Văn Đức", "5");
    scene.Enter("p2", 2, 4200, "Hương", "2");
    scene.Enter("p3", 3, 31000000, "Bé Cá", "7");
    scene.ShowTable();
    scene.Push("OnUpdateJackpot", R"({"11":2750000})");
    scene.driver.Click("Canvas/PowerUps/btnSnip");
    scene.driver.Click("Canvas/PowerUps/btnSpeedUp");
    scene.driver.Advance(4.3);
    scene.Push("OnChat", R"({"playerId":"p3","msg":"[emoticon]_1"})");
    scene.Push("OnChat", R"({"playerId":"p2","msg":"<b>Cá to quá</b> anh em ơi"})");
    scene.Push("OnChat", R"({"playerId":"me","msg":"Chào cả bàn"})");
    scene.Push("OnChat", R"({"playerId":"p1","msg":"1;0;[gift]_2"})");
    scene.driver.Advance(0.3);
    ASSERT_EQ(picture.Save(scene, "table_chat"), std::nullopt);

    // The chat panel open over the table, with a line typed.
    scene.driver.Click("Canvas/PowerUps/btnChat");
    scene.driver.Get<platform::ui::InputField>("Canvas/Chat/chatParent/Panel/chatInput").SetText("Bắn con rồng đi");
    scene.driver.Advance(0.1);
    ASSERT_EQ(picture.Save(scene, "table_chat_panel"), std::nullopt);
}

TEST(TableScreenshot, ADuelFromWaitingToItsEnd) {
    TablePicture picture;
    TableScene scene({.roomType = RoomType::Solo, .art = picture.Art(), .fonts = picture.Fonts()});
    ASSERT_TRUE(picture.ArtReady());
    scene.Enter("me", 0, 5000, "Me");
    scene.ShowTable();
    scene.table().SetActive(TableObject::btnBomb, true);
    scene.driver.Advance(0.5);
    ASSERT_EQ(picture.Save(scene, "duel_waiting"), std::nullopt);

    scene.table().duel->ShowGuideSolo(false);
    scene.driver.Frames(1);
    ASSERT_EQ(picture.Save(scene, "duel_invite"), std::nullopt);
    scene.Enter("bob", 1, 5000, "Nguyễn Văn Bình", "4");
    scene.driver.Advance(2.2);
    ASSERT_EQ(picture.Save(scene, "duel_countdown"), std::nullopt);
    scene.driver.Advance(4.5);
    ASSERT_EQ(picture.Save(scene, "duel_versus"), std::nullopt);

    scene.Push("OnNewState", R"({"state":2})");
    scene.driver.Advance(3.0);
    scene.Push("OnUpdateCash", R"({"playerId":"bob","cash":6200,"cashGain":1200,"expGain":0,"scr":0,"value":0})");
    scene.Push("OnUpdateCash", R"({"playerId":"me","cash":2400,"cashGain":-2600,"expGain":0,"scr":0,"value":0})");
    scene.driver.Advance(5.2);
    ASSERT_EQ(picture.Save(scene, "duel_running"), std::nullopt);

    scene.driver.Click("Canvas/PowerUps/btnBomb");
    scene.driver.Advance(0.6);
    ASSERT_EQ(picture.Save(scene, "duel_bomb"), std::nullopt);

    scene.Push("OnEndSolo", R"({"winner":"me","winCash":9500})");
    scene.driver.Advance(1.6);
    ASSERT_EQ(picture.Save(scene, "duel_win"), std::nullopt);
    scene.driver.Advance(1.6);
    ASSERT_EQ(picture.Save(scene, "duel_result"), std::nullopt);
}

} // namespace
} // namespace tabletest
