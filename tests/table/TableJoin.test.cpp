// The table's road to a seat on fake transports: the best port kept or moved to (a duel always
// moves), "ping", "play" and "state", the refused seat, the snapshot's clock test and what a
// refused snapshot leads to, the views and the resume record once it is in, the loading panel
// (an empty sea too) and the ping loop with its status line.
#include "tests/table/TableSession.hpp"

#include "messaging/RozIzClient.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/StringUtil.hpp"
#include "world/GameRozIz.hpp"
#include "world/TimeUtil.hpp"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::GM;
using RozIz::client::RoomType;

constexpr const char* LoadingPanel = "Loading/LoadingPanel";

// Keeps the order of sending and any repeats, so comparing the whole list also catches a request
// too many or one sent too early.
[[nodiscard]] std::vector<std::string> Routes(const testkit::FakeNetworkClient& transport) {
    std::vector<std::string> routes;
    for (const auto& sent : transport.sent()) {
        routes.push_back(sent.route);
    }
    return routes;
}

TEST(TableJoin, AnOpenTableOnItsServersPortJoinsThereAndTakesTheSnapshotIn) {
    // The saved table 17 is what the player comes back to: the same number has to turn up as
    // tableId in "play" and in the log line.
    TableSession session({.port = TableSession::TablePort, .settings = {{"PrevTable", 17}}});
    ASSERT_EQ(session.transports.size(), 1u);
    const auto best = session.Current().LastSent("bestServer");
    ASSERT_TRUE(best.has_value());
    // The body is written out with the type of each field, so a field sent in another width fails
    // here as well as one with a wrong value.
    EXPECT_EQ(best->body, "{blindIndex=u16:1, ws=u16:0}");
    EXPECT_EQ(CPlayer::currentGun, 1);

    // The best port is the one already in use, so the road goes on over the same transport,
    // straight to "ping".
    session.Answer("bestServer", R"({"best": 8889})");
    EXPECT_EQ(session.transports.size(), 1u) << "the same port: no new connection";
    // The jackpot label reads its amount when the scene starts.
    EXPECT_EQ(Routes(session.Current()), (std::vector<std::string>{"bestServer", "getJackpot", "ping"}));
    session.Answer("ping", session.Pong());
    const auto play = session.Current().LastSent("play");
    ASSERT_TRUE(play.has_value());
    EXPECT_EQ(play->body, "{playerId=str:me, password=str:token-of-me, index=u16:1, appId=str:vn.roziz.client, "
                          "vcode=u16:7, tableId=u16:17, solo=u16:0}");
    session.Answer("play", R"({"ok": true})");
    EXPECT_TRUE(session.Logged("Register player in table id: 17"));
    // The first "ping" belongs to the road and comes before "play"; the second is the first of the
    // loop, sent before the snapshot has been answered.
    EXPECT_EQ(Routes(session.Current()),
              (std::vector<std::string>{"bestServer", "getJackpot", "ping", "play", "state", "ping"}))
        << "the ping loop starts with the snapshot's request";
    EXPECT_TRUE(session.driver.IsActive(LoadingPanel));
    // The server has given the seat, but the game counts as loaded only when the snapshot is in.
    // Until then the loading panel stays.
    EXPECT_FALSE(session.net().gameLoaded());

    session.AnswerNode("state", session.Snapshot());
    EXPECT_TRUE(session.net().gameLoaded());
    EXPECT_TRUE(session.driver.IsActive("Players/Seat0"));
    EXPECT_TRUE(session.table().canShoot);
    EXPECT_EQ(session.driver.Text("Canvas/Seats/SeatInfo0/Balance/Value"), RozIz::client::StringUtil::FormatNumber(std::int64_t{5000}));
    // The map goes from seat to player id, and the own player is alone in it at seat 0.
    EXPECT_EQ(session.net().listPlayerActive, (std::map<std::int32_t, std::string>{{0, "me"}}));
    EXPECT_EQ(CPlayer::tableIndex, 1);
    EXPECT_EQ(CPlayer::port, TableSession::TablePort);
    auto& settings = session.driver.Settings();
    // The resume record is read back with defaults that differ from the values expected, so a key
    // that was never written would be noticed. PrevRoom is 0 for an open table.
    EXPECT_EQ(settings.GetInt("PrevTable", -1), TableSession::TableId);
    EXPECT_EQ(settings.GetInt("PrevPort", -1), TableSession::TablePort);
    EXPECT_EQ(settings.GetInt("PrevRoom", -1), 0);
    EXPECT_EQ(settings.GetString("PrevScene", ""), "RozIz");
    EXPECT_EQ(settings.GetInt("PrevTableIndex", -1), 1);
    EXPECT_EQ(session.gm().prevPort, TableSession::TablePort);
    // The loading bar's last stage, then the table.
    session.driver.Advance(0.45);
    // The last stage takes half a second: after 0.45 s the panel is still there, and after 0.55 s
    // it is gone.
    EXPECT_TRUE(session.driver.IsActive(LoadingPanel));
    session.driver.Advance(0.1);
    EXPECT_FALSE(session.driver.IsActive(LoadingPanel));
}

