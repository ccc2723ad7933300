// The seat holder's record: its JSON in both directions, the item keys that travel only
// with an item, and the level rules.
#include "DefaultConfigTest.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "world/Player.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;
using PowerUp = Config::PowerUp;

using PlayerTest = DefaultConfigTest;

// The JSON text is compared as a whole, which pins the key order as well as the values. nextExp,
// TimeToPush and PeerId are checked on the object because none of them appears in that text.
TEST_F(PlayerTest, AFreshRecordSendsLevelOneWithoutItem) {
    const Player player;
    EXPECT_EQ(player.nextExp, 3112);
    EXPECT_EQ(player.TimeToPush, -1);
    EXPECT_EQ(player.Item, PowerUp::None);
    EXPECT_FALSE(player.PeerId.has_value());
    EXPECT_EQ(player.ToJson().ToString(),
              R"({"id":0,"playerId":"","nickname":"","avatar":"","posIndex":0,"cash":0,"level":1,"exp":0,)"
              R"("cashGain":0,"expGain":0,"rfire":0,"snipe":0})");
}

TEST_F(PlayerTest, WritesEveryKeyWithItsType) {
    using Tag = Kestrum::JSONBinaryTag;
    Player player;
    // Larger than 32 bits can hold, so a narrowed id would show in the tag check below.
    player.Id = 5000000000;
    player.PlayerId = "an";
    player.Nickname = "Ánh Dương";
    player.Avatar = "12";
    player.PosIndex = 2;
    player.Cash = -3;
    player.Item = PowerUp::FreeShot;
    player.ItemDuration = 2.5F;
    const NodeRef json = player.ToJson();
    // item and duration come last because they are written only when Item is not None; the twelve
    // keys before them also appear in a record without an item.
    EXPECT_EQ(json->Keys(),
              (std::vector<std::string>{"id", "playerId", "nickname", "avatar", "posIndex", "cash", "level", "exp",
                                        "cashGain", "expGain", "rfire", "snipe", "item", "duration"}));
    EXPECT_EQ(json["id"]->GetJsonType(), Tag::LongValue);
    EXPECT_EQ(json["cash"]->GetJsonType(), Tag::LongValue);
    // posIndex holds 2 and reports UShortValue, while cash holds -3 and reports LongValue. The tag
    // follows the width of the field and not just the size of the number, so changing a field's
    // type changes what is sent.
    EXPECT_EQ(json["posIndex"]->GetJsonType(), Tag::UShortValue) << "an int node";
    EXPECT_EQ(json["item"].ToString(), "0") << "FreeShot is an item; only None suppresses the keys";
    EXPECT_EQ(json["duration"]->GetJsonType(), Tag::FloatValue);
    EXPECT_EQ(json["nickname"].ToString(), "\"Ánh Dương\"");
}

TEST_F(PlayerTest, ParsesWhatItWrites) {
    Player sent;
    sent.Id = 77;
    sent.PlayerId = "player_1";
    sent.Nickname = "Bảo";
    sent.Avatar = "https://example.invalid/a.png";
    sent.PosIndex = 3;
    sent.Cash = 123456789012;
    sent.Level = 9;
    sent.Exp = 4000;
    sent.CashGain = 10;
    sent.ExpGain = 20;
    sent.TimeUseRapidFire = 1700000000000;
    sent.TimeUseSnipe = 1700000000500;
    sent.Item = PowerUp::Snipe;
    // 7.25 is exact in binary, so it returns from the text unchanged and the string comparison
    // below can demand equality.
    sent.ItemDuration = 7.25F;
    Player received;
    // The round trip goes through text and not the node tree, so the parser has to find the number
    // types again. Comparing the two texts covers every written key at once; nextExp is not among
    // them and gets its own check.
    received.ParseJson(Kestrum::JSON::Parse(sent.ToJson().ToString()));
    EXPECT_EQ(received.ToJson().ToString(), sent.ToJson().ToString());
    EXPECT_EQ(received.nextExp, 3112) << "ParseJson sets the level, not its threshold";
}

TEST_F(PlayerTest, MissingKeysReadAsDefaultsAndTheItemOnlyWhenPresent) {
    Player player;
    player.Cash = 9;
    player.PlayerId = "old";
    // Parsing replaces the record instead of merging into it: the 9 and "old" set above are lost
    // because their keys are absent. A missing level reads as 0, not as the 1 of a fresh record.
    player.ParseJson(Kestrum::JSON::Parse(R"({"item": 3, "duration": 12.5})"));
    EXPECT_EQ(player.Item, PowerUp::FastShoot);
    EXPECT_EQ(player.ItemDuration, 12.5F);
    EXPECT_EQ(player.Cash, 0);
    EXPECT_EQ(player.Level, 0);
    EXPECT_EQ(player.PlayerId, "");

    // The same player is parsed again, so FastShoot can only come from the first text. A record
    // without an item leaves the held one in place, unlike cash and level, which are overwritten
    // on each parse.
    player.ParseJson(Kestrum::JSON::Parse(R"({"cash": null, "item": null, "level": 4})"));
    EXPECT_EQ(player.Cash, 0) << "null reads as missing";
    EXPECT_EQ(player.Item, PowerUp::FastShoot) << "a null item is no item";
    EXPECT_EQ(player.Level, 4);
}

