// Seats at the table: four players entering and leaving through the server's pushes, each own
// seat mirrored to the bottom left, repeated entries, long and tagged nicknames, and seats,
// guns and rooms outside the table.
#include "tests/table/TableScene.hpp"

#include "platform/engine/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/session/StringUtil.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace tabletest {
namespace {

using platform::engine::Vec2;
using RozIz::client::CPlayer;
using RozIz::client::GamePlayController;
using RozIz::client::StringUtil;

std::string Nickname(int seat) { return "Khách " + std::to_string(seat); }
std::int64_t Cash(int seat) { return 1000000 * (seat + 1) + 234; }

// Where an object's local direction points on the screen (pixels, y down), normalised.
Vec2 ScreenDirection(TableScene& scene, std::string_view path, Vec2 local) {
    const Vec2 v = scene.driver.ui().LocalToScreen(scene.driver.Find(path)).ApplyVector(local);
    const float length = std::hypot(v.x, v.y);
    return {v.x / length, v.y / length};
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class EachOwnSeat : public ::testing::TestWithParam<int> {};

TEST_P(EachOwnSeat, FourPlayersAreDrawnInThePlayersOrientationWithTheOwnSeatBottomLeft) {
    const int own = GetParam();
    TableScene scene;
    scene.Enter("me", own, Cash(own), "Me");
    for (int seat = 0; seat < 4; ++seat) {
        if (seat != own) {
            scene.Enter("p" + std::to_string(seat), seat, Cash(seat), Nickname(seat));
        }
    }
    scene.driver.Frames(1);
    EXPECT_EQ(CPlayer::posIndex, own);
    EXPECT_TRUE(scene.table().canShoot);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(testing::Message() << "server seat " << seat);
        const int local = seat ^ own;
        ASSERT_EQ(scene.table().ServerPosToLocal(seat), local);
        const std::string path = TableScene::Seat(seat);
        ASSERT_TRUE(scene.driver.IsActive(path));
        const auto place = scene.driver.Find(path).transform().position().xy();
        EXPECT_EQ(place, GamePlayController::playerPos[static_cast<std::size_t>(local)]);
        // Guns point into the sea: up from the bottom seats, down from the top ones.
        ExpectNear(ScreenDirection(scene, path + "/GunRotate/Gun", {0, 1}), local < 2 ? Vec2{0, -1} : Vec2{0, 1});
        // Every price reads upright, whatever the seat's turn and the view's mirror.
        ExpectNear(ScreenDirection(scene, path + "/PriceTag/Price", {1, 0}), Vec2{1, 0});
        ExpectNear(ScreenDirection(scene, path + "/PriceTag/Price", {0, 1}), Vec2{0, -1});
        EXPECT_EQ(scene.driver.IsActive(path + "/MyMoneyBg"), seat == own);
        EXPECT_EQ(scene.driver.Text(path + "/PriceTag/Price"), "10");

        const std::string info = TableScene::Info(local);
        EXPECT_TRUE(scene.driver.IsActive(info + "/Info"));
        EXPECT_TRUE(scene.driver.IsActive(info + "/Balance"));
        EXPECT_EQ(scene.driver.Text(info + "/Info/Name"), seat == own ? "Me" : Nickname(seat));
        EXPECT_EQ(scene.BalanceText(local), StringUtil::FormatNumber(Cash(seat)));
        // Avatar 3 is the built-in picture img_avatar_9.
        EXPECT_EQ(scene.driver.Get<platform::ui::Image>(info + "/Info/Avatar/Picture").sprite(), "img_avatar_9");
    }
    EXPECT_EQ(scene.net().listPlayerActive.size(), 4u);
    EXPECT_EQ(scene.table().CountPlayer(), 4);
    // The own gun, the one shots are aimed from, is the bottom-left gun place.
    EXPECT_EQ(scene.driver.Find(TableScene::Seat(own)).transform().position().xy(),
              *GamePlayController::GetPosByIndex(0));
}

INSTANTIATE_TEST_SUITE_P(Seats, EachOwnSeat, ::testing::Range(0, 4));

TEST(TableSeats, TheWorldViewAndItsCoinsAreMirroredByTheOwnSeat) {
    TableScene scene;
    scene.Enter("me", 2, 5000, "Me");
    const auto scale = scene.driver.Find("World").transform().localScale();
    EXPECT_EQ(scale.x, -1.0f);
    EXPECT_EQ(scale.y, -1.0f);
    // The coin layer sits beside the world view, so it is mirrored once, as the sea is.
    const auto& coins = scene.driver.Find("Coins").transform().WorldMatrix();
    EXPECT_EQ(coins.a, -1.0f);
    EXPECT_EQ(coins.d, -1.0f);
    EXPECT_EQ(scene.table().ChangePos({-320, 100}), (Vec2{320, -100}));
}

TEST(TableSeats, ARepeatedEntryOrAFreshOneLeavesTheSeatAtItsMirroredPlace) {
    TableScene scene;
    scene.Enter("me", 1, 5000, "Me");
    scene.Enter("bob", 2, 3000, "Bob");
    const std::string bob = TableScene::Seat(2);
    const auto mirrored = GamePlayController::playerPos[3];
    ASSERT_EQ(scene.driver.Find(bob).transform().position().xy(), mirrored);
    // The server tells of a seated player again, and the view build shows the seat again.
    scene.Enter("bob", 2, 3000, "Bob");
    scene.table().ActivePlayer(2, 3000, 3, "3", "Bob", true);
    EXPECT_EQ(scene.driver.Find(bob).transform().position().xy(), mirrored);
    EXPECT_EQ(scene.driver.Find(bob).transform().localScale().xy(), (Vec2{-1, 1}));

    // A seat hidden before it was ever shown still knows the scene's place.
    scene.table().ActivePlayer(3, 0, 0, "", "", false);
    scene.table().ActivePlayer(3, 10, 3, "3", "Ann", true);
    EXPECT_EQ(scene.driver.Find(TableScene::Seat(3)).transform().position().xy(), GamePlayController::playerPos[2]);

    scene.Leave("bob");
    EXPECT_FALSE(scene.driver.IsActive(bob));
    scene.Enter("bob", 2, 3000, "Bob");
    EXPECT_TRUE(scene.driver.IsActive(bob));
    EXPECT_EQ(scene.driver.Find(bob).transform().position().xy(), mirrored);
}

TEST(TableSeats, PlayersLeavingHideTheirSeatsOneByOne) {
    TableScene scene;
    scene.Enter("me", 3, 5000, "Me");
    for (const int seat : {0, 1, 2}) {
        scene.Enter("p" + std::to_string(seat), seat, Cash(seat), Nickname(seat));
    }
    int seated = 4;
    for (const int seat : {1, 0, 2}) {
        SCOPED_TRACE(seat);
        scene.Leave("p" + std::to_string(seat));
        --seated;
        const int local = seat ^ 3;
        EXPECT_FALSE(scene.driver.IsActive(TableScene::Seat(seat)));
        EXPECT_FALSE(scene.driver.IsActive(TableScene::Info(local) + "/Info"));
        EXPECT_FALSE(scene.driver.IsActive(TableScene::Info(local) + "/Balance"));
        EXPECT_EQ(scene.net().listPlayerActive.count(seat), 0u);
        EXPECT_EQ(scene.table().CountPlayer(), seated);
    }
    EXPECT_TRUE(scene.driver.IsActive(TableScene::Seat(3)));
    EXPECT_TRUE(scene.driver.IsActive(TableScene::Info(0) + "/Info"));
}

TEST(TableSeats, NicknamesAreCutByCharactersAndShownAsWritten) {
    TableScene scene;
    scene.Enter("me", 0, 5000, "Me");
    const struct {
        int seat;
        std::string nickname;
        std::string shown;
    } cases[] = {
        // 16 characters, 23 bytes: the first 10 characters and "...".
        {1, "Nguyễn Thị Thanh", "Nguyễn Thị..."},
        // 12 characters but 17 bytes: whole.
        {2, "Trần Văn Đức", "Trần Văn Đức"},
        // 13 characters: cut.
        {3, "abcdefghijklm", "abcdefghij..."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.nickname);
        scene.Enter("p" + std::to_string(each.seat), each.seat, 100, each.nickname);
        EXPECT_EQ(scene.driver.Text(TableScene::Info(each.seat) + "/Info/Name"), each.shown);
    }
    // A peer's tags are letters, not colours.
    scene.Leave("p1");
    scene.Enter("p1", 1, 100, "<b>Bé</b>");
    EXPECT_EQ(scene.driver.Get<platform::ui::Text>(TableScene::Info(1) + "/Info/Name").shownText(), "<b>Bé</b>");
}

TEST(TableSeats, SeatsGunTypesAndRoomsOutsideTheTableAreRefusedAndLogged) {
    TableScene scene;
    scene.Enter("me", 0, 5000, "Me");
    scene.Enter("bob", 1, 3000, "Bob");
    auto& table = scene.table();
    for (const int seat : {-1, 4, 2147483647}) {
        SCOPED_TRACE(seat);
        table.ActivePlayer(seat, 1, 1, "1", "X", true);
        table.ChangeBalance(seat, 99);
        table.Shoot(seat, 10);
        table.OtherPlayerChangeGun(seat, 2);
        EXPECT_EQ(table.GetPosByIndex(seat), std::nullopt);
        EXPECT_EQ(table.GetPosByIndexGift(seat), std::nullopt);
    }
    for (const int type : {0, 5, -7}) {
        table.OtherPlayerChangeGun(1, type);
    }
    EXPECT_EQ(scene.driver.Get<platform::ui::Image>(TableScene::Seat(1) + "/GunRotate/Gun").sprite(), "gun_0");
    EXPECT_EQ(CPlayer::balance, 5000);
    for (int local = 0; local < 4; ++local) {
        EXPECT_NE(scene.BalanceText(local), "99");
    }
    std::size_t refusals = 0;
    for (const std::string& line : scene.driver.Log()) {
        refusals += line.find("refused") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(refusals, 3u * 6u + 3u);
}

TEST(TableSeats, ARoomOutsideTheTableShowsTheFirstRoomsGunsAndSaysSo) {
    TableScene scene({.room = 7});
    scene.Enter("me", 0, 5000, "Me");
    EXPECT_EQ(scene.table().startGun(), 0);
    EXPECT_EQ(scene.driver.Get<platform::ui::Image>(TableScene::Seat(0) + "/GunRotate/Gun").sprite(), "gun_0");
    // Room 7 has no bullet rate: the price is 0.
    EXPECT_EQ(scene.driver.Text(TableScene::Seat(0) + "/PriceTag/Price"), "0");
    bool said = false;
    for (const std::string& line : scene.driver.Log()) {
        said = said || line.find("room 7 refused") != std::string::npos;
    }
    EXPECT_TRUE(said);
}

} // namespace
} // namespace tabletest
