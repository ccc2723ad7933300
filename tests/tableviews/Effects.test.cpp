// The effect pools: their sizes, nets, coin groups with their timings, the animated coins of
// a golden frog, floating values in a mirrored sea, and a storm of effects that never grows a
// pool.
#include "tests/tableviews/SeaTable.hpp"

#include "table/views/Parking.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tableviews {
namespace {

using platform::engine::Vec2;
using RozIz::client::AnimCoin;
using RozIz::client::Coin;

// The position is relative to the parent and loses its z, so it compares directly with a Vec2 but
// is not where the object is drawn.
[[nodiscard]] Vec2 Local(const platform::engine::GameObject& object) {
    return object.transform().localPosition().xy();
}

// Counts the object itself and, by recursion, everything below it, so a leaf gives 1. Inactive
// children count too, which is why objects parked in a pool are included.
[[nodiscard]] int CountObjects(const platform::engine::GameObject& object) {
    int count = 1;
    for (int i = 0; i < object.childCount(); ++i) {
        count += CountObjects(*object.GetChild(i));
    }
    return count;
}

// Counts the scene under three roots. It complements Sizes: an object created under one of these
// roots without being entered in a pool shows up here and not there.
[[nodiscard]] int SeaObjects(const SeaTable& sea) {
    return CountObjects(sea.driver.Find("World")) + CountObjects(sea.driver.Find("Coins")) +
           CountObjects(sea.driver.Find("AnimCoins"));
}

// Adds up whole pools, free and in use together, so the sum stays put while effects come and go
// and changes only when a pool gains or loses an object.
[[nodiscard]] std::size_t Sizes(const table::views::EffectPools& effects) {
    return effects.gridPool().size() + effects.earnPool().size() + effects.coinPool().size() +
           effects.animCoinPool().size();
}

// With F free bullets and 9 fish the pools hold F nets, 9 floating values, 2F coins and F animated
// coins, which makes 4F + 9 together. F is read from the world rather than written down, so the
// test holds for other bullet pool sizes.
TEST(EffectPools, AreSizedFromTheWorldAtTheBuildAndNotMadeTwice) {
    SeaTable sea({.fish = 9});
    const auto& effects = sea.views().effects();
    const std::size_t freeBullets = sea.world->bulletPool.size();
    EXPECT_EQ(effects.gridPool().size(), freeBullets);
    EXPECT_EQ(effects.earnPool().size(), 9U);
    EXPECT_EQ(effects.coinPool().size(), 2 * freeBullets);
    EXPECT_EQ(effects.animCoinPool().size(), freeBullets);
    EXPECT_EQ(sea.views().allFish().size(), 9U + sea.world->allSpecialObjects.size());
    EXPECT_EQ(sea.views().allBullet().size(), freeBullets);
    // The loading panel hears of every normal fish's view, not of the specials.
    EXPECT_EQ(sea.host->viewsBuilt, 9);
    // The loop body runs only when something is wrong, and then reports each stray coin by its
    // address.
    for (const auto& held : effects.coinPool().inUse()) {
        ADD_FAILURE() << "a coin in use after the build: " << held.Get();
    }
    const auto& coins = sea.driver.Find("Coins");
    EXPECT_EQ(coins.childCount(), static_cast<int>(2 * freeBullets));
    for (int i = 0; i < coins.childCount(); ++i) {
        EXPECT_FALSE(coins.GetChild(i)->activeSelf());
        EXPECT_EQ(Local(*coins.GetChild(i)), table::views::ParkedAt);
    }

    // Building again for the same world must add nothing: the total is still 4F + 9, and the coin
    // parent has no new children.
    sea.views().buildWorld(sea.world);
    EXPECT_EQ(Sizes(effects), 4 * freeBullets + 9);
    EXPECT_EQ(sea.views().allFish().size(), 9U + sea.world->allSpecialObjects.size());
    EXPECT_EQ(coins.childCount(), static_cast<int>(2 * freeBullets));
}

// Asks for far more effects than the pools can serve. Requests beyond the limit have to be met or
// dropped without creating objects, and every pool must be empty of used items once the animations
// have run out.
TEST(EffectPools, AStormOfEffectsNeverGrowsAPoolAndEverythingComesBack) {
    SeaTable sea({.fish = 30});
    sea.Enter("me", 0, "Me");
    sea.Enter("other", 2, "Khách");
    auto& effects = sea.views().effects();
    const std::size_t made = Sizes(effects);
    const int objects = SeaObjects(sea);
    // Three rounds, so that the later ones run on objects that have already been used and given
    // back.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < sea.world->allObjects.size(); ++i) {
            sea.Kill(sea.Object(i).ID, i % 2 == 0 ? "me" : "other", 1000);
        }
        // The coin groups go through server seats 0 to 3 in turn, so landings at every seat are
        // part of the load.
        for (int i = 0; i < 300; ++i) {
            effects.ShowGrid({static_cast<float>(i), 0}, 1);
            effects.ShowCoin({0, 0}, i % 4, 20000, 5, true);
        }
        // Half a second is within the coins' 0.8 s bounce, so none has come back yet. The free
        // count of zero below proves that the storm really reached the coin pool's limit.
        sea.Advance(0.5);
        EXPECT_EQ(Sizes(effects), made);
        EXPECT_EQ(SeaObjects(sea), objects);
        EXPECT_EQ(effects.coinPool().freeCount(), 0U);
        // Health goes back to full so that the next round starts with living fish again.
        for (auto* fish : sea.world->allObjects) {
            fish->Health = fish->MaxHealth;
        }
        // Makes four seconds a round, longer than a coin's bounce, wait and flight and the
        // animated coin that may follow.
        sea.Advance(3.5);
    }
    EXPECT_EQ(Sizes(effects), made);
    EXPECT_EQ(effects.gridPool().inUseCount() + effects.earnPool().inUseCount() + effects.coinPool().inUseCount() +
                  effects.animCoinPool().inUseCount(),
              0U);
    EXPECT_EQ(SeaObjects(sea), objects);
}

