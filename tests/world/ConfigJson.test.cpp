// The configuration's JSON faces: the built-in defaults, key-by-key parsing with its
// failure rules, the hostile inputs that must fail safe, and the write/parse round trip.
#include "DefaultConfigTest.hpp"

#include "messaging/json/JSON.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;
using BulletType = Config::BulletType;
using FishType = Config::FishType;

// One configuration key with the exact compact JSON text expected for its value. The default
// checks walk a table of these pairs, comparing text instead of typed values, so a single loop
// covers numbers, arrays and nested maps alike.
struct KeyText {
    const char* key;
    std::string text;
};

// Every key with its default, as the writer puts it.
const std::vector<KeyText>& Defaults() {
    // The order of the entries is part of the expectation: it is compared with the key order of
    // both the written tree and the built-in text. Whole floats appear without a fraction, such as
    // 1 for a rate of 1.0. A new configuration key needs an entry at its place here, and the count
    // of 110 in EveryKeyHoldsItsDefaultInKeyOrder has to grow with it.
    static const std::vector<KeyText> defaults{
        {"TableStartingBlinds", R"([1,10000,100000,1000000])"},
        {"TableBulletValueRate", R"([1,1,10,100])"},
        {"TableRequireCardIn", R"([0,0,0,0])"},
        {"NumberOfAccountPerDevice", R"(1000)"},
        {"NumberOfAccountPerDay", R"(5)"},
        {"RequestSampleRateMs", R"(2000)"},
        {"MaxRequestPerSecond", R"(15)"},
        {"LogShooting", R"(1)"},
        {"MinTimeBetweenShooting", R"(125)"},
        {"TimeBetweenVideoAdsMs0", R"(10000)"},
        {"TimeBetweenVideoAdsMs1", R"(10000)"},
        {"VideoAdsRewardCount0", R"(3)"},
        {"VideoAdsRewardCount1", R"(5)"},
        {"VideoAdsRewardType0", R"(100)"},
        {"VideoAdsRewardType1", R"(50)"},
        {"KickDuplicateUsers", R"(1)"},
        {"HideFishHp", R"(1)"},
        {"PowerUpIntervalS", R"(300)"},
        {"PowerUpMinPlayTimeS", R"(120)"},
        {"PowerUpDurationS", R"(15)"},
        {"BombRate", R"(0)"},
        {"BonusRate", R"(45)"},
        {"FastFireCoolDownS", R"(1)"},
        {"FastFireRate", R"(2)"},
        {"FastFireDuration", R"(10)"},
        {"FastFireCost", R"(20)"},
        {"SnipeCoolDownS", R"(1)"},
        {"SnipeDurationS", R"(10)"},
        {"SnipeCost", R"(20)"},
        {"FeeRate", R"(0.02)"},
        {"BombThreshold", R"(5000)"},
        {"JackpotInitial", R"(7300)"},
        {"JackpotRate", R"(0.02)"},
        {"FIRE_RATE", R"(4)"},
        {"TURN_TIME", R"(0.25)"},
        {"MIN_SPEED_2", R"(0.01)"},
        {"MAX_JUMP_SPEED", R"(150)"},
        {"MAX_JUMP_SPEED_2", R"(22500)"},
        {"MAX_SHADOW_SPEED_2", R"(25600)"},
        {"TELEPORT_SHADOW_SPEED_2", R"(250000)"},
        {"JUMP_ACCELERATION_OCTOPUS", R"(150)"},
        {"JUMP_DECCELERATION_OCTOPUS", R"(150)"},
        {"JUMP_ACCELERATION_CUTTLE", R"(150)"},
        {"JUMP_DECCELERATION_CUTTLE", R"(150)"},
        {"JUMP_ACCELERATION_SEA_TURTLE", R"(150)"},
        {"JUMP_DECCELERATION_SEA_TURTLE", R"(150)"},
        {"MIN_SPEED", R"(40)"},
        {"MAX_VARY_SPEED", R"(80)"},
        {"TURN_ANGLE_RAD", R"(0.01744444)"},
        {"JUMP_TURN_ANGLE_RAD", R"(0.01744444)"},
        {"MAX_BOUND_TIME", R"(4)"},
        {"BulletSpeed", R"(1400)"},
        {"BulletRadius", R"(22)"},
        {"MaxIdleTimeS", R"(120)"},
        {"a", R"(8)"},
        {"b", R"(32)"},
        {"c", R"(1024)"},
        {"d", R"(2048)"},
        {"MinScale", R"(1)"},
        {"MaxScale", R"(1.05)"},
        {"MaxFillScale", R"(1.2)"},
        {"NUMBER_OF_BULLETS", R"(100)"},
        {"NUMBER_OF_OBJECTS", R"(100)"},
        {"PLAYING_WAVE_DURATION", R"(600)"},
        {"NEW_WAVE_MAX_TIME", R"(120)"},
        {"SOLO_DURATION", R"(120)"},
        {"WAITING_WAVE_DURATION", R"(30)"},
        {"GUN_LENGTH", R"(120)"},
        {"GOLDEN_FROG_WIN_RATE", R"([1,5,12,16,10])"},
        {"GOLDEN_FROG_WIN_MULTIPLE", R"([5,4,3,2,0.5])"},
        {"ScreenW", R"(1280)"},
        {"ScreenH", R"(720)"},
        {"ScreenX", R"(-640)"},
        {"ScreenY", R"(-360)"},
        {"WorldW", R"(2400)"},
        {"WorldH", R"(1700)"},
        {"WorldX", R"(-1200)"},
        {"WorldY", R"(-850)"},
        {"OutWorldW", R"(5000)"},
        {"OutWorldH", R"(4000)"},
        {"OutWorldX", R"(-2500)"},
        {"OutWorldY", R"(-2000)"},
        {"SpawnW", R"(2000)"},
        {"SpawnH", R"(1600)"},
        {"SpawnX", R"(-1000)"},
        {"SpawnY", R"(-800)"},
        {"SERVER_UPDATE_LOOP_MS", R"(17)"},
        {"CLIENT_UPDATE_S", R"(0.033)"},
        {"playerPos", R"([{"x":-320,"y":-320},{"x":320,"y":-320},{"x":320,"y":320},{"x":-320,"y":320}])"},
        {"TypeToPower",
         R"({"Basic":1,"Bullet1":100,"Bullet2":100,"Bullet3":100,"Bullet4":100,"Bullet5":100,"Bullet6":100})"},
        {"TypeToValue",
         R"({"Basic":0,"Bullet1":10,"Bullet2":20,"Bullet3":50,"Bullet4":100,"Bullet5":200,"Bullet6":500})"},
        {"FishPhysicalData",
         R"({)"
         R"("Basic":{"Width":1,"Height":1,"Health":0,"HealthRate":1,"HealthScale":0.2},)"
         R"("Cuttle":{"Width":22,"Height":46,"Health":200,"HealthRate":1,"HealthScale":0.1},)"
         R"("GoldFish":{"Width":29,"Height":49,"Health":300,"HealthRate":1,"HealthScale":0.1},)"
         R"("LightenFish":{"Width":22,"Height":46,"Health":400,"HealthRate":0.9,"HealthScale":0.1},)"
         R"("Mermaid":{"Width":33,"Height":45,"Health":500,"HealthRate":0.95,"HealthScale":0.1},)"
         R"("Octopus":{"Width":32,"Height":61,"Health":600,"HealthRate":1,"HealthScale":0.1},)"
         R"("PufferFish":{"Width":27,"Height":41,"Health":700,"HealthRate":0.8,"HealthScale":0.1},)"
         R"("SeaFish":{"Width":30,"Height":58,"Health":800,"HealthRate":0.8,"HealthScale":0.2},)"
         R"("Shark":{"Width":46,"Height":61,"Health":900,"HealthRate":0.9,"HealthScale":0.1},)"
         R"("Stringray":{"Width":37,"Height":82,"Health":1000,"HealthRate":0.95,"HealthScale":0.1},)"
         R"("Turtle":{"Width":26,"Height":66,"Health":1100,"HealthRate":0.7,"HealthScale":0.1},)"
         R"("CaThanTai":{"Width":28,"Height":64,"Health":1200,"HealthRate":1,"HealthScale":0.2},)"
         R"("FlyingFish":{"Width":35,"Height":72,"Health":1300,"HealthRate":0.9,"HealthScale":0.1},)"
         R"("GoldenFrog":{"Width":100,"Height":436,"Health":6600,"HealthRate":1,"HealthScale":0.1},)"
         R"("SeaTurtle":{"Width":100,"Height":50,"Health":1400,"HealthRate":1,"HealthScale":0.1},)"
         R"("MerMan":{"Width":46,"Height":62,"Health":1500,"HealthRate":1,"HealthScale":0.1},)"
         R"("Phoenix":{"Width":61,"Height":63,"Health":1600,"HealthRate":1,"HealthScale":0.1},)"
         R"("MermaidBig":{"Width":100,"Height":88,"Health":1700,"HealthRate":0.98,"HealthScale":0.1},)"
         R"("MermaidSmall":{"Width":40,"Height":143,"Health":1800,"HealthRate":1,"HealthScale":0.1},)"
         R"("BombFish":{"Width":61,"Height":175,"Health":1900,"HealthRate":1,"HealthScale":0.1},)"
         R"("Fish19":{"Width":100,"Height":420,"Health":0,"HealthRate":1.03,"HealthScale":0.4},)"
         R"("Fish20":{"Width":100,"Height":420,"Health":0,"HealthRate":1.03,"HealthScale":0.4},)"
         R"("Fish21":{"Width":100,"Height":420,"Health":0,"HealthRate":1.03,"HealthScale":0.4},)"
         R"("Fish22":{"Width":100,"Height":420,"Health":0,"HealthRate":1.03,"HealthScale":0.4},)"
         R"("Fish23":{"Width":100,"Height":420,"Health":0,"HealthRate":1.03,"HealthScale":0.4},)"
         R"("Fish24":{"Width":100,"Height":420,"Health":0,"HealthRate":1.03,"HealthScale":0.4},)"
         R"("Fish25":{"Width":100,"Height":420,"Health":0,"HealthRate":1.03,"HealthScale":0.4})"
         R"(})"},
        {"FakeJpMinTimeMS",
         R"({"11":300000,"12":300000,"13":300000,"14":300000,)"
         R"("21":600000,"22":600000,"23":600000,"24":600000,"31":3600000,"32":3600000,"33":3600000,"34":3600000})"},
        {"FakeJpMaxTimeMS",
         R"({"11":1800000,"12":1800000,"13":1800000,"14":1800000,)"
         R"("21":3600000,"22":3600000,"23":3600000,"24":3600000,"31":21600000,"32":21600000,"33":21600000,"34":21600000})"},
        {"MinAddFakeJp", R"({"11":100,"12":100,"13":100,"14":100,)"
                         R"("21":300,"22":300,"23":300,"24":300,"31":200,"32":200,"33":200,"34":200})"},
        {"MaxAddFakeJp", R"({"11":500,"12":500,"13":500,"14":500,)"
                         R"("21":1500,"22":1500,"23":1500,"24":1500,"31":1000,"32":1000,"33":1000,"34":1000})"},
        {"SoloFee", R"(0.05)"},
        {"SoloSnipe", R"(3)"},
        {"SoloFastFire", R"(3)"},
        {"SoloBomb", R"(3)"},
        {"SoloItemBombDamage", R"(300)"},
        {"TableSoloCashIn", R"([1,5000,50000,500000])"},
        {"TableSoloVirtualCash", R"([1,5000,50000,500000])"},
        {"UserCardInOnOff", R"(1)"},
        {"UserHighCash", R"(20000)"},
        {"UserMidCash", R"(10000)"},
        {"UserCardInHighCash", R"(20000)"},
        {"UserCardInMidCash", R"(10000)"},
        {"MinimumRefundUserBankRate", R"([1.3,1.2,1.1])"},
        {"MinimumRefundUserCardInBankRate", R"([1.2,1.1,1])"},
    };
    return defaults;
}