TEST(TableJoin, AnotherPortMeansANewClientThereCheckedEveryHalfSecondUntilItConnects) {
    TableSession session;
    // This has to be set before the reply, because the reply is what makes the new transport. The
    // test then decides when it connects.
    session.connectAtOnce = false;
    auto& lobby = session.Current();
    session.Answer("bestServer", R"({"best": 8889})");
    ASSERT_EQ(session.transports.size(), 2u);
    // The old client is given up as soon as the new one is made, not when the new one connects.
    EXPECT_TRUE(lobby.disposed());
    EXPECT_EQ(session.Current().endpoint().address, CPlayer::serverAddress);
    EXPECT_EQ(session.Current().endpoint().port, 8889);
    EXPECT_EQ(session.net().Port, 8889);
    const auto* oldWorld = session.net().world().get();

    session.driver.Frames(10);
    session.Current().SetConnected(true);
    // At 60 frames a second, half a second is 30 frames. The connection comes after 10, another 19
    // make 29 with nothing sent yet, and the thirtieth brings the check.
    session.driver.Frames(19);
    EXPECT_TRUE(session.Current().sent().empty()) << "seen at the next half-second check only";
    session.driver.Frames(1);
    // The new client starts at "ping": the question for the best server has been answered and is
    // not asked again.
    EXPECT_EQ(Routes(session.Current()), (std::vector<std::string>{"ping"}));
    EXPECT_NE(session.net().world().get(), oldWorld) << "the new client's own world";
    // The table and the client must hold the same world, or the snapshot could be read into one
    // and looked for in the other.
    EXPECT_EQ(session.net().world(), session.client().rozizClient());

    session.Answer("ping", session.Pong());
    session.Answer("play", R"({"ok": true})");
    // No table was saved in this session, so there is no number to register and the line is not
    // logged.
    EXPECT_FALSE(session.Logged("Register player in table id"));
    session.AnswerNode("state", session.Snapshot());
    EXPECT_TRUE(session.net().gameLoaded());
    EXPECT_EQ(CPlayer::port, 8889);
}

TEST(TableJoin, ADuelAlwaysMovesToTheDuelPortEvenFromIt) {
    TableSession session({.roomType = RoomType::Solo, .port = 8888});
    EXPECT_EQ(session.net().Port, 8888) << "the duel port, GM's portSolo";
    // The reply names the port already in use. An open table would stay there, but a duel makes a
    // second transport to the same port.
    session.Answer("bestServer", R"({"best": 8888})");
    ASSERT_EQ(session.transports.size(), 2u);
    EXPECT_TRUE(session.transports[0]->disposed());
    EXPECT_EQ(session.Current().endpoint().port, 8888);
    // Here the new transport connects at once, so the first frame is enough for the "ping".
    session.driver.Frames(1);
    session.Answer("ping", session.Pong());
    const auto play = session.Current().LastSent("play");
    ASSERT_TRUE(play.has_value());
    EXPECT_NE(play->body.find("solo=u16:1"), std::string::npos) << play->body;
}

TEST(TableJoin, ARefusedSeatStopsTheRoadAtTheServersConfirm) {
    TableSession session({.port = TableSession::TablePort});
    session.Answer("bestServer", R"({"best": 8889})");
    session.Answer("ping", session.Pong());
    session.Answer("play", R"({"ok": false})");
    EXPECT_TRUE(session.log.Contains("ShowConfirm(Error,Server đang bảo trì\nVui lòng thử lại sau)"));
    // Three seconds would hold several rounds of a loop that pings every second, so an unchanged
    // list of routes shows that none was started.
    session.driver.Advance(3);
    EXPECT_EQ(Routes(session.Current()), (std::vector<std::string>{"bestServer", "getJackpot", "ping", "play"}))
        << "no snapshot asked for, no ping loop";
    EXPECT_EQ(session.driver.Text("Canvas/PingLb"), "");
    EXPECT_TRUE(session.driver.IsActive(LoadingPanel));
}