// The picture index is startGun + bulletType - 1, so gun 4 with type 2 gives 5 and "net_5".
struct NetCase {
    int startGun;
    int bulletType;
    const char* picture;
};

class NetPicture : public testing::TestWithParam<NetCase> {};

TEST_P(NetPicture, IsTheRoomsEntryAndTheNetGoesBackWhenItsAnimationEnds) {
    const NetCase c = GetParam();
    SeaTable sea({.fish = 1});
    // Set after the build and before the net is shown, so the picture has to be looked up at the
    // time of showing and not stored when the pool is made.
    sea.host->startGun = c.startGun;
    auto& effects = sea.views().effects();
    effects.ShowGrid({120, -40}, c.bulletType);
    ASSERT_EQ(effects.gridPool().inUseCount(), 1U);
    const auto* net = effects.gridPool().inUse()[0].Get();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->picture->sprite(), c.picture);
    EXPECT_EQ(Local(net->gameObject()), (Vec2{120, -40}));
    EXPECT_EQ(net->animator->currentState(), "scale");
    sea.Advance(0.7);
    EXPECT_EQ(effects.gridPool().inUseCount(), 0U);
    // The pointer is still good here because a returned net is only switched off and kept by its
    // pool.
    EXPECT_FALSE(net->gameObject().activeSelf());
}

// The second case gives index -1, which is raised to 0. In the fourth, 8 + 4 - 1 = 11 is the last
// of twelve pictures. In the last, 8 + 6 - 1 = 13 is past the list, and the net is still expected
// to show "net_0".
INSTANTIATE_TEST_SUITE_P(Rooms, NetPicture,
                         testing::Values(NetCase{0, 1, "net_0"}, NetCase{0, 0, "net_0"}, NetCase{4, 2, "net_5"},
                                         NetCase{8, 4, "net_11"}, NetCase{8, 6, "net_0"}));

TEST(Coins, AGroupFallsFiftyApartBouncesAndLeavesInTurn) {
    SeaTable sea({.fish = 1});
    auto& effects = sea.views().effects();
    effects.ShowCoin({-100, 80}, 1, 0, 0, false);
    ASSERT_EQ(effects.coinPool().inUseCount(), 3U);
    // The pointers are copied out first because the in-use list shrinks as coins go back, while
    // the coins themselves live on in the pool.
    std::vector<Coin*> coins;
    for (const auto& held : effects.coinPool().inUse()) {
        coins.push_back(held.Get());
    }
    for (std::size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(coins[i], nullptr);
        EXPECT_EQ(Local(coins[i]->gameObject()), (Vec2{-100 + 50.0f * static_cast<float>(i), 80}));
        EXPECT_EQ(coins[i]->stt, static_cast<int>(i));
        EXPECT_EQ(coins[i]->animator->currentState(), "CoinRotate");
        EXPECT_FLOAT_EQ(coins[i]->transform().localScale().x, Coin::DropScale);
    }
    // A bounce of 0.8 s that ends where it began; then the coins leave 0.3, 0.4 and 0.5 s later.
    sea.Advance(0.8 + 0.25);
    for (auto* coin : coins) {
        EXPECT_NEAR(Local(coin->gameObject()).y, 80, 0.01f);
    }
    // Looked at a little after each coin's time, before the next one's.
    const double leaves[] = {0.3, 0.4, 0.5};
    // Holds the time already played, so each step advances only the difference: from 1.05 s to
    // 1.15, 1.25 and 1.35 s.
    double at = 0.8 + 0.25;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i);
        sea.Advance(Coin::BounceSeconds + leaves[i] + 0.05 - at);
        at = Coin::BounceSeconds + leaves[i] + 0.05;
        EXPECT_NE(Local(coins[i]->gameObject()).x, -100 + 50.0f * static_cast<float>(i));
        // The following coin must still be at its exact starting x, which shows that the coins
        // leave one by one. The last coin has no follower to check.
        if (i + 1 < coins.size()) {
            EXPECT_EQ(Local(coins[i + 1]->gameObject()).x, -100 + 50.0f * static_cast<float>(i + 1));
        }
    }
    EXPECT_EQ(sea.host->coinFlights, 3);
    // Brings the clock to 1.7 s, 0.4 s after the last coin left. No animated coin may follow,
    // since this group was asked for with amount 0 and a false last argument.
    sea.Advance(0.35);
    EXPECT_EQ(effects.coinPool().inUseCount(), 0U);
    EXPECT_EQ(effects.animCoinPool().inUseCount(), 0U);
}