// Writes the whole configuration again on each call, so the text shows the state at that moment
// and not an earlier snapshot.
[[nodiscard]] std::string MemberText(const char* key) { return Config::ToJson()[key].ToString(); }

[[nodiscard]] std::vector<std::string> KeysOf(const NodeRef& object) { return object->Keys(); }

// A plain TEST without the fixture, so no fixture setup can fill in the values first. The checks
// sample two scalars, a room array and a record of the fish table, which between them cover
// different ways of reading a key.
TEST(ConfigStartTest, TheBuiltInTextIsInForceBeforeMain) {
    // The start values differ from the defaults for these; only a parse of the text at
    // start gives the defaults.
    EXPECT_EQ(Config::NumberOfAccountPerDevice, 1000);
    EXPECT_EQ(Config::NUMBER_OF_OBJECTS, 100);
    EXPECT_EQ(Config::TableStartingBlinds, (std::vector<std::int64_t>{1, 10000, 100000, 1000000}));
    EXPECT_EQ(Config::FindFishPhysicalInfo(FishType::Shark)->Height, 61);
}

using ConfigDefaultsTest = DefaultConfigTest;

TEST_F(ConfigDefaultsTest, EveryKeyHoldsItsDefaultInKeyOrder) {
    const NodeRef json = Config::ToJson();
    // The count is asserted first, so a key missing from the tree or added to it stops the test
    // here instead of causing a long run of mismatches below.
    ASSERT_EQ(json->Count(), 110);
    std::vector<std::string> expectedOrder;
    for (const auto& [key, text] : Defaults()) {
        SCOPED_TRACE(key);
        // The expected order is collected in the same pass as the value checks, so one table
        // serves both.
        expectedOrder.emplace_back(key);
        EXPECT_EQ(json[key].ToString(), text);
    }
    EXPECT_EQ(KeysOf(json), expectedOrder);
    // The built-in text is parsed on its own here because a key left out of it would simply keep
    // its start value. The written tree would still list that key, and the gap could go unseen
    // when the start value equals the default.
    EXPECT_EQ(KeysOf(Kestrum::JSON::Parse(Config::DefaultText())), expectedOrder)
        << "the built-in text names every key";
}

