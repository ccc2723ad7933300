// The dispatcher itself: the case runner of the route tables, exact route names, routes that
// need the world without one, and bodies that do not read.
#include "messaging/PushDispatch.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/messaging/PushScene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

namespace testkit {
namespace {

using Kestrum::NodeRef;
using Kestrum::JSON::Parse;
using RozIz::client::CPlayer;
using RozIz::Libs::PushDispatch;

// One push is delivered to a fresh scene and the recorded calls are compared as a whole list, so a
// missing call, an extra one or a changed order all fail. A case with no calls states that the
// push has no recorded effect.
TEST_P(PushCaseTest, HasExactlyItsEffects) {
    const PushCase& push = GetParam();
    PushScene scene;
    if (push.arrange) {
        push.arrange(scene);
    }
    // Seating players and other preparations may record calls of their own, so the log is cleared
    // after arranging and right before the push.
    scene.log.Clear();
    scene.Push(push.route, push.body);
    std::vector<std::string> expected;
    // Expected calls are expanded against this very scene, because some of their parts may be
    // known only once the scene exists.
    std::transform(push.calls.begin(), push.calls.end(), std::back_inserter(expected),
                   [&](const std::string& call) { return scene.Expand(call); });
    EXPECT_EQ(scene.log.Calls(), expected);
    // The check runs last and covers state that leaves no call in the log, such as an unchanged
    // balance or level.
    if (push.check) {
        push.check(scene);
    }
}

// The set holds 22 names. A route added to or removed from the table has to be changed here as
// well, which makes such a change deliberate.
TEST(PushDispatchTest, TheRouteTableHoldsEveryPushRouteOnce) {
    const std::set<std::string_view> expected{
        "OnEnterPlayer",  "OnLeavePlayer", "OnShoot",           "OnObjectDie", "OnUpdateCash",    "OnRefundBullet",
        "OnUpdateObject", "OnItemUse",     "OnRemoveAllObject", "OnNewState",  "OnUpdateJackpot", "OnChat",
        "OnUseBomb",      "OnEndSolo",     "OnInviteSolo",      "OnLevelUp",   "onBcJackpot",     "onSlotJp",
        "reloadCash",     "onAlert",       "onTaiXiuChat",      "tx0"};
    std::set<std::string_view> names;
    for (const PushDispatch::Route& route : PushDispatch::Routes()) {
        // insert reports false in second when the name is already there; comparing the sets at the
        // end could not reveal a duplicate.
        EXPECT_TRUE(names.insert(route.name).second) << route.name << " twice";
        EXPECT_NE(route.handle, nullptr) << route.name;
        EXPECT_EQ(PushDispatch::Find(route.name), route.handle);
    }
    EXPECT_EQ(names, expected);
}

TEST(PushDispatchTest, NamesMatchExactlyAndCaseSensitively) {
    PushScene scene;
    // The shot names bob, so he has to be seated; otherwise even the correctly spelled route would
    // do nothing and the test would prove little.
    scene.SeatOther();
    scene.log.Clear();
    const std::string shot = R"({"type":1,"cash":"12000","playerId":"bob","rad":0.5,"target":-1})";
    // The near misses differ in case, by a blank at either end, or by one letter too few or too
    // many. OnLevelUp and OnInviteSolo are real routes, but their handlers have no effect.
    for (const char* route : {"onShoot", "ONSHOOT", "OnShoot ", " OnShoot", "OnShoo", "OnShootX", "", "TX0",
                              "reloadcash", "OnLevelUp", "OnInviteSolo"}) {
        SCOPED_TRACE(route);
        scene.Push(route, shot);
    }
    EXPECT_TRUE(scene.log.Calls().empty());
    EXPECT_TRUE(scene.world->activeBullets.empty());

    // The same body under the exact name has its full effect, so the silence before was due to the
    // names alone. The cash arrives as text and is read as a number, and the angle of 0.5 radians
    // is passed on as 28.6479 degrees.
    scene.Push("OnShoot", shot);
    EXPECT_EQ(scene.log.Calls(), (std::vector<std::string>{"ChangeBalance(1,12000)", "sound.Gun()", "Shoot(1,28.6479)",
                                                           "OtherPlayerChangeGun(1,1)"}));
}

TEST(PushDispatchTest, WithoutAnAttachedWorldOnlyTheRoutesThatNeedNoneAct) {
    PushScene scene;
    std::shared_ptr<FakeNetworkClient> transport;
    // The scene supplies the account, the popups and the log, while this second client has no
    // world attached. Its factory fills transport during construction, so pushes can be fed to
    // this client and not to the scene's own.
    RozIz::Libs::RozIzClient bare(false, "127.0.0.1", 8888,
                                  RozIz::Libs::FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)});
    // One body carries the fields of all the routes below, so a route that stays silent does so
    // for want of a world and not for want of a field.
    const NodeRef everyField = Parse(R"({"playerId":"me","posIndex":2,"data":{"cash":1},"reason":1,"type":1,)"
                                     R"("cash":"12000","rad":0.5,"target":-1,"id":1,"time":5,"value":"10",)"
                                     R"("cashGain":1,"expGain":1,"scr":2,"state":3,"msg":"hi","item":3})");
    for (const char* route :
         {"OnEnterPlayer", "OnLeavePlayer", "OnShoot", "OnObjectDie", "OnUpdateCash", "OnRefundBullet",
          "OnUpdateObject", "OnItemUse", "OnRemoveAllObject", "OnNewState", "OnChat", "OnUseBomb"}) {
        transport->Push(route, everyField);
    }
    transport->Push("OnEndSolo", Parse(R"({"winner":"me","winCash":50})"));
    transport->Push("reloadCash", Parse(R"({"userid":7,"changeCash":500,"reason":"r"})"));
    CPlayer::roomType = RozIz::client::RoomType::Solo;
    bare.Update();
    // Twelve routes leave no trace. The duel's end and the balance change still act, the latter
    // with 1000 + 500 = 1500 and without a seat update.
    EXPECT_EQ(scene.log.Calls(),
              (std::vector<std::string>{"EndSolo(me,50)", "GM.ChangeBalance(1500,r)", "ACTION_UPDATE_CASH(1500)",
                                        "ACTION_UPDATE_CASH_SLOT(1500)", "UpdatePlayerCashWhenServer(1500)",
                                        "Alert(Số dư tài khoản thay đổi 500\nLý do: r,true)"}));
    // The body names the own player and position 2, so an OnEnterPlayer that did part of its work
    // before looking for the world would show here.
    EXPECT_EQ(CPlayer::posIndex, 0);
}