// A null label stands for a case in which no animated coin may appear.
struct GoldenCase {
    std::int64_t amount;
    const char* label;
};

class GoldenCoins : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenCoins, TheThirdCoinEndsInAnAnimatedCoinAtTheSeat) {
    const GoldenCase c = GetParam();
    SeaTable sea({.ownSeat = 1, .fish = 1});
    auto& effects = sea.views().effects();
    // Server seat 3 sits at local seat 2 (top right) when the own seat is 1.
    effects.ShowCoin({0, 0}, 3, c.amount, 77, true);
    // The sum is the bounce, the third coin's wait, its flight and a small margin, 1.7 s in all.
    sea.Advance(0.8 + 0.5 + 0.3 + 0.1);
    if (c.label == nullptr) {
        EXPECT_EQ(effects.animCoinPool().inUseCount(), 0U);
        return;
    }
    ASSERT_EQ(effects.animCoinPool().inUseCount(), 1U);
    const AnimCoin* coin = effects.animCoinPool().inUse()[0].Get();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->moneyText->text(), c.label);
    // The index is the local seat: the host maps server seat 3 with own seat 1 to 3 ^ 1 = 2.
    EXPECT_EQ(coin->playerIndex, 2);
    const Vec2 landing = Local(sea.driver.Find("AnimCoins/Pos2"));
    EXPECT_EQ(coin->endPos, landing);
    // The coin is all but at its landing after 0.5 s and back in its pool by 0.9 s.
    sea.Advance(0.5);
    EXPECT_NEAR(Local(coin->gameObject()).y, landing.y, 0.5f);
    sea.Advance(0.4);
    EXPECT_EQ(effects.animCoinPool().inUseCount(), 0U);
}

// 10000 is still written in full while 12000 is shortened to K, so these two cases pin the switch
// between them. Amount 0 gives no animated coin at all.
INSTANTIATE_TEST_SUITE_P(Amounts, GoldenCoins,
                         testing::Values(GoldenCase{12000, "+12K"}, GoldenCase{10000, "+10000"},
                                         GoldenCase{1234567, "+1.23M"}, GoldenCase{0, nullptr}));

TEST(Coins, AnAnimatedCoinRisesFromBelowAtTheBottomSeatsAndFromAboveAtTheTopOnes) {
    for (const int seat : {0, 1, 2, 3}) {
        SCOPED_TRACE(seat);
        SeaTable sea({.fish = 1});
        auto& effects = sea.views().effects();
        effects.showAnimCoin(seat, 500, 0);
        ASSERT_EQ(effects.animCoinPool().inUseCount(), 1U);
        const AnimCoin* coin = effects.animCoinPool().inUse()[0].Get();
        const Vec2 landing = Local(sea.driver.Find("AnimCoins/Pos" + std::to_string(seat)));
        // No time has passed since the call, so this is the starting position: seats 0 and 1 start
        // below their landing, seats 2 and 3 above.
        EXPECT_EQ(Local(coin->gameObject()).y, landing.y + (seat <= 1 ? -AnimCoin::StartOffset : AnimCoin::StartOffset));
        EXPECT_FLOAT_EQ(coin->transform().localScale().x, AnimCoin::StartScale);
        EXPECT_EQ(coin->moneyText->text(), "+500");
    }
}

// Own seat 2 is the one that mirrors both axes, so both scale signs are checked.
TEST(FloatingValue, IsMirroredWithTheSeaRisesAndComesBackAtScaleOne) {
    SeaTable sea({.ownSeat = 2, .fish = 1});
    auto& effects = sea.views().effects();
    effects.ShowEarnText({30, 40}, 2500);
    ASSERT_EQ(effects.earnPool().inUseCount(), 1U);
    auto* value = effects.earnPool().inUse()[0].Get();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->transform().localScale().x, -1.0f);
    EXPECT_EQ(value->transform().localScale().y, -1.0f);
    EXPECT_EQ(value->text->text(), "+2,500");
    // Mirrored twice, it reads upright on the screen.
    EXPECT_GT(value->transform().WorldMatrix().a, 0.0f);
    EXPECT_GT(value->transform().WorldMatrix().d, 0.0f);
    sea.Advance(0.5);
    EXPECT_GT(Local(value->gameObject()).y, 40.0f);
    // The scale may change during the rise, but it has to stay negative or the text would turn
    // over on its way.
    EXPECT_LT(value->transform().localScale().y, -0.75f);
    sea.Advance(0.55);
    EXPECT_EQ(effects.earnPool().inUseCount(), 0U);
    // Flip only ever writes -1 and leaves the other axes alone, so a value returned with a
    // mirrored scale would stay mirrored at its next use.
    EXPECT_EQ(value->transform().localScale().x, 1.0f);
    EXPECT_EQ(value->transform().localScale().y, 1.0f);
}

} // namespace
} // namespace tableviews
