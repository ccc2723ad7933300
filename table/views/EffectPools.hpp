#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Math.hpp"
#include "table/views/AnimCoin.hpp"
#include "table/views/Coin.hpp"
#include "table/views/EarnValue.hpp"
#include "table/views/EffectPool.hpp"
#include "table/views/Grid.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace table::views {

class WorldViews;

// The table's short effects, each from a pool made once per visit: nets where bullets hit,
// floating values over dead fish, coins flying to seats and the animated coins that end a
// golden frog's coins. An empty pool skips its effect silently. Positions are local units of
// the effect's layer, which for nets, values and coins is the world's own orientation. Main
// thread only.
class EffectPools {
public:
    // The templates and layers, from the views' scene parts.
    struct Parts {
        const RozIz::client::Grid* grid = nullptr;
        const RozIz::client::EarnValue* earnValue = nullptr;
        const RozIz::client::Coin* coin = nullptr;
        const RozIz::client::AnimCoin* animCoin = nullptr;
        platform::engine::GameObject* gridParent = nullptr;
        platform::engine::GameObject* earnTextParent = nullptr;
        platform::engine::GameObject* coinParent = nullptr;
        platform::engine::GameObject* animCoinParent = nullptr;
    };

    // Coins fly in groups of this many, this far apart along x.
    static constexpr int CoinsPerGroup = 3;
    static constexpr float CoinSpacing = 50.0f;

    // Fills each pool that is still empty, in the order nets, values, coins, animated coins:
    // one net and one animated coin per free bullet of the world, two coins per free bullet,
    // one value per normal fish.
    void Build(WorldViews& views, const Parts& parts, std::size_t freeBullets, std::size_t normalFish);
    // The landing points of animated coins, by local seat.
    void SetAnimCoinPositions(const std::array<platform::engine::Handle<platform::engine::GameObject>, 4>& points) {
        listAnimCoinPos_ = points;
    }

    [[nodiscard]] RozIz::client::Grid* obtainGrid() { return grids_.Obtain(); }
    [[nodiscard]] RozIz::client::EarnValue* obtainEarnValue() { return earnValues_.Obtain(); }
    [[nodiscard]] RozIz::client::Coin* obtainCoin() { return coins_.Obtain(); }
    [[nodiscard]] RozIz::client::AnimCoin* obtainAnimCoin() { return animCoins_.Obtain(); }
    void freeGrid(RozIz::client::Grid& grid) { grids_.Free(grid); }
    void freeEarnValue(RozIz::client::EarnValue& earnValue) { earnValues_.Free(earnValue); }
    void freeCoin(RozIz::client::Coin& coin) { coins_.Free(coin); }
    void freeAnimCoin(RozIz::client::AnimCoin& animCoin) { animCoins_.Free(animCoin); }

    // A net at the point, with the room's net picture of the bullet type; it gives itself back
    // when its animation ends.
    void ShowGrid(platform::engine::Vec2 at, std::int32_t bulletType);
    // "+" and the value over the point.
    void ShowEarnText(platform::engine::Vec2 at, std::int64_t earned);
    // Three coins from (x, y), (x + 50, y), (x + 100, y) to a server seat. A coin the pool has
    // none for is skipped; the others keep their places.
    void ShowCoin(platform::engine::Vec2 at, std::int32_t seat, std::int64_t bValue, std::int64_t fValue,
                  bool isGoldenFrog);
    // The animated coin of a golden group at a server seat's landing point.
    void showAnimCoin(std::int32_t seat, std::int64_t bValue, std::int64_t fValue);

    [[nodiscard]] const EffectPool<RozIz::client::Grid>& gridPool() const { return grids_; }
    [[nodiscard]] const EffectPool<RozIz::client::EarnValue>& earnPool() const { return earnValues_; }
    [[nodiscard]] const EffectPool<RozIz::client::Coin>& coinPool() const { return coins_; }
    [[nodiscard]] const EffectPool<RozIz::client::AnimCoin>& animCoinPool() const { return animCoins_; }

private:
    EffectPool<RozIz::client::Grid> grids_;
    EffectPool<RozIz::client::EarnValue> earnValues_;
    EffectPool<RozIz::client::Coin> coins_;
    EffectPool<RozIz::client::AnimCoin> animCoins_;
    std::array<platform::engine::Handle<platform::engine::GameObject>, 4> listAnimCoinPos_;
};

} // namespace table::views