// Text comparison cannot tell a float 1280 from an integer 1280, so the node tags are checked
// separately. Two rules meet here: scalar members get the node kind of their C++ type, while room
// array items are typed from their text, by size and by whether they have a fraction.
TEST_F(ConfigDefaultsTest, WrittenNodesKeepTheirMembersTypes) {
    using Tag = Kestrum::JSONBinaryTag;
    const NodeRef json = Config::ToJson();
    EXPECT_EQ(json["ScreenW"]->GetJsonType(), Tag::FloatValue) << "float members as float nodes";
    // The default is 20. As an int member it is narrowed to UShortValue, whereas a small room
    // array item such as 1 ends up as SByteValue.
    EXPECT_EQ(json["SnipeCost"]->GetJsonType(), Tag::UShortValue) << "int members as int nodes, narrowed";
    EXPECT_EQ(json["UserCardInOnOff"]->GetJsonType(), Tag::UShortValue);
    // Item 3 is 1000000, too large for 16 bits, so it becomes IntValue; item 0 is 1 and fits
    // SByteValue. Items of the same array can therefore carry different tags.
    EXPECT_EQ(json["TableStartingBlinds"][3]->GetJsonType(), Tag::IntValue) << "array items typed from their text";
    EXPECT_EQ(json["TableStartingBlinds"][0]->GetJsonType(), Tag::SByteValue);
    EXPECT_EQ(json["MinimumRefundUserBankRate"][0]->GetJsonType(), Tag::FloatValue);
    // The first default is the whole number 1, which would be an integer node if it were typed
    // from its text. The float tag shows that this list does not follow the room array rule.
    EXPECT_EQ(json["GOLDEN_FROG_WIN_RATE"][0]->GetJsonType(), Tag::FloatValue) << "golden-frog lists as float nodes";
}