// The snapshot's age by the server's clock: within 900 s either way it loads; beyond, the
// alert shows and the join ends with the table shown and left (mended: the Part leaves a
// loading panel that never goes).
TEST(TableJoin, TheClockTestLoadsWithin900SecondsAndEndsTheJoinBeyond) {
    const struct {
        std::int64_t ageMs;
        bool refused;
    } cases[] = {{0, false}, {900'000, false}, {-900'000, false}, {901'000, true}, {-901'000, true}};
    // Exactly 900 s still passes in both directions, and one second more is refused. A session of
    // its own for each case keeps the record and the log of one from answering for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ageMs);
        TableSession session({.port = TableSession::TablePort});
        session.Join(session.Snapshot(true, c.ageMs));
        const auto world = session.net().world();
        ASSERT_NE(world, nullptr);
        // A refused snapshot leaves the world in being but empty: no objects and no own player.
        EXPECT_EQ(world->allObjects.empty(), c.refused);
        EXPECT_EQ(world->getPlayer("me") == nullptr, c.refused);
        // The age is logged in whole seconds and with its sign, so 901'000 ms appears as 901 and
        // -901'000 ms as -901, and it is logged for refused snapshots too.
        EXPECT_TRUE(session.Logged("time: " + std::to_string(c.ageMs / 1000)));
        EXPECT_EQ(session.log.Contains("ShowConfirm(Error,Vui lòng chỉnh lại giờ trên thiết bị cho đúng)"), c.refused);
        EXPECT_FALSE(session.driver.IsActive(LoadingPanel));
        // Only the refusal sends "quit". The record has been written by then, and it is the reply
        // below that sets PrevTable back to 0.
        EXPECT_EQ(session.Current().LastSent("quit").has_value(), c.refused);
        EXPECT_EQ(session.driver.Settings().GetInt("PrevTable", -1), TableSession::TableId)
            << "the resume record is written either way";
        if (c.refused) {
            session.Answer("quit", R"({"ok": true, "cash": 5000})");
            EXPECT_TRUE(session.driver.IsActive("Popups/InforPanel")) << "the summary's way back to the lobby";
            EXPECT_EQ(session.driver.Settings().GetInt("PrevTable", -1), 0);
        }
    }
}

TEST(TableJoin, ASnapshotWithoutATimeIsAsOldAsTheEpochAndRefused) {
    TableSession session({.port = TableSession::TablePort});
    auto snapshot = session.Snapshot();
    // Without the field the time counts as 0, so the age is the whole time since the epoch, far
    // beyond 900 s.
    snapshot->Remove("time");
    session.Join(snapshot);
    EXPECT_TRUE(session.log.Contains("ShowConfirm(Error,Vui lòng chỉnh lại giờ trên thiết bị cho đúng)"));
    EXPECT_TRUE(session.net().world()->allObjects.empty());
}

// Mended: the Part hides the loading panel once per fish view, so an empty sea kept it.
TEST(TableJoin, AnEmptySeaStillHidesTheLoadingPanel) {
    TableSession session({.port = TableSession::TablePort});
    // False leaves the fish out of the snapshot. The player is still in it, so the seat must show
    // although there are no objects.
    session.Join(session.Snapshot(false));
    ASSERT_TRUE(session.net().world()->allObjects.empty());
    EXPECT_FALSE(session.driver.IsActive(LoadingPanel));
    EXPECT_TRUE(session.driver.IsActive("Players/Seat0"));
}

TEST(TableJoin, ThePingLoopShowsTheLinkEverySecondAndEndsForGoodWithTheConnection) {
    TableSession session({.port = TableSession::TablePort});
    session.Join();
    const auto pings = [&] {
        std::size_t count = 0;
        for (const auto& sent : session.Current().sent()) {
            count += sent.route == "ping" ? 1 : 0;
        }
        return count;
    };
    // The join has already sent pings of its own, so only the difference counts: three seconds
    // must add exactly three.
    const std::size_t before = pings();
    session.driver.Advance(3.0);
    EXPECT_EQ(pings(), before + 3);
    const std::string line = session.driver.Text("Canvas/PingLb");
    // A search backwards that may start only at position 0 finds the text there or nowhere, so
    // this tests how the line begins: the delay, the clock difference and the port, parted by
    // spaces.
    EXPECT_EQ(line.rfind(std::to_string(RozIz::Libs::TimeUtil::DelayMs()) + " " +
                             std::to_string(RozIz::Libs::TimeUtil::ClientServerTimeDifferentMs()) + " 8889 ",
                         0),
              0u)
        << line;
    // The frame rate is the last word of the line, so it is cut out after the last space and
    // compared as a number.
    EXPECT_NEAR(std::stof(line.substr(line.rfind(' ') + 1)), 60.0f, 0.01f) << "frames a second: " << line;

    session.Current().LoseConnection();
    session.driver.Advance(3.0);
    // Counted only after the loss has had three seconds to be noticed, so what is compared is the
    // time after the connection returns, not a last ping around the loss.
    const std::size_t after = pings();
    session.Current().SetConnected(true);
    session.driver.Advance(3.0);
    EXPECT_EQ(pings(), after) << "nothing restarts the loop";
    EXPECT_EQ(session.driver.Text("Canvas/PingLb"), line) << "the label keeps its last text";
}

} // namespace
} // namespace tabletest
