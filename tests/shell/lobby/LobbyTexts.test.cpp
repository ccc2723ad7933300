// The lobby's texts from server data: the kept messages and the world ticker.
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/log/Log.hpp"
#include "shell/lobby/PendingMessages.hpp"
#include "shell/lobby/WorldTicker.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <string>

namespace shell::lobby {
namespace {

using Kestrum::JSON::Parse;

// Feeds JSON as the server words it to the lobby's two formatters and compares the finished
// Vietnamese text, colour tags included. PendingMessages picks a sentence by the message's type
// and drops list entries it can't read, while WorldTicker writes one sentence for each win, joins
// them and lets a malformed win throw. The ticker's gun values come from Config's shared tables,
// so its fixture puts the defaults back after each test.
TEST(PendingMessagesTest, EachKindReadsAsItsText) {
    const struct {
        const char* message;
        std::string text;
    } cases[] = {
        {R"({"type": 1, "data": {"Cash": -20000, "Reason": ""}})",
         "Tài khoản của bạn bị trừ <color=yellow>-20,000</color> Chip bởi Admin"},
        {R"({"type": 1, "data": {"Cash": 0}})", "Tài khoản của bạn bị trừ <color=yellow>0</color> Chip bởi Admin"},
        {R"({"type": 1, "data": {"Cash": 1500000, "Reason": "Bù lỗi"}})",
         "Tài khoản của bạn được cộng <color=yellow>1,500,000</color> Chip bởi Admin\nLý do: Bù lỗi"},
        {R"({"type": 2, "data": {"Rank": 0, "Prize": "50000"}})",
         "Bạn đã đoạt top 1 của Tuần\nPhần thưởng bạn nhận được là: <color=yellow>50,000</color> Chip"},
        {R"({"type": 3, "data": {"Rank": 4, "Prize": "iPhone"}})",
         "Bạn đã đoạt top 5 của Tháng\nPhần thưởng bạn nhận được là: <color=yellow>iPhone</color>"},
        {R"({"type": 2, "data": {"Rank": 1}})", "Bạn đã đoạt top 2 của Tuần\n"},
        {R"({"type": 4, "data": {"Rank": 0, "Prize": 100000}})",
         "Bạn đã đoạt top 1 của sự kiện đua top nạp thẻ \nPhần thưởng bạn nhận được là: <color=yellow>100,000</color> "
         "Chip"},
        {R"({"type": 4, "data": {"Rank": 2, "Prize": "Quà"}})",
         "Bạn đã đoạt top 3 của sự kiện đua top nạp thẻ\nPhần thưởng bạn nhận được là: <color=yellow>Quà</color>"},
        {R"({"type": 2, "data": {"Rank": 2147483647}})", "Bạn đã đoạt top 2147483648 của Tuần\n"},
        {R"({"type": 0, "data": "Chào mừng bạn"})", "Chào mừng bạn"},
        {R"({"type": 9, "data": {"a": 1}})", R"({"a":1})"},
    };
    // The sign of Cash picks the wording: 1500000 was added, while 0 and -20000 were deducted, the
    // latter keeping its minus. An empty or absent Reason adds no line. Rank counts from zero, so
    // 4 reads as top 5, and 2147483647 gives 2147483648, which needs more than 32 bits. A Prize
    // that is a number, even as text, is grouped and followed by Chip; other text stands as it is.
    // An unknown type shows its data, as compact JSON when that is an object.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(PendingMessages::Text(Parse(c.message)), c.text);
    }
}

TEST(PendingMessagesTest, TheListKeepsItsOrderAndLeavesOutWhatDoesNotRead) {
    platform::log::Capture log;
    // An entry may be a string that itself holds JSON, or an object directly; both forms are read.
    // Four entries drop out: text that isn't JSON, a type that isn't a number, a Cash of "lots"
    // and the bare 5.
    const auto list = Parse(R"(["{\"type\": 0, \"data\": \"một\"}", "not json", "{\"type\": \"x\"}",
        "{\"type\": 1, \"data\": {\"Cash\": \"lots\"}}", {"type": 0, "data": "hai"}, 5])");
    EXPECT_EQ(PendingMessages::Texts(list), (std::vector<std::string>{"một", "hai"}));
    EXPECT_TRUE(log.Contains("a kept message that does not read"));
    // An object in place of the array gives an empty list rather than an error.
    EXPECT_TRUE(PendingMessages::Texts(Parse("{}")).empty());
}

class WorldTickerTest : public ::testing::Test {
protected:
    // Config's tables are static and outlive a test, so the rates set below would otherwise leak
    // into later tests of the same program.
    void TearDown() override { RozIz::Libs::Config::LoadDefaults(); }
};

TEST_F(WorldTickerTest, EntriesNameTheGameTheRoomAndTheGun) {
    // Has to come before the cases, because their expected texts call GetBulletValue while the
    // array is being built.
    RozIz::Libs::Config::TableBulletValueRate = {1, 1, 10, 100};
    const struct {
        const char* win;
        std::string text;
    } cases[] = {
        {R"({"nickname": "Tôm", "cashGain": 12000, "fishType": 7})",
         "Chúc mừng <color=yellow>Tôm</color> đã bắn hạ thành công <color=yellow>Cá mập</color> được thưởng "
         "<color=yellow>12,000</color> Chip"},
        {R"({"nickname": "Tôm", "cashGain": 5, "fishType": 40, "tableIndex": 2})",
         "Chúc mừng <color=yellow>Tôm</color> đã bắn hạ thành công <color=yellow>Cá</color> được thưởng "
         "<color=yellow>5</color> Chip"},
        {R"({"nickname": "Tôm", "cashGain": 730000, "fishType": 18, "tableIndex": 3, "bulletType": 4})",
         "Chúc mừng <color=yellow> Tôm </color> đã may mắn giành được jackpot <color=yellow>730,000</color> Chip tại "
         "phòng Arctic súng " +
             std::to_string(RozIz::Libs::Config::GetBulletValue(3, RozIz::Libs::Config::BulletType::Bullet4))},
        {R"({"nickname": "Tôm", "cashGain": 1, "fishType": 18, "bulletType": 6})",
         "Chúc mừng <color=yellow> Tôm </color> đã may mắn giành được jackpot <color=yellow>1</color> Chip tại "
         "phòng Bermuda súng " +
             std::to_string(RozIz::Libs::Config::GetBulletValue(0, RozIz::Libs::Config::BulletType::Bullet1))},
        {R"({"nickname": "Tôm", "cashGain": 9000, "fishType": 18, "tableIndex": 1, "gameId": "SLOT5:slot1"})",
         "Chúc mừng <color=yellow> Tôm </color> nổ hũ <color=yellow>9,000</color> Chip ở game Slot, mức cược 1"},
        {R"({"nickname": "<color=red>x</color>", "cashGain": 1, "fishType": 0})",
         "Chúc mừng <color=yellow>&lt;color=red&gt;x&lt;/color&gt;</color> đã bắn hạ thành công <color=yellow>Mực"
         "</color> được thưởng <color=yellow>1</color> Chip"},
    };
    // Fish 18 takes the jackpot sentence, and a gameId for the slot turns it into the slot
    // sentence. Without a tableIndex the room is 0, which reads as Bermuda, and a bulletType of 6
    // counts as Bullet1. Fish 40 has no name of its own and becomes the general word. Angle
    // brackets in a nickname are escaped, so a player's name can't add colour tags to the ticker.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        EXPECT_EQ(WorldTicker::Entry(Parse(c.win)), c.text);
    }
}