TEST_F(ConfigDefaultsTest, JackpotCheckCountsAreDerivedFromTheBulletValues) {
    // Each count is the bullet's value divided by the Bullet1 value, which is 10 by default:
    // Bullet2 gives 20 / 10 = 2, Bullet3 gives 50 / 10 = 5 and Bullet6 gives 500 / 10 = 50. The
    // index is the numeric value of the bullet type, so the list has to follow the order of the
    // enum.
    const std::vector<std::int32_t> expected{0, 1, 2, 5, 10, 20, 50};
    for (int type = 0; type < Config::BulletKinds; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Config::TypeToJpCheckCountOf(static_cast<BulletType>(type)),
                  expected[static_cast<std::size_t>(type)]);
    }
}

using ConfigParseTest = DefaultConfigTest;

TEST_F(ConfigParseTest, OnlyTheKeysPresentChange) {
    // A snapshot that is read only after the parse below. The comparison means something only
    // because the tree holds its own values and does not follow the live configuration.
    const NodeRef before = Config::ToJson();
    ApplyConfigText(R"({"ScreenH": 800})");
    const NodeRef after = Config::ToJson();
    for (const std::string& key : KeysOf(before)) {
        SCOPED_TRACE(key);
        if (key == "ScreenH") {
            EXPECT_EQ(after[key].ToString(), "800");
        } else {
            EXPECT_EQ(after[key].ToString(), before[key].ToString());
        }
    }
}

