// GM at the end of the process, and the table's sounds it reaches.
#include "GMFixture.hpp"

#include "messaging/upward/Instance.hpp"
#include "tests/kit/RecordingGamePlayController.hpp"
#include "tests/kit/RecordingSoundManager.hpp"
#include "world/GameRozIz.hpp"

namespace RozIz::client::testing {
namespace {

using Table = messaging::upward::Instance<messaging::upward::GamePlayController>;

// Shuts the engine down while a GM is connected and checks what is stored for resuming and that
// the client is disposed of. The constructor builds the full state in order: GM started, client
// connected, world attached, table registered. Each test then changes the room type or the table
// and calls Shutdown. The log is declared before the table that records into it. The table's
// registration is reached through static calls and would outlast the test, so the destructor takes
// it back.
class GMQuitTest : public GMTest {
protected:
    GMQuitTest() : gm(AddGM()) {
        connectAtOnce = true;
        Frames(1);
        gm.StartRoutine(gm.Connect({}));
        world->startInit(2);
        gm.rozizClient()->AttachWorld(world);
        CPlayer::port = 9003;
        Table::Register(table);
    }
    ~GMQuitTest() override { Table::Unregister(table.get()); }

    GM& gm;
    testkit::CallLog log;
    std::shared_ptr<testkit::RecordingGamePlayController> table =
        std::make_shared<testkit::RecordingGamePlayController>(log);
    std::shared_ptr<Libs::GameRozIz> world = std::make_shared<Libs::GameRozIz>(-1, Libs::TableRoomType::Solo);
};

TEST_F(GMQuitTest, QuittingDuringADuelStoresTheResumeRecordAndDisposesOfTheClient) {
    CPlayer::roomType = RoomType::Solo;
    engine->Shutdown();
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"SetUpRemainTimeSolo()"});
    const auto& prefs = engine->prefs();
    // The fixture starts this at 0, so the 2 was written on the way to the record, which holds the
    // same index.
    EXPECT_EQ(CPlayer::tableIndex, 2);
    EXPECT_EQ(prefs.GetInt(GM::PREV_TABLE, -1), world->Id());
    // The default of -1 differs from the expected port, room and index, so a missing key cannot
    // pass for a stored one.
    EXPECT_EQ(prefs.GetInt(GM::PREV_PORT, -1), 9003);
    EXPECT_EQ(prefs.GetInt(GM::PREV_ROOM, -1), 1);
    EXPECT_EQ(prefs.GetString(GM::PREV_SCENE), "RozIz");
    EXPECT_EQ(prefs.GetInt(GM::PREV_TABLE_INDEX, -1), 2);
    EXPECT_TRUE(LastTransport().disposed());

    // The stored settings were saved after the record was written: a new run reads it.
    platform::engine::HeadlessBackend nextBackend;
    platform::engine::EngineConfig config;
    config.dataFolder = folder;
    // A second engine on the same folder sees just what reached the disk, so this fails if the
    // settings are saved before the record is written.
    platform::engine::Engine next(nextBackend, config);
    EXPECT_EQ(next.prefs().GetInt(GM::PREV_TABLE, -1), world->Id());
}

TEST_F(GMQuitTest, QuittingAnOpenTableStoresNothing) {
    // Only the room type differs from the test above. The client is disposed of whether or not a
    // record is written.
    CPlayer::roomType = RoomType::Freedom;
    engine->Shutdown();
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_FALSE(engine->prefs().HasKey(GM::PREV_TABLE));
    EXPECT_TRUE(LastTransport().disposed());
}

TEST_F(GMQuitTest, ADuelWithoutItsTableStoresNothing) {
    CPlayer::roomType = RoomType::Solo;
    // The room type alone is not enough: without a registered table no record is made. The
    // destructor unregisters the same table again, so a repeated call has to be accepted.
    Table::Unregister(table.get());
    engine->Shutdown();
    EXPECT_FALSE(engine->prefs().HasKey(GM::PREV_TABLE));
    EXPECT_TRUE(LastTransport().disposed());
}

TEST_F(GMTest, TheTablesSoundsPlayOnlyWhileItsSoundManagerExists) {
    GM& gm = AddGM();
    int played = 0;
    gm.SoundClick();
    // With no sound manager registered the callback is dropped, not kept for later: played ends at
    // 1 and not 2.
    gm.PlaySound([&] { ++played; });
    EXPECT_EQ(played, 0);

    testkit::CallLog log;
    auto sounds = std::make_shared<testkit::RecordingSoundManager>(log);
    messaging::upward::Instance<messaging::upward::SoundManager>::Register(sounds);
    gm.SoundClick();
    gm.PlaySound([&] { ++played; });
    // Unregistered before the checks, so the registration does not reach into later tests even
    // when one of them fails.
    messaging::upward::Instance<messaging::upward::SoundManager>::Unregister(sounds.get());
    EXPECT_EQ(played, 1);
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"sound.Click()"});
}

} // namespace
} // namespace RozIz::client::testing