TEST(PushDispatchTest, ABodyThatDoesNotReadIsDroppedWholeAndLogged) {
    // Has to exist before the push, as it gathers only the lines written during its lifetime.
    platform::log::Capture debug;
    PushScene scene;
    scene.SeatOther();
    scene.log.Clear();
    // "cash" is valid and stands before the unreadable "cashGain". A handler that applied fields
    // while reading would already have set 7000.
    scene.Push("OnUpdateCash", R"({"playerId":"bob","cash":7000,"cashGain":"many","expGain":1})");
    EXPECT_TRUE(scene.log.Calls().empty());
    EXPECT_EQ(scene.world->getPlayer("bob")->Cash, 5000) << "no field is applied before all have read";
    EXPECT_TRUE(debug.Contains("Push OnUpdateCash failed"));
}

// Every field a handler reads, each set to one hostile value, on every route, with a seated
// table, a loaded sea and fish views: nothing may crash, overflow or read out of bounds.
TEST(PushDispatchTest, HostileValuesInEveryFieldOfEveryRouteNeverCrash) {
    const platform::log::Capture quiet; // most of them are dropped, each with a line
    const std::vector<std::string> fields{
        "playerId", "posIndex",    "data",     "reason",   "type",    "cash",     "rad",     "target",
        "id",       "time",        "value",    "cashGain", "expGain", "scr",      "state",   "world",
        "msg",      "winner",      "winCash",  "nickname", "blind",   "userid",   "newCash", "changeCash",
        "content",  "currentCash", "gainCash", "refund",   "item",    "duration", "h",       "t"};
    // The values cover wrong kinds, nested lists with bad items, empty and tagged texts, the edges
    // of the integer types, a number in text too long for 64 bits, and floating-point values that
    // no integer can hold.
    const std::vector<NodeRef> hostile{
        NodeRef(nullptr),
        Parse("[]"),
        Parse("{}"),
        Parse(R"({"players":[{"playerId":"bob","cash":"x"}],"objects":[7]})"),
        NodeRef("x"),
        NodeRef(""),
        NodeRef("<color=red>"),
        NodeRef(true),
        NodeRef(-1),
        NodeRef(std::numeric_limits<std::int32_t>::min()),
        NodeRef(std::numeric_limits<std::int64_t>::max()),
        NodeRef(std::numeric_limits<std::int64_t>::min()),
        NodeRef("99999999999999999999"),
        NodeRef(1e300),
        NodeRef(std::numeric_limits<float>::quiet_NaN()),
        NodeRef(std::numeric_limits<float>::infinity()),
    };
    // Handlers take different paths in a duel, so both room types are tried: 2 types, 16 values
    // and 22 routes make 704 pushes.
    for (const bool solo : {false, true}) {
        for (std::size_t value = 0; value < hostile.size(); ++value) {
            SCOPED_TRACE(hostile[value].ToString());
            // Each value gets a new scene, but all routes run on that one scene. Later routes
            // therefore also meet whatever state the earlier ones left.
            PushScene scene;
            scene.LoadSea();
            // The own seat and, below, the account start at the largest 64-bit value, so adding
            // even 1 without a check would overflow.
            scene.SeatOwn(std::numeric_limits<std::int64_t>::max());
            scene.SeatOther();
            scene.net->AddFishView(scene.fishId, 10);
            CPlayer::balance = std::numeric_limits<std::int64_t>::max();
            CPlayer::roomType = solo ? RozIz::client::RoomType::Solo : RozIz::client::RoomType::Freedom;
            // Taking the routes from the table itself means that a newly added one is covered
            // without touching this test. A new field name, however, has to be added to the list
            // above by hand.
            for (const PushDispatch::Route& route : PushDispatch::Routes()) {
                const NodeRef body = Kestrum::JSONObject::Make();
                for (const std::string& field : fields) {
                    body->Add(field, hostile[value]);
                }
                scene.PushBody(route.name, body);
            }
            // Some bad values would do harm only when the world next moves its objects, such as an
            // angle that is not a number, so one step is run after the pushes. There is nothing to
            // compare: the test passes by getting through.
            scene.world->Update(0.1F);
        }
    }
}

} // namespace
} // namespace testkit