TEST_F(ConfigParseTest, EachKindOfKeyIsReadAsReceived) {
    struct Case {
        const char* name;
        const char* input;
        const char* key;
        std::string text;
    };
    // Keys differ in what happens to the parts an input leaves out. Room arrays and golden-frog
    // lists are replaced whole, length included. Seats not listed keep their position, but a
    // listed seat without a coordinate gets 0: {"x": 3} becomes (3, 0) while seats three and four
    // stay. Bullet maps set every unnamed type to 0. Jackpot maps merge: 11 is updated at its
    // place, the new id 41 goes to the end, and the other ids remain.
    const Case cases[] = {
        {"switch off with 2", R"({"UserCardInOnOff": 2})", "UserCardInOnOff", "0"},
        {"switch on only with 1", R"({"UserCardInOnOff": 1})", "UserCardInOnOff", "1"},
        {"room array takes the received length", R"({"TableStartingBlinds": [5, 6]})", "TableStartingBlinds", "[5,6]"},
        {"empty room array", R"({"TableBulletValueRate": []})", "TableBulletValueRate", "[]"},
        {"int from a quoted number", R"({"SnipeCost": "12"})", "SnipeCost", "12"},
        {"float from a fraction", R"({"FeeRate": 0.125})", "FeeRate", "0.125"},
        {"golden-frog list replaced", R"({"GOLDEN_FROG_WIN_MULTIPLE": [7, 0.25]})", "GOLDEN_FROG_WIN_MULTIPLE",
         "[7,0.25]"},
        {"two seats move", R"({"playerPos": [{"x": 1, "y": 2}, {"x": 3}]})", "playerPos",
         R"([{"x":1,"y":2},{"x":3,"y":0},{"x":320,"y":320},{"x":-320,"y":320}])"},
        {"seats past the fourth ignored",
         R"({"playerPos": [{"x":1,"y":1},{"x":2,"y":2},{"x":3,"y":3},{"x":4,"y":4},{"x":5,"y":5},{"x":6,"y":6}]})",
         "playerPos", R"([{"x":1,"y":1},{"x":2,"y":2},{"x":3,"y":3},{"x":4,"y":4}])"},
        {"bullet map without a name sets it to 0", R"({"TypeToPower": {"Basic": 2, "Bullet6": 9}})", "TypeToPower",
         R"({"Basic":2,"Bullet1":0,"Bullet2":0,"Bullet3":0,"Bullet4":0,"Bullet5":0,"Bullet6":9})"},
        {"jackpot map adds and keeps", R"({"FakeJpMinTimeMS": {"41": 7, "11": 8}})", "FakeJpMinTimeMS",
         R"({"11":8,"12":300000,"13":300000,"14":300000,"21":600000,"22":600000,"23":600000,"24":600000,)"
         R"("31":3600000,"32":3600000,"33":3600000,"34":3600000,"41":7})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing changes only the keys that are present, so without this reset a case would start
        // from the leftovers of earlier ones. The seat and jackpot cases expect default values
        // around the ones they set.
        Config::LoadDefaults();
        ApplyConfigText(c.input);
        EXPECT_EQ(MemberText(c.key), c.text);
    }
}

TEST_F(ConfigParseTest, BulletValuesDeriveTheJackpotCheckCounts) {
    // Bullet1 is the divisor. Bullet2 gives 25 / 10 = 2 and Bullet4 gives -35 / 10 = -3, where
    // rounding down would give -4. Bullet3 is left out on purpose: its value becomes 0 and so does
    // its count. Basic gets the value 3 to show that its count does not depend on it.
    ApplyConfigText(R"({"TypeToValue": {"Basic": 3, "Bullet1": 10, "Bullet2": 25, "Bullet4": -35}})");
    EXPECT_EQ(Config::TypeToValueOf(BulletType::Bullet3), 0) << "a missing name sets the value to 0";
    EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Basic), 0) << "Basic keeps its count";
    EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Bullet1), 1);
    EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Bullet2), 2);
    EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Bullet3), 0);
    EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Bullet4), -3) << "truncated toward zero";

    // A zero divisor must not reach the division, so Bullet2 gets 0 despite its value of 20.
    // Bullet1 keeps the count 1 even though its own value is now 0.
    ApplyConfigText(R"({"TypeToValue": {"Bullet1": 0, "Bullet2": 20}})");
    EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Bullet2), 0) << "a zero Bullet1 value gives 0";
    EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Bullet1), 1);

    // -2147483648 / -1 is 2147483648, one more than a 32-bit integer can hold. Signed overflow is
    // undefined in C++ and this division can trap on some processors, so the quotient needs
    // separate handling; the expected result is the minimum value again.
    ApplyConfigText(R"({"TypeToValue": {"Bullet1": -1, "Bullet2": -2147483648}})");
    EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Bullet2), std::numeric_limits<std::int32_t>::min())
        << "the one overflowing quotient wraps";
}