TEST_F(PlayerTest, AValueOfTheWrongKindFails) {
    Player player;
    EXPECT_THROW(player.ParseJson(Kestrum::JSON::Parse(R"({"cash": "lots"})")), Kestrum::JSONError);
    // 1e20 is a valid JSON number but exceeds even 64-bit integers, so it must throw and not be
    // clamped or cut.
    EXPECT_THROW(player.ParseJson(Kestrum::JSON::Parse(R"({"posIndex": 1e20})")), Kestrum::JSONError);
}

TEST_F(PlayerTest, LevelJsonMovesTheThresholdAndPlainJsonDoesNot) {
    Player player;
    player.ParseJson(Kestrum::JSON::Parse(R"({"level": 5})"));
    EXPECT_EQ(player.Level, 5);
    EXPECT_EQ(player.nextExp, Config::GetExpToNextLevel(1));

    // This form names the level "lv", not "level", and is the one that recomputes nextExp from it.
    player.ParseLvJson(Kestrum::JSON::Parse(R"({"playerId": "p", "exp": 17, "lv": 5})"));
    EXPECT_EQ(player.Exp, 17);
    EXPECT_EQ(player.nextExp, Config::GetExpToNextLevel(5));

    player.PlayerId = "p";
    EXPECT_EQ(player.GetLvJson().ToString(), R"({"playerId":"p","exp":17,"lv":5})");
}

TEST_F(PlayerTest, ItemJsonCarriesTheItemOnlyWhenThereIsOne) {
    Player player;
    player.PlayerId = "p";
    EXPECT_EQ(player.GetItemJson().ToString(), R"({"playerId":"p"})");
    player.ParseItemJson(Kestrum::JSON::Parse(R"({"playerId": "p"})"));
    EXPECT_EQ(player.Item, PowerUp::None);
    player.ParseItemJson(Kestrum::JSON::Parse(R"({"item": 1, "duration": 15})"));
    EXPECT_EQ(player.Item, PowerUp::ClearStage);
    EXPECT_EQ(player.GetItemJson().ToString(), R"({"playerId":"p","item":1,"duration":15})");
}

TEST_F(PlayerTest, LevelUpGainsAtMostOneLevelPerCall) {
    Player player;
    const std::int64_t first = player.nextExp;
    // Worked through: 3 x 3112 = 9336. The first call takes 3112 and leaves 6224, the second takes
    // 4288 and leaves 1936, which is too little for a third level.
    player.Exp = 3 * first;
    EXPECT_TRUE(player.DoLevelUpIfApplicable());
    EXPECT_EQ(player.Level, 2);
    EXPECT_EQ(player.Exp, 2 * first);
    EXPECT_EQ(player.nextExp, Config::GetExpToNextLevel(2));
    EXPECT_TRUE(player.DoLevelUpIfApplicable()) << "2 x 3112 covers the 4288 of level 2";
    EXPECT_EQ(player.Level, 3);
    EXPECT_FALSE(player.DoLevelUpIfApplicable());

    // Negative experience is raised to 0 even though the call returns false and the level stays.
    player.Exp = -7;
    EXPECT_FALSE(player.DoLevelUpIfApplicable());
    EXPECT_EQ(player.Exp, 0);
    EXPECT_EQ(player.Level, 3);
}

TEST_F(PlayerTest, LevelUpAtTheLimitsStaysDefined) {
    ApplyConfigText(R"({"d": -1e39})");
    Player player;
    // Both limits are hit in one call: the level is one step from overflow, and 5 minus the
    // smallest 64-bit value is 2^63 + 5, which wraps to the minimum plus 5. Plain signed
    // arithmetic would be undefined behaviour here, so the implementation has to wrap explicitly.
    player.Level = std::numeric_limits<std::int32_t>::max();
    player.nextExp = std::numeric_limits<std::int64_t>::min();
    player.Exp = 5;
    EXPECT_TRUE(player.DoLevelUpIfApplicable());
    EXPECT_EQ(player.Level, std::numeric_limits<std::int32_t>::min()) << "wraps";
    EXPECT_EQ(player.Exp, std::numeric_limits<std::int64_t>::min() + 5) << "wraps";
}

} // namespace
} // namespace RozIz::Libs