TEST_F(WorldTickerTest, EntriesAreJoinedByTwelveTabs) {
    const auto wins = Parse(R"([{"nickname": "A", "cashGain": 1, "fishType": 1},
                                {"nickname": "B", "cashGain": 2, "fishType": 2}])");
    const std::string text = WorldTicker::Text(wins);
    const auto gap = text.find('\t');
    // Fatal, because substr throws when it is given npos as its start.
    ASSERT_NE(gap, std::string::npos);
    // Takes thirteen characters from the first tab: twelve tabs and the C that opens the next
    // sentence. One tab more or fewer would fail.
    EXPECT_EQ(text.substr(gap, 13), std::string(12, '\t') + "C");
    EXPECT_EQ(WorldTicker::Text(Parse("[]")), "");
    // Unlike the kept messages, a win with an unreadable amount is not skipped: the whole text
    // fails.
    EXPECT_THROW((void)WorldTicker::Text(Parse(R"([{"cashGain": "many"}])")), Kestrum::JSONError);
}

// Widths below 100 take the minimum of 8. Above that the time is 0.08 per unit with the fraction
// dropped: 150 gives 12, and 163 gives 13.04 and so 13. Whole seconds are exact in a float, so
// plain equality is enough.
TEST_F(WorldTickerTest, APassTakesEightSecondsOrEightHundredthsOfASecondPerUnit) {
    EXPECT_EQ(WorldTicker::ScrollSeconds(0), 8.0f);
    EXPECT_EQ(WorldTicker::ScrollSeconds(99), 8.0f);
    EXPECT_EQ(WorldTicker::ScrollSeconds(100), 8.0f);
    EXPECT_EQ(WorldTicker::ScrollSeconds(150), 12.0f);
    EXPECT_EQ(WorldTicker::ScrollSeconds(163), 13.0f) << "whole seconds, rounded down";
}

TEST_F(WorldTickerTest, FishAndRoomNames) {
    EXPECT_EQ(WorldTicker::getFishName(0), "Mực");
    EXPECT_EQ(WorldTicker::getFishName(15), "Phượng hoàng");
    EXPECT_EQ(WorldTicker::getFishName(18), "jackpot");
    // Numbers outside the named fish, above or below, get the general word instead of an error.
    EXPECT_EQ(WorldTicker::getFishName(19), "Cá");
    EXPECT_EQ(WorldTicker::getFishName(-1), "Cá");
    EXPECT_EQ(WorldTicker::RoomName(1), "Bermuda");
    EXPECT_EQ(WorldTicker::RoomName(2), "Volcano");
    EXPECT_EQ(WorldTicker::RoomName(3), "Arctic");
    // Room 0 shares its name with room 1; it is the room used for a win that carries no
    // tableIndex.
    EXPECT_EQ(WorldTicker::RoomName(0), "Bermuda");
}

} // namespace
} // namespace shell::lobby
