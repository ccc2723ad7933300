// The jackpot label of the room and gun: read with "getJackpot", counted to the pushed value,
// reset by a jackpot's break; and the duel's new-wave banner.
#include "tests/table/TableScene.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/engine/Transform.hpp"
#include "table/JackpotLabel.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tabletest {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::JackpotLabel;

constexpr const char* Label = "Canvas/Jackpot/jackpotText";

class TableJackpot : public ::testing::Test {
protected:
    // The manager's transport is needed by Read, which answers requests on it, so it is connected
    // here before any test runs.
    TableJackpot() {
        scene.Enter("me", 0, 5000, "Me");
        scene.ShowTable();
        scene.ConnectManager();
    }
    // The data is JSON text put as it is into the reply's "data" field. The label must ask first,
    // since the reply answers that request, and a frame runs before the text is read.
    void Read(const std::string& data) {
        scene.table().jackpot.Get()->ShowJackPot();
        scene.managerTransport->ReplyTo("getJackpot", Kestrum::JSON::Parse(R"({"data":)" + data + "}"));
        scene.driver.Frames(1);
    }
    void PushJackpots(const std::string& data) { scene.Push("OnUpdateJackpot", data); }

    TableScene scene{{.room = 2}};
};

TEST_F(TableJackpot, TheKeyIsTheLobbysRoomAndTheGunHeld) {
    // The key is the room's digit followed by the gun's: room 2 and gun 3 give "23". The amounts
    // under "21" and "24" are there to show up a wrong pick.
    CPlayer::currentGun = 3;
    EXPECT_EQ(JackpotLabel::JackpotKey(), "23");
    Read(R"({"21": 5, "23": 1234567, "24": 9})");
    EXPECT_EQ(scene.driver.Text(Label), "1,234,567");
}

TEST_F(TableJackpot, AmountsFromABillionUpAreAbbreviatedAndAMissingOrOddKeyIsNothing) {
    struct Case {
        const char* data;
        const char* shown;
    };
    // All cases use "21", room 2 with its first gun. 999999999 is the last amount written in full,
    // and 1234567890 is cut to two decimals as 1.23B. Text and objects count as 0, just like a
    // missing key.
    for (const Case& each : {Case{R"({"21": 999999999})", "999,999,999"}, Case{R"({"21": 1000000000})", "1B"},
                             Case{R"({"21": 1234567890})", "1.23B"}, Case{R"({})", "0"},
                             Case{R"({"21": "abc"})", "0"}, Case{R"({"21": {"x": 1}})", "0"}}) {
        SCOPED_TRACE(each.data);
        Read(each.data);
        EXPECT_EQ(scene.driver.Text(Label), each.shown);
    }
    // 1e300 does not fit in 64 bits, and converting such a double to an integer is undefined in
    // C++, so the value has to be limited to INT64_MAX.
    Read(R"({"21": 1e300})");
    EXPECT_EQ(scene.table().jackpot.Get()->jackPotValue, INT64_MAX) << "a huge number saturates";
}

TEST_F(TableJackpot, APushCountsUpFromTheAmountShownInFourSeconds) {
    Read(R"({"21": 1000})");
    PushJackpots(R"({"21": 5000})");
    scene.driver.Advance(2.0);
    const std::string midway = scene.driver.Text(Label);
    // These are text comparisons, character by character. They work because the amounts in
    // question all have the form "d,ddd". Halfway from 1000 to 5000 is 3000, well between the two
    // limits.
    EXPECT_GT(midway, "2,000");
    EXPECT_LT(midway, "4,000");
    scene.driver.Advance(2.1);
    EXPECT_EQ(scene.driver.Text(Label), "5,000");
    EXPECT_EQ(scene.table().jackpot.Get()->jackPotValue, 5000);
}

TEST_F(TableJackpot, AJackpotsBreakAtAnOpenTableShowsNothingLeft) {
    Read(R"({"21": 777777})");
    // An amount is shown first so that the fall to 0 can be seen. No frame runs after the break,
    // so label and value must both change at once and not count down.
    scene.table().JackpotBreak("Bob", 777777);
    EXPECT_EQ(scene.driver.Text(Label), "0");
    EXPECT_EQ(scene.table().jackpot.Get()->jackPotValue, 0);
}

TEST_F(TableJackpot, ChangingTheGunReadsTheJackpotAgain) {
    scene.driver.Click("Canvas/GunButtons/btnGunUp");
    // The click goes from gun 1 to gun 2, which moves the key from "21" to "22". The amount shown
    // belonged to the old key, so it has to be asked for again.
    EXPECT_EQ(JackpotLabel::JackpotKey(), "22");
    EXPECT_TRUE(scene.managerTransport->LastSent("getJackpot").has_value());
}

TEST(TableNewWave, TheBannerCrossesTheScreenInOneSecondAndHides) {
    TableScene scene({.roomType = RozIz::client::RoomType::Solo, .settings = {{"POPUP_GUIDE", 3}}});
    scene.Enter("me", 0, 5000, "Me");
    scene.ShowTable();
    scene.Push("OnNewState", R"({"state":3})");
    EXPECT_TRUE(scene.driver.IsActive("Canvas/newWave"));
    scene.driver.Advance(0.5);
    const auto half = scene.driver.Find("Canvas/newWave").transform().localPosition();
    // Halfway between -837 and 674 is -81.5. The whole way is 1511 units in a second, so a
    // tolerance of 15 is about a hundredth of a second of travel.
    EXPECT_NEAR(half.x, (-837.0f + 674.0f) / 2.0f, 15.0f) << "at constant speed";
    // Together with the first half this makes 1.05 s, just past the end of the crossing.
    scene.driver.Advance(0.55);
    EXPECT_FALSE(scene.driver.IsActive("Canvas/newWave"));
}

} // namespace
} // namespace tabletest