TEST_F(ConfigParseTest, FishTableReadsEveryKindAndKeepsItsRecords) {
    // The pointers are taken before the parse and read after it, as code holding on to a record
    // would do. They stay valid only while a parse writes into the existing records; replacing the
    // containers would leave them dangling.
    const Config::FishPhysicalInfo* shark = Config::FindFishPhysicalInfo(FishType::Shark);
    const Config::FishPhysicalInfo* cuttle = Config::FindFishPhysicalInfo(FishType::Cuttle);
    const Vector* seat = Config::FindPlayerPos(2);
    // Shark has no HealthRate and Cuttle is not named at all, which covers a missing field and a
    // missing kind. The two empty seat objects are needed only to reach the third seat, index 2,
    // whose missing y then reads 0.
    ApplyConfigText(
        R"({"FishPhysicalData": {"Shark": {"Width": 50.5, "Height": 70, "Health": 950}}, "playerPos": [{}, {}, {"x": 9}]})");
    EXPECT_EQ(Config::FindFishPhysicalInfo(FishType::Shark), shark) << "records are updated in place";
    EXPECT_EQ(shark->Width, 50.5F);
    EXPECT_EQ(shark->Height, 70);
    EXPECT_EQ(shark->Health, 950);
    EXPECT_EQ(shark->HealthRate, 0) << "a missing field reads 0";
    EXPECT_EQ(cuttle->Width, 0) << "a kind the object does not name reads 0";
    EXPECT_EQ(cuttle->Health, 0);
    EXPECT_EQ(Config::FindPlayerPos(2), seat);
    EXPECT_EQ(seat->X, 9);
    EXPECT_EQ(seat->Y, 0);
}

// Three inputs without keys are tried: a member that does not exist, an array, and a
// default-constructed node. None counts as a failure, and each raises the event once, so a
// listener must not take the event as proof that a value changed.
TEST_F(ConfigParseTest, AnyNodeWithoutKeysChangesNothingButRaisesTheEvent) {
    int raised = 0;
    // The handler is stored in static configuration state but captures a local by reference, so it
    // must not be called after this test returns. LoadDefaults clears it.
    Config::OnConfigChange = [&raised] { ++raised; };
    const std::string before = Config::ToJsonString();
    const NodeRef reply = Kestrum::JSON::Parse(R"({"ok": true})");
    ApplyConfig(reply["config"]); // a login reply without "config"
    ApplyConfigText("[1, 2]");
    ApplyConfig(NodeRef());
    EXPECT_EQ(Config::ToJsonString(), before);
    EXPECT_EQ(raised, 3);
    EXPECT_FALSE(reply->HasKey("config")) << "reading the missing member added nothing";
}

