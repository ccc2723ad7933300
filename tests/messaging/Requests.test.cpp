// Every request of the facade: its route, its body keys in wire order and the kind of each
// value, which decides its wire tag. Typed ints of 0..65535 travel as u16, typed longs of
// 0..2^32-1 as u32; texts are typed by their content ("7" is an i8, "0912" stays a text).
#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace RozIz::Libs {
namespace {

using client::GameId;
using testkit::FakeNetworkClient;

// One expected request: the route, the call that should produce it and the body as the fake
// transport prints it, each value written as key=kind:value in the order of sending.
struct Golden {
    const char* route;
    std::function<void(RozIzClient&)> send;
    const char* body;
};

// Real callbacks that do nothing, because these tests look only at what is sent and no reply is
// ever given.
const NodeCallback Ignore = [](const Kestrum::NodeRef&) {};
const IntCallback IgnoreInt = [](std::int32_t) {};

// The kind shows how the facade types a parameter, so the same number may differ between routes:
// the version 7 is u16 in quickLogin but u32 in verifyGoogle. Values outside the unsigned ranges
// fall back to signed kinds: level 70000 is i32, cash -1 is i64. Texts made of digits shrink to
// the smallest fitting kind, as with "12" to i8, "4821" to i16 and the password "123456" to i32,
// while a leading zero keeps "0912345678" a text. A new request needs a row of its own here.
const Golden Requests[] = {
    // Account.
    {"quickLogin",
     [](RozIzClient& c) { c.QuickLogin("dev-1", "android", "vi", "vn.roziz.client", 7, "SELKAMORN_ADR", Ignore); },
     "{deviceId=str:dev-1, platform=str:android, language=str:vi, appId=str:vn.roziz.client, vcode=u16:7, "
     "cp=str:SELKAMORN_ADR}"},
    {"loginFb",
     [](RozIzClient& c) {
         // The order of the arguments is not the order on the wire: the Facebook id is passed
         // first but written next to last, after the device fields and the full name.
         c.LoginFacebook("fb99", "Lê Văn Tám", "http://a/b.png", "dev-1", "android", "vi", "app", 7, "cp", Ignore);
     },
     "{deviceId=str:dev-1, platform=str:android, language=str:vi, appId=str:app, vcode=u16:7, cp=str:cp, "
     "fullname=str:Lê Văn Tám, facebookID=str:fb99, avatar=str:http://a/b.png}"},
    {"login", [](RozIzClient& c) { c.Login("camap", "123456", "dev-1", "app", 7, Ignore); },
     "{username=str:camap, password=i32:123456, deviceId=str:dev-1, appId=str:app, vcode=u16:7}"},
    {"register", [](RozIzClient& c) { c.Register("camap", "pa55", "dev-1", "android", "vi", "app", 7, "cp", Ignore); },
     "{deviceId=str:dev-1, platform=str:android, language=str:vi, username=str:camap, password=str:pa55, "
     "appId=str:app, vcode=u16:7, cp=str:cp}"},
    {"checkVersion", [](RozIzClient& c) { c.CheckVersion(1, Ignore); }, "{vcode=u16:1}"},
    {"getCapcha", [](RozIzClient& c) { c.GetCapcha(Ignore); }, "{}"},
    {"updateNickname", [](RozIzClient& c) { c.UpdateNickname("Cá Mập", Ignore); }, "{nickname=str:Cá Mập}"},
    {"updateProfile", [](RozIzClient& c) { c.UpdateProfile("", "12", Ignore); }, "{avatar=i8:12, phone=str:}"},
    {"getProfile", [](RozIzClient& c) { c.GetProfile(5'000'000'000, Ignore); }, "{userId=i64:5000000000}"},
    {"changePassword", [](RozIzClient& c) { c.ChangePass("old", "new", Ignore); },
     "{oldPass=str:old, newPass=str:new}"},
    {"verifyPhone", [](RozIzClient& c) { c.VerifyPhone("0912345678", Ignore); }, "{phone=str:0912345678}"},
    {"verifyPin", [](RozIzClient& c) { c.VerifyPin("0912345678", "4821", Ignore); },
     "{phone=str:0912345678, pin=i16:4821}"},
    {"report", [](RozIzClient& c) { c.ReportUser(77, "dev-1", "app", 7, "spam", Ignore); },
     "{userId=u32:77, deviceId=str:dev-1, appId=str:app, versionCode=u16:7, reason=str:spam}"},
    {"feedback", [](RozIzClient& c) { c.SendFeedback("hay quá", Ignore); }, "{content=str:hay quá}"},
    // Shop.
    {"cardIn", [](RozIzClient& c) { c.CardIn("VTT", "SR01", "0123", 100000, "SELKAMORN_ADR", 2, Ignore); },
     "{seri=str:SR01, number=str:0123, telco=str:VTT, cash=i32:100000, provider=str:SELKAMORN_ADR, platform=u16:2}"},
    {"cashOut", [](RozIzClient& c) { c.CashOut("VMS", 50000, Ignore); }, "{cash=u32:50000, telco=str:VMS}"},
    {"cancelCashOut", [](RozIzClient& c) { c.CancelCashOut(981, 20000, Ignore); },
     "{transId=u32:981, price=u32:20000}"},
    {"chargingHistory", [](RozIzClient& c) { c.ChargingHistory(Ignore); }, "{}"},
    {"cashOutHistory", [](RozIzClient& c) { c.CashOutHistory(Ignore); }, "{}"},
    {"cashHistory", [](RozIzClient& c) { c.CashHistory(Ignore); }, "{}"},
    {"getIapItem", [](RozIzClient& c) { c.getIapItems("app", 7, Ignore); }, "{appId=str:app, versionCode=u32:7}"},
    {"verifyGoogle", [](RozIzClient& c) { c.iapGoogle("{x}", "sig", "app", 7, "rcpt", Ignore); },
     "{signedData=str:{x}, signature=str:sig, appId=str:app, versionCode=u32:7, receipt=str:rcpt}"},
    {"verifyApple", [](RozIzClient& c) { c.IapApple("gold1", "rcpt", "app", 7, Ignore); },
     "{productId=str:gold1, receipt=str:rcpt, appId=str:app, versionCode=u32:7}"},
    {"giftCode", [](RozIzClient& c) { c.GiftCode("TET2024", Ignore); }, "{code=str:TET2024}"},
    // Community.
    {"topWeek", [](RozIzClient& c) { c.GetTopWeek(50, 0, Ignore); }, "{limit=u16:50, index=u16:0}"},
    {"topMonth", [](RozIzClient& c) { c.GetTopMonth(50, 0, Ignore); }, "{limit=u16:50, index=u16:0}"},
    {"topWeekRank", [](RozIzClient& c) { c.GetRankWeek(Ignore); }, "{}"},
    {"topMonthRank", [](RozIzClient& c) { c.GetRankMonth(Ignore); }, "{}"},
    {"getTopPrizes", [](RozIzClient& c) { c.GetTopPrizes(true, Ignore); }, "{isWeek=bool:true}"},
    {"topeventcashin", [](RozIzClient& c) { c.GetTopCashIn(10, Ignore); }, "{limit=u16:10}"},
    {"topCash", [](RozIzClient& c) { c.GetTopCash(10, Ignore); }, "{limit=u16:10}"},
    {"topLevel", [](RozIzClient& c) { c.GetTopLevel(10, Ignore); }, "{limit=u16:10}"},
    {"rankCash", [](RozIzClient& c) { c.GetRankCash(-1, IgnoreInt); }, "{cash=i64:-1}"},
    {"rankLevel", [](RozIzClient& c) { c.GetRankLevel(70000, IgnoreInt); }, "{level=i32:70000}"},
    {"getJackpot", [](RozIzClient& c) { c.GetJackpot(Ignore); }, "{}"},
    {"getJackpotHistory", [](RozIzClient& c) { c.GetJackpotHistory(50, Ignore); }, "{limit=u16:50}"},
    {"getBcHistory", [](RozIzClient& c) { c.GetHistory(Ignore); }, "{}"},
    {"getAnnouncement", [](RozIzClient& c) { c.GetAnnouncement(Ignore); }, "{}"},
    {"readAnnouncement", [](RozIzClient& c) { c.ReadAnnounce(12, Ignore); }, "{Id=u16:12}"},
    {"delAnnouncement", [](RozIzClient& c) { c.DelAnnouce(12, Ignore); }, "{Id=u16:12}"},
    {"getAnnounces", [](RozIzClient& c) { c.GetAnnounces(3, Ignore); }, "{cate=u8:3}"},
    {"getEvents", [](RozIzClient& c) { c.GetEvents(Ignore); }, "{}"},
    {"getMessages", [](RozIzClient& c) { c.GetMessages(Ignore); }, "{}"},
    {"getPendingMessages", [](RozIzClient& c) { c.GetPendingMessages(Ignore); }, "{}"},
    {"getFreeGoldList", [](RozIzClient& c) { c.GetFreeGoldList(Ignore); }, "{}"},
    {"getDailyItems", [](RozIzClient& c) { c.GetDailyItem(Ignore); }, "{}"},
    {"getDailyStatus", [](RozIzClient& c) { c.GetDailyStatus(Ignore); }, "{}"},
    {"lastTimeViewAds", [](RozIzClient& c) { c.GetLastTimeViewAds(1, Ignore); }, "{type=u16:1}"},
    {"viewAds", [](RozIzClient& c) { c.FinishViewAds(1, Ignore); }, "{type=u16:1}"},
    // Fish table.
    {"ping", [](RozIzClient& c) { c.Ping(); }, "{}"},
    {"state", [](RozIzClient& c) { c.SyncState(); }, "{}"},
    {"bestServer", [](RozIzClient& c) { c.GetBestServer(2, IgnoreInt); }, "{blindIndex=u16:2, ws=u16:0}"},
    {"play", [](RozIzClient& c) { c.PlayNow("camap", "p4ss", 1, "app", 7, 0, true, {}); },
     "{playerId=str:camap, password=str:p4ss, index=u16:1, appId=str:app, vcode=u16:7, tableId=u16:0, solo=u16:1}"},
    {"chat", [](RozIzClient& c) { c.Chat(":)"); }, "{msg=str::)}"},
    {"quit", [](RozIzClient& c) { c.QuitGame(Ignore); }, "{}"},
    {"useBombItem", [](RozIzClient& c) { c.UseBomb(3, Ignore); }, "{type=u16:3}"},
    {"soloInvite", [](RozIzClient& c) { c.InviteSolo(Ignore); }, "{}"},
    // Dice game.
    {"openTx", [](RozIzClient& c) { c.OpenTX(Ignore); }, "{}"},
    {"closeTx", [](RozIzClient& c) { c.CloseTX(Ignore); }, "{}"},
    {"chatTx", [](RozIzClient& c) { c.ChatTX("tài", Ignore); }, "{msg=str:tài}"},
    {"chatTxHistory", [](RozIzClient& c) { c.ChatTXHistory(Ignore); }, "{}"},
    {"tx1", [](RozIzClient& c) { c.GetTaiXiuState(Ignore); }, "{}"},
    {"tx2", [](RozIzClient& c) { c.BetTaiXiu(1, 10000, Ignore); }, "{Slot=u8:1, CashBet=u32:10000}"},
    {"tx3", [](RozIzClient& c) { c.GetTaiXiuHistory(Ignore); }, "{}"},
    {"tx4", [](RozIzClient& c) { c.GetTaiXiuGraph(Ignore); }, "{}"},
    {"tx5", [](RozIzClient& c) { c.GetTaiXiuHonor(Ignore); }, "{}"},
    // Slot screens.
    {"SL0", [](RozIzClient& c) { c.GetSlotGlory("slot1", Ignore); }, "{name=str:slot1}"},
    {"SL1", [](RozIzClient& c) { c.GetSlotJackpot("slot1", 0, Ignore); }, "{name=str:slot1, Blind=u32:0}"},
    {"SL2",
     [](RozIzClient& c) {
         // The elements of a list are typed by their size and not as u16 like a single typed int:
         // 1 and 20 fit into i8, while 200 is above 127 and becomes u8. The blind of 1000 is a
         // typed long and so travels as u32.
         c.SpinSlot("slot1", {1, 20, 200}, 1000, Ignore);
     },
     "{name=str:slot1, Lines=[i8:1, i8:20, u8:200], Blind=u32:1000}"},
    {"SL3", [](RozIzClient& c) { c.GetSlotHistory("slot2", Ignore); }, "{name=str:slot2}"},
    {"SL4", [](RozIzClient& c) { c.GetPrevStateSlot("slot3", Ignore); }, "{name=str:slot3}"},
    // Mini games.
    {"MPK0", [](RozIzClient& c) { c.GetMiniPokerGlory(Ignore); }, "{}"},
    {"MPK1", [](RozIzClient& c) { c.GetMiniPokerJackpot(100, Ignore); }, "{Blind=u32:100}"},
    {"MPK2", [](RozIzClient& c) { c.SpinMiniPoker(1000, Ignore); }, "{Blind=u32:1000}"},
    {"MPK3", [](RozIzClient& c) { c.GetMiniPokerHistory(Ignore); }, "{}"},
    {"SL3s0", [](RozIzClient& c) { c.GetMiniSlot2SubGlory(Ignore); }, "{}"},
    {"SL3s1", [](RozIzClient& c) { c.GetMiniSlot2SubJackpot(100, Ignore); }, "{Blind=u32:100}"},
    {"SL3s2", [](RozIzClient& c) { c.SpinMiniSlot2Sub(100, Ignore); }, "{Blind=u32:100}"},
    {"SL3s3", [](RozIzClient& c) { c.GetMiniSlot2SubHistory(Ignore); }, "{}"},
    {"SL330", [](RozIzClient& c) { c.GetMiniSlotGlory(Ignore); }, "{}"},
    {"SL331", [](RozIzClient& c) { c.GetMiniSlotJackpot(100, Ignore); }, "{Blind=u32:100}"},
    {"SL332", [](RozIzClient& c) { c.SpinMiniSlot(10'000'000'000, {5}, Ignore); },
     "{Blind=i64:10000000000, Lines=[i8:5]}"},
    {"SL333", [](RozIzClient& c) { c.GetMiniSlotHistory(Ignore); }, "{}"},
    // Card rooms.
    {"rs103", [](RozIzClient& c) { c.ListRoom(GameId::TLMN, 2, Ignore); }, "{gid=u16:1, rank=u16:2}"},
    {"rs102", [](RozIzClient& c) { c.JoinTable(GameId::POKER, 123456789012, "", false, Ignore); },
     "{gid=u16:6, rid=i64:123456789012, password=str:, toView=bool:false}"},
};

// The facade is wired to a fake transport that records what is sent. Nothing is answered in these
// tests, so requests simply pile up in sent() and can be read back by position or by route.
class RequestsTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeNetworkClient> transport;
    RozIzClient client{false, "127.0.0.1", 8888, FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)}};
};

// One facade sends the whole table in turn, so a row must not depend on a fresh client. Bodies are
// compared as text, which makes a changed key order or a changed kind fail just like a wrong
// value.
TEST_F(RequestsTest, EachRequestSendsItsRouteAndBodyInWireOrder) {
    for (const Golden& golden : Requests) {
        // Names the row in the message of a failure, since all rows share the checks below.
        SCOPED_TRACE(golden.route);
        // Counting before and after proves that a call sends exactly one message. The assertion
        // also protects back() below from reading the message of an earlier row.
        const std::size_t before = transport->sent().size();
        golden.send(client);
        ASSERT_EQ(transport->sent().size(), before + 1);
        const FakeNetworkClient::Sent& sent = transport->sent().back();
        EXPECT_EQ(sent.route, golden.route);
        // A request expects an answer and therefore carries a message id above zero; shots, in the
        // test below, are notifications with id 0.
        EXPECT_FALSE(sent.notify);
        EXPECT_GT(sent.msgId, 0);
        EXPECT_EQ(sent.body, golden.body);
    }
}

// Two shots with different values in every field show that the shared body is fully overwritten
// and keeps its key order.
TEST_F(RequestsTest, ShotsReuseOneBodyWhoseKeyOrderIsThatOfTheFirstShot) {
    client.Shoot(0.5F, 1, -1, false, false);
    client.Shoot(-1.25F, 3, 17, true, true);
    ASSERT_EQ(transport->sent().size(), 2U);
    for (const auto& sent : transport->sent()) {
        EXPECT_EQ(sent.route, "shoot");
        EXPECT_TRUE(sent.notify);
        EXPECT_EQ(sent.msgId, 0);
        // The id of a notification is zero but still present in the envelope, and it is tagged as
        // an unsigned short.
        EXPECT_EQ(sent.envelope["msgId"]->GetJsonType(), Kestrum::JSONBinaryTag::UShortValue);
    }
    // The body text was taken when the shot was sent, so it still shows 0.5 after the second shot
    // has changed the shared node. The missing target -1 lies below the u16 range and travels as
    // i32.
    EXPECT_EQ(transport->sent()[0].body,
              "{rad=f32:0.5, type=u16:1, target=i32:-1, rapidFire=bool:false, auto=bool:false}");
    // The same key changes its kind together with its value: target was i32 for -1 and is u16 for
    // 17.
    EXPECT_EQ(transport->sent()[1].body,
              "{rad=f32:-1.25, type=u16:3, target=u16:17, rapidFire=bool:true, auto=bool:true}");
    // Because both envelopes point to one node, reading data from an older shot gives the values
    // of the latest one. Checks on an earlier shot have to use its body text.
    EXPECT_EQ(transport->sent()[0].envelope["data"], transport->sent()[1].envelope["data"]) << "one object per facade";
    EXPECT_EQ(transport->PendingCount(), 0U) << "a notification keeps no callback";
}

// The name is kept as soon as play is sent, without waiting for a reply; ShootRandom later relies
// on it. The solo flag goes out as the number 0 or 1, unlike toView of rs102, which is a bool.
TEST_F(RequestsTest, PlayRemembersThePlayerName) {
    client.PlayNow("camap", "p", 1, "app", 7, 3, false, {});
    EXPECT_EQ(client.MyName(), "camap");
    EXPECT_EQ(
        transport->LastSent("play")->body,
        "{playerId=str:camap, password=str:p, index=u16:1, appId=str:app, vcode=u16:7, tableId=u16:3, solo=u16:0}");
}

TEST_F(RequestsTest, TheBestServerOfAStartingCashAsksForTheRoomItAffords) {
    // A thousand times the blind of table 2. The variable is a std::int64_t on purpose of this
    // case: for the plain int 2 the table above expects the number itself as blindIndex.
    const std::int64_t cash = Config::GetTableBlind(2) * 1000;
    client.GetBestServer(cash, IgnoreInt);
    // The expected index is asked from Config instead of being written out, so the test still
    // holds when the blinds are changed.
    EXPECT_EQ(transport->LastSent("bestServer")->body,
              "{blindIndex=u16:" + std::to_string(Config::GetTableBlindIndexForPlayer(cash)) + ", ws=u16:0}");
}

TEST_F(RequestsTest, ARandomShotAimsNearTheOwnSeatsDiagonal) {
    // The seed is fixed so that the test can repeat the draw with a second generator further down.
    auto world = std::make_shared<GameRozIz>(-1, TableRoomType::Freedom, std::make_unique<SeededRandom>(11));
    client.AttachWorld(world);
    client.ShootRandom(2);
    // The world is attached but no name is known yet, so the facade cannot tell which seat is its
    // own and sends nothing.
    EXPECT_FALSE(transport->LastSent("shoot")) << "nothing before play names the player";

    client.PlayNow("camap", "p", 1, "app", 7, 0, false, {});
    // The name must be the one given to PlayNow, because that is how the facade's player is found
    // in the world.
    ASSERT_NE(world->RegisterPlayer("camap", 2, Kestrum::JSON::Parse(R"({"cash":500})")), nullptr);
    // An ordinary shot first fills the shared body with target 42 and rapid fire. The random shot
    // after it sets only the angle and the type, so these values must still be there.
    client.Shoot(0.5F, 1, 42, true, false);
    client.ShootRandom(3);

    // Starts from the same seed and takes the first draw. This matches only if nothing before the
    // random shot drew from the world's generator, including the refused ShootRandom above.
    SeededRandom same(11);
    // The draw is spread over 60 degrees around zero, turned into radians with 3.14 and shifted by
    // -2.355, which is three quarters of 3.14. A draw of 0.5 gives 0 degrees and so -2.355; a draw
    // of 0 gives -30 degrees and about -2.878. The casts and the short 3.14 have to stay as they
    // are, because the next check compares exactly.
    const double expected = static_cast<float>(same.NextDouble() * 60 - 30) * 3.14 / 180 - 2.355;
    const Kestrum::NodeRef body = transport->LastSent("shoot")->envelope["data"];
    EXPECT_EQ(body["rad"]->AsFloat(), static_cast<float>(expected));
    // Thirty degrees are about 0.523 in radians, so 0.53 covers the whole spread to either side.
    EXPECT_NEAR(body["rad"]->AsFloat(), -2.355F, 0.53F);
    // The angle is copied from the body itself, since its value was checked above; this line is
    // about the remaining fields and their kinds.
    EXPECT_EQ(transport->LastSent("shoot")->body,
              "{rad=f32:" + body["rad"]->Value() + ", type=u16:3, target=u16:42, rapidFire=bool:true, auto=bool:false}")
        << "the other fields keep the previous shot's values";
}

} // namespace
} // namespace RozIz::Libs
