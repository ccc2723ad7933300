// Balance labels after the server's pushes and the dice game's broadcast: the label of the
// seat's local place, the session's balance only for the own seat.
#include "tests/table/TableScene.hpp"

#include "shell/session/BroadcastReceiver.hpp"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

using RozIz::client::CPlayer;
using shell::session::BroadcastReceiver;

// The player sits at server seat 2, so the view is turned round: server seat 0 is drawn at
// local seat 2 (top right) and the own seat at local seat 0.
class TableBalances : public ::testing::Test {
protected:
    TableBalances() {
        scene.Enter("me", 2, 5000, "Me");
        scene.Enter("bob", 0, 3000, "Bob");
        scene.ShowTable();
    }

    TableScene scene;
};

TEST_F(TableBalances, EachPushWritesTheLabelOfTheSeatsLocalPlace) {
    const struct {
        const char* route;
        const char* body;
        int local;
        const char* shown;
    } pushes[] = {
        {"OnUpdateCash", R"({"playerId":"bob","cash":1234567,"cashGain":0,"expGain":0,"scr":0,"value":0})", 2,
         "1,234,567"},
        {"OnRefundBullet", R"({"playerId":"bob","cash":1234577})", 2, "1,234,577"},
        {"OnShoot", R"({"playerId":"bob","cash":"1234467","type":1,"rad":1.5,"target":-1})", 2, "1,234,467"},
        {"OnUpdateCash", R"({"playerId":"me","cash":4990,"cashGain":0,"expGain":0,"scr":0,"value":0})", 0, "4,990"},
        {"OnRefundBullet", R"({"playerId":"me","cash":5010})", 0, "5,010"},
    };
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.body);
        scene.Push(push.route, push.body);
        EXPECT_EQ(scene.BalanceText(push.local), push.shown);
    }
    EXPECT_EQ(scene.BalanceText(0), "5,010");
    EXPECT_EQ(scene.BalanceText(2), "1,234,467");
}

TEST_F(TableBalances, OnlyTheOwnSeatsBalanceIsTheSessions) {
    scene.table().ChangeBalance(0, 777);
    EXPECT_EQ(CPlayer::balance, 5000);
    EXPECT_EQ(scene.BalanceText(2), "777");
    scene.table().ChangeBalance(2, 888);
    EXPECT_EQ(CPlayer::balance, 888);
    EXPECT_EQ(scene.BalanceText(0), "888");
}

TEST_F(TableBalances, TheDiceGamesBalanceShowsOnTheOwnSeatWhileTheTableLives) {
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_GAME, std::int64_t{42000});
    EXPECT_EQ(scene.BalanceText(0), "42,000");
    EXPECT_EQ(CPlayer::balance, 42000);
    // A payload of another kind is not a balance.
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_GAME, std::string("42"));
    EXPECT_EQ(scene.BalanceText(0), "42,000");
}

TEST(TableBalancesLifetime, TheTablesListenersGoWithTheTable) {
    {
        TableScene scene;
        scene.Enter("me", 0, 5000, "Me");
    }
    // A later listener finds the actions free again.
    bool heard = false;
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_CASH_GAME,
                                [&heard](const std::any&) { heard = true; });
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_GAME, std::int64_t{1});
    BroadcastReceiver::UnRegister(BroadcastReceiver::ACTION_UPDATE_CASH_GAME);
    EXPECT_TRUE(heard);
    EXPECT_EQ(CPlayer::balance, 0);
}

} // namespace
} // namespace tabletest