TEST_F(ConfigParseTest, MalformedInputFailsAtItsKeyAndChangesNothing) {
    struct Case {
        const char* name;
        const char* input;
        const char* key;
    };
    // Each input first carries keys that read, some of them updated in place, so a failure
    // has something to put back.
    const Case cases[] = {
        {"array key given a number", R"({"TableStartingBlinds": [5], "TableBulletValueRate": 5})",
         "TableBulletValueRate"},
        {"array key given an object", R"({"TableStartingBlinds": {"a": 1}})", "TableStartingBlinds"},
        {"map key given an array", R"({"playerPos": [{"x": 1}], "TypeToPower": [1]})", "TypeToPower"},
        {"fish table given a text", R"({"FishPhysicalData": "big"})", "FishPhysicalData"},
        {"seat that is not an object", R"({"playerPos": [{"x": 5, "y": 6}, 1]})", "playerPos"},
        {"fish field that is no number",
         R"({"FishPhysicalData": {"Cuttle": {"Width": 9}, "Shark": {"Width": "wide"}}})", "FishPhysicalData"},
        {"after the bullet values and their counts", R"({"TypeToValue": {"Bullet1": 3}, "SoloFee": "x"})", "SoloFee"},
        {"after jackpot entries were added", R"({"FakeJpMinTimeMS": {"41": 7}, "MinAddFakeJp": {"x1": 5}})",
         "MinAddFakeJp"},
        {"golden-frog list after its first items", R"({"GOLDEN_FROG_WIN_RATE": [3, "x"]})", "GOLDEN_FROG_WIN_RATE"},
        {"jackpot id beyond 32 bits", R"({"MaxAddFakeJp": {"99999999999": 5}})", "MaxAddFakeJp"},
        {"int from a word", R"({"SnipeCost": "abc"})", "SnipeCost"},
        {"int beyond 32 bits", R"({"SnipeCost": 3000000000})", "SnipeCost"},
        {"int from null", R"({"MAX_BOUND_TIME": null})", "MAX_BOUND_TIME"},
        {"int from a 40-digit text", R"({"BombRate": "1234567890123456789012345678901234567890"})", "BombRate"},
        {"float from a word", R"({"BulletSpeed": "fast"})", "BulletSpeed"},
        {"float from an empty text", R"({"ScreenH": ""})", "ScreenH"},
        {"array item from a word", R"({"TableSoloCashIn": [1, "two"]})", "TableSoloCashIn"},
    };
    // The loop has no LoadDefaults. Each case starts from whatever the previous failure left
    // behind, so comparing with this one text also shows that nothing piles up from case to case.
    const std::string defaults = Config::ToJsonString();
    const Vector* seat = Config::FindPlayerPos(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool raised = false;
        Config::OnConfigChange = [&raised] { raised = true; };
        // ParseJson is called directly because the test needs the returned failure, with its key
        // and reason.
        const auto failure = Config::ParseJson(Kestrum::JSON::Parse(c.input));
        // This has to be an ASSERT: the next lines dereference the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->key, c.key);
        EXPECT_FALSE(failure->reason.empty());
        // Keys that were read before the bad one have to be restored as well. In the jackpot case,
        // for example, entry 41 was already added to FakeJpMinTimeMS when MinAddFakeJp failed, and
        // it must be gone again.
        EXPECT_EQ(Config::ToJsonString(), defaults);
        // The derived counts are not part of the written JSON, so the text comparison cannot see
        // them. In the case that sets only Bullet1 to 3, Bullet6 would be left with 0 / 3 = 0;
        // reading 50 shows that the counts were restored together with the values.
        EXPECT_EQ(Config::TypeToJpCheckCountOf(BulletType::Bullet6), 50);
        // Restoring has to write the old values back into the same records. Swapping in a saved
        // copy of the container could give the right text and still break pointers held by
        // readers.
        EXPECT_EQ(Config::FindPlayerPos(0), seat) << "the records stay where readers hold them";
        EXPECT_FALSE(raised);
    }
}

