// GM's stored switches, resume record and guide counters.
#include "GMFixture.hpp"

#include <functional>

namespace RozIz::client::testing {
namespace {

// Checks how GM's settings pass between the stored preferences and the values it keeps in memory.
// Each Switch row joins a key to its getter and setter as member pointers, so one loop tests the
// switches alike. Reading a switch for the first time writes it, while reading the resume record
// never does. The other tests write on one side, through the store or through GM, and read on the
// other.
struct Switch {
    std::string_view key;
    bool (GM::*get)();
    void (GM::*set)(bool);
};

// A switch added here goes through the whole test below, provided it follows the same rule of on
// by default and stored as 1 or 0.
const Switch Switches[] = {
    {GM::SOUND, &GM::GetSoundEnable, &GM::SetSoundEnable},
    {GM::MUSIC, &GM::GetMusicEnable, &GM::SetMusicEnable},
    {GM::INVITE, &GM::GetInviteEnable, &GM::SetInviteEnable},
};

TEST_F(GMTest, ASwitchReadOnAFreshInstallIsStoredAsOnAndOnlyAStored1ReadsOn) {
    GM& gm = AddGM();
    auto& prefs = engine->prefs();
    for (const auto& s : Switches) {
        SCOPED_TRACE(s.key);
        // This has to come before the first get, because that call itself stores the 1.
        EXPECT_FALSE(prefs.HasKey(s.key));
        EXPECT_TRUE((gm.*s.get)());
        EXPECT_EQ(prefs.GetInt(s.key, -1), 1);
        // The value is compared with 1 and not with zero, so 2 and -1 read as off.
        for (const auto& [stored, on] : {std::pair{0, false}, {2, false}, {-1, false}, {1, true}}) {
            prefs.SetInt(s.key, stored);
            EXPECT_EQ((gm.*s.get)(), on) << stored;
        }
        // The key exists, so the first-read default of on does not apply, and the text is not
        // converted either. The setter below then replaces the text with an int.
        prefs.SetString(s.key, "1");
        EXPECT_FALSE((gm.*s.get)()) << "a text is not the int 1";
        (gm.*s.set)(false);
        EXPECT_EQ(prefs.GetInt(s.key, -1), 0);
        (gm.*s.set)(true);
        EXPECT_EQ(prefs.GetInt(s.key, -1), 1);
    }
}

TEST_F(GMTest, TheMessagingLayerReadsTheInviteSwitchThroughItsInterface) {
    GM& gm = AddGM();
    gm.SetInviteEnable(false);
    messaging::upward::GM& upward = gm;
    // Called through the base type, so this fails if GM's getter stops overriding the interface's.
    EXPECT_FALSE(upward.GetInviteEnable());
}

TEST_F(GMTest, AResumeGetterGivesTheKeptValueUntilTheKeyIsStored) {
    GM& gm = AddGM();
    auto& prefs = engine->prefs();
    EXPECT_EQ(gm.GetPrevTableId(), 0);
    // The table index is the one field that starts at 1 rather than at zero, false or no text.
    EXPECT_EQ(gm.GetPrevTableIndex(), 1);
    EXPECT_EQ(gm.GetPrevRoomType(), 0);
    EXPECT_FALSE(gm.GetPrevAutoShoot());
    EXPECT_EQ(gm.GetSoloRemainTime(), 0);
    EXPECT_EQ(gm.GetPrevPort(), 0);
    EXPECT_EQ(gm.GetPrevSceneId(), "");
    EXPECT_FALSE(prefs.HasKey(GM::PREV_TABLE)) << "getters never write the record";

    prefs.SetInt(GM::PREV_TABLE, 42);
    prefs.SetInt(GM::PREV_TABLE_INDEX, 3);
    prefs.SetInt(GM::PREV_AUTO_SHOOT, 2);
    prefs.SetString(GM::PREV_SCENE, "RozIz");
    EXPECT_EQ(gm.GetPrevTableId(), 42);
    EXPECT_EQ(gm.GetPrevTableIndex(), 3);
    EXPECT_FALSE(gm.GetPrevAutoShoot()) << "only a stored 1 is on";
    EXPECT_EQ(gm.GetPrevSceneId(), "RozIz");

    // A missing key and a key of the wrong type fall back differently. The deleted table id gives
    // 42, kept from the last read, while the index stored as text gives its default of 1 and not
    // the 3 read before.
    prefs.DeleteKey(GM::PREV_TABLE);
    EXPECT_EQ(gm.GetPrevTableId(), 42) << "the value kept from the last read";
    prefs.SetString(GM::PREV_TABLE_INDEX, "x");
    EXPECT_EQ(gm.GetPrevTableIndex(), 1) << "a key of another type reads as its default";
}

TEST_F(GMTest, AResumeSetterWritesTheStoreAndTheKeptValue) {
    GM& gm = AddGM();
    auto& prefs = engine->prefs();
    gm.SetPrevTableId(7);
    gm.SetPrevRoomType(true);
    gm.SetPrevSceneId("Lobby");
    gm.SetPrevTableIndex(2);
    gm.SetPrevAutoShoot(true);
    gm.SetSoloRemainTime(95);
    gm.SetPrevPort(9001);
    EXPECT_EQ(prefs.GetInt(GM::PREV_TABLE), 7);
    EXPECT_EQ(prefs.GetInt(GM::PREV_ROOM), 1);
    EXPECT_EQ(prefs.GetString(GM::PREV_SCENE), "Lobby");
    EXPECT_EQ(prefs.GetInt(GM::PREV_TABLE_INDEX), 2);
    EXPECT_EQ(prefs.GetInt(GM::PREV_AUTO_SHOOT), 1);
    EXPECT_EQ(prefs.GetInt(GM::SOLO_REMAIN_TIME), 95);
    EXPECT_EQ(prefs.GetInt(GM::PREV_PORT), 9001);
    EXPECT_EQ(gm.prevPort, 9001);
    // With the store emptied, the getters can answer only from memory, which shows that each of
    // these setters updated both places.
    prefs.DeleteAll();
    EXPECT_EQ(gm.GetPrevTableId(), 7);
    EXPECT_EQ(gm.GetPrevRoomType(), 1);
    EXPECT_EQ(gm.GetPrevSceneId(), "Lobby");
    EXPECT_TRUE(gm.GetPrevAutoShoot());
    EXPECT_EQ(gm.GetSoloRemainTime(), 95);
}

TEST_F(GMTest, GuideCountersReadZeroWhenMissing) {
    GM& gm = AddGM();
    EXPECT_EQ(gm.GetPopupGuideCount(), 0);
    EXPECT_EQ(gm.GetFocusGuideCount(), 0);
    gm.SetPopupGuideCount(3);
    gm.SetFocusGuideCount(5);
    // One counter is checked in the store and the other through its getter, so writing and reading
    // are both covered.
    EXPECT_EQ(engine->prefs().GetInt(GM::POPUP_GUIDE), 3);
    EXPECT_EQ(gm.GetFocusGuideCount(), 5);
}

} // namespace
} // namespace RozIz::client::testing
