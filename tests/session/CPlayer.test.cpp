// The session record: what Reset clears and keeps, and its small helpers.
#include "shell/session/CPlayer.hpp"

#include <gtest/gtest.h>

namespace RozIz::client {
namespace {

// CPlayer's state is static, so every field is first given a value that differs from its cleared
// one; otherwise a field that Reset skipped could pass unnoticed.
TEST(CPlayerTest, ResetClearsTheIdentityAndKeepsWhereThePlayerIs) {
    CPlayer::id = 42;
    CPlayer::balance = 5000;
    CPlayer::level = 3;
    CPlayer::rankId = 2;
    CPlayer::password = "secret";
    CPlayer::nickName = "Cá Mập";
    CPlayer::userName = "camap";
    CPlayer::avatar = "7";
    CPlayer::phoneNumber = "0912345678";
    CPlayer::gameId = GameId::POKER;
    CPlayer::roomType = RoomType::Solo;
    CPlayer::tableIndex = 2;
    CPlayer::port = 9001;
    CPlayer::bombCount = 4;
    CPlayer::LANGUAGE = Language::en;
    // Makes the later isLogin check meaningful: the player was signed in before Reset and is not
    // after it.
    ASSERT_TRUE(CPlayer::isLogin());

    CPlayer::Reset();

    EXPECT_FALSE(CPlayer::isLogin());
    EXPECT_EQ(CPlayer::id, 0);
    EXPECT_EQ(CPlayer::balance, 0);
    EXPECT_EQ(CPlayer::level, 0);
    EXPECT_EQ(CPlayer::rankId, 0);
    EXPECT_EQ(CPlayer::password, "");
    EXPECT_EQ(CPlayer::nickName, "");
    EXPECT_EQ(CPlayer::userName, "");
    EXPECT_EQ(CPlayer::avatar, "");
    EXPECT_EQ(CPlayer::phoneNumber, "");
    EXPECT_EQ(CPlayer::gameId, GameId::NONE);
    // From here on the values must survive: room type, table, port, bomb count and language are as
    // set above, although gameId is cleared.
    EXPECT_EQ(CPlayer::roomType, RoomType::Solo);
    EXPECT_EQ(CPlayer::tableIndex, 2);
    EXPECT_EQ(CPlayer::port, 9001);
    EXPECT_EQ(CPlayer::bombCount, 4);
    EXPECT_EQ(CPlayer::LANGUAGE, Language::en);
}

TEST(CPlayerTest, SignedInOnlyWithAPositiveId) {
    // Zero is the signed-out value, and a negative id must not count as signed in either.
    for (const std::int64_t id : {std::int64_t{-5}, std::int64_t{0}}) {
        CPlayer::id = id;
        EXPECT_FALSE(CPlayer::isLogin()) << id;
    }
    CPlayer::id = 1;
    EXPECT_TRUE(CPlayer::isLogin());
    // Puts the shared id back so that later tests start signed out.
    CPlayer::id = 0;
}

TEST(CPlayerTest, RoomNamesByBlindIndex) {
    const struct {
        std::int32_t blind;
        // Only 2 and 3 have names of their own here; the other indexes tried, including 0, 7 and
        // -1, share the name of 1.
        std::string_view name;
    } cases[] = {{2, "Đại gia"}, {3, "Triệu phú"}, {1, "Ngư dân"}, {0, "Ngư dân"}, {7, "Ngư dân"}, {-1, "Ngư dân"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CPlayer::getRoomName(c.blind), c.name) << c.blind;
    }
}

TEST(CPlayerTest, BuildConstantsAndPlatformTexts) {
    EXPECT_EQ(CPlayer::VERSION_CODE, 7);
    EXPECT_EQ(CPlayer::MONEY, "Chip");
    // GetPlatform and getPlatform are different methods that differ in one letter's case: the
    // capital one and its text report Android on this desktop build, while the small one gives
    // "windows".
    EXPECT_EQ(CPlayer::GetPlatform(), 2);
    EXPECT_EQ(CPlayer::GetPlatformString(), "android");
    EXPECT_EQ(CPlayer::GetProvider(), "SELKAMORN_ADR");
    EXPECT_EQ(CPlayer::getPlatform(), "windows") << "neither Android nor iOS";
    EXPECT_EQ(ToString(Language::vi), "vi");
    EXPECT_EQ(ToString(Language::th), "th");
    // serverAddress can be compared with the default only while no earlier test in the process has
    // changed it.
    EXPECT_EQ(CPlayer::serverAddress, CPlayer::DefaultServerAddress);
    EXPECT_EQ(CPlayer::SCENE_XOCDIA_AS, "scene_xocdia");
}

} // namespace
} // namespace RozIz::client