TEST_F(ConfigParseTest, JackpotMapsStopGrowingAtTheirCap) {
    std::string input = R"({"MinAddFakeJp": {)";
    // Offers 2000 new ids, 1000 to 2999, on top of the 12 defaults. The test works only while
    // MaxEntries is no more than 2012; with a higher cap the map would never fill and the size
    // check would fail.
    for (int key = 1000; key < 3000; ++key) {
        // Only the first entry goes without a leading comma, giving "1000":1,"1001":1 and so on.
        input += (key == 1000 ? "\"" : ",\"") + std::to_string(key) + "\":1";
    }
    input += "}}";
    ApplyConfigText(input);
    // Ids that no longer fit are dropped without failing the parse, so a size equal to the cap is
    // the expected outcome of an oversized map.
    EXPECT_EQ(Config::MinAddFakeJp.Entries().size(), OrderedIntMap::MaxEntries);
    EXPECT_EQ(Config::MinAddFakeJp.Find(11), 100) << "the defaults stay";
    ApplyConfigText(R"({"MinAddFakeJp": {"11": 5}})");
    EXPECT_EQ(Config::MinAddFakeJp.Find(11), 5) << "known keys still update when full";
}

TEST_F(ConfigParseTest, WrittenConfigurationParsesBackToItself) {
    // The values are picked to differ from the defaults and to strain the writer: arrays longer
    // and shorter than the default four rooms, 70000 as a number beyond 16 bits, negative and
    // fractional numbers, and an added jackpot id. The fractions, such as 0.125 and 47.5, are
    // exact in binary, so rounding cannot blur the comparison.
    ApplyConfigText(R"({
        "TableStartingBlinds": [2, 20, 200, 2000, 20000], "TableBulletValueRate": [3, 4],
        "NumberOfAccountPerDay": 70000, "MaxRequestPerSecond": 12.5, "FeeRate": 0.125, "ScreenX": -700,
        "GOLDEN_FROG_WIN_RATE": [2, 0.5], "playerPos": [{"x": -1.5, "y": 2.25}],
        "TypeToPower": {"Basic": 3, "Bullet1": 40, "Bullet2": 41, "Bullet3": 42, "Bullet4": 43, "Bullet5": 44, "Bullet6": 45},
        "FishPhysicalData": {"Shark": {"Width": 47.5, "Height": 60, "Health": 901, "HealthRate": 0.75, "HealthScale": 0.5}},
        "FakeJpMaxTimeMS": {"41": 12}, "UserCardInOnOff": 0, "MinimumRefundUserBankRate": [1.5]
    })");
    const std::string written = Config::ToJsonString();

    // Without going back to the defaults first, the second parse would find its own values already
    // in place, and the test would pass even if the parse did nothing.
    Config::LoadDefaults();
    ApplyConfigText(written);
    EXPECT_EQ(Config::ToJsonString(), written) << "through the text form";

    // The tree must keep its values through the LoadDefaults that follows. Applying it directly
    // feeds the writer's typed nodes to the parser, a path that parsing from text does not cover.
    const NodeRef tree = Config::ToJson();
    Config::LoadDefaults();
    ApplyConfig(tree);
    EXPECT_EQ(Config::ToJsonString(), written) << "through the node tree";
}

TEST_F(ConfigParseTest, LoadDefaultsRestoresTheStartState) {
    // These two flags and the event handler are not configuration keys, so no parse can reset
    // them; LoadDefaults has to do it itself.
    Config::IsMaintain = true;
    Config::ConfigLoaded = true;
    // An empty lambda still makes the function object non-empty, which is what lets the later
    // check tell a cleared handler from one that was never set.
    Config::OnConfigChange = [] {};
    ApplyConfigText(R"({"FakeJpMinTimeMS": {"41": 7}, "ScreenW": 1})");
    Config::LoadDefaults();
    EXPECT_FALSE(Config::IsMaintain);
    EXPECT_FALSE(Config::ConfigLoaded);
    EXPECT_FALSE(Config::OnConfigChange);
    // Parsing merges into jackpot maps, so reapplying the default text alone would leave id 41 in
    // place. The map has to be emptied before it is filled again.
    EXPECT_EQ(Config::FakeJpMinTimeMS.Find(41), std::nullopt);
    for (const auto& [key, text] : Defaults()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(MemberText(key), text);
    }
}

} // namespace
} // namespace RozIz::Libs
