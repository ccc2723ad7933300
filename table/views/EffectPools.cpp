/*
 * Fills four pools of effect objects from scene templates, then serves each effect by taking an
 * object from its pool, placing it and starting it. Build comes first, since a template or parent
 * that is null leaves its pool unfilled. Animated coins also need the landing points stored by
 * SetAnimCoinPositions, which are looked up by local seat while callers pass server seats.
 */
#include "table/views/EffectPools.hpp"

#include "table/views/SpritePicture.hpp"
#include "table/views/WorldViews.hpp"

namespace table::views {

using RozIz::client::AnimCoin;
using RozIz::client::Coin;
using RozIz::client::EarnValue;
using RozIz::client::Grid;

void EffectPools::Build(WorldViews& views, const Parts& parts, std::size_t freeBullets, std::size_t normalFish) {
    // Each pooled object is bound to the views, because a net finds the way back to its pool
    // through them.
    const auto bind = [&views](auto& element) { element.Bind(views); };
    if (parts.grid != nullptr && parts.gridParent != nullptr) {
        grids_.Fill(*parts.grid, *parts.gridParent, freeBullets, bind);
    }
    if (parts.earnValue != nullptr && parts.earnTextParent != nullptr) {
        earnValues_.Fill(*parts.earnValue, *parts.earnTextParent, normalFish, bind);
    }
    if (parts.coin != nullptr && parts.coinParent != nullptr) {
        // With 10 free bullets this asks for 20 coins, enough for six whole groups of three and
        // two coins over.
        coins_.Fill(*parts.coin, *parts.coinParent, 2 * freeBullets, bind);
    }
    if (parts.animCoin != nullptr && parts.animCoinParent != nullptr) {
        animCoins_.Fill(*parts.animCoin, *parts.animCoinParent, freeBullets, bind);
    }
}

void EffectPools::ShowGrid(platform::engine::Vec2 at, std::int32_t bulletType) {
    Grid* net = obtainGrid();
    if (net == nullptr) {
        return;
    }
    net->transform().SetLocalPosition(at);
    auto* host = WorldViews::host();
    // Without a host or a picture for this bullet type the net still plays, with the sprite it
    // already has.
    const std::string* picture = host != nullptr ? host->GridSprite(bulletType) : nullptr;
    if (auto* sprite = net->picture.Get(); sprite != nullptr && picture != nullptr) {
        ShowSprite(*sprite, *picture);
    }
    if (auto* player = net->animator.Get()) {
        player->Play(Grid::State);
    } else {
        // Nothing would ever end it.
        freeGrid(*net);
    }
}

void EffectPools::ShowEarnText(platform::engine::Vec2 at, std::int64_t earned) {
    if (EarnValue* text = obtainEarnValue()) {
        text->PlayAnim(at, earned);
    }
}

void EffectPools::ShowCoin(platform::engine::Vec2 at, std::int32_t seat, std::int64_t bValue, std::int64_t fValue,
                           bool isGoldenFrog) {
    for (int i = 0; i < CoinsPerGroup; ++i) {
        Coin* coin = obtainCoin();
        if (coin == nullptr) {
            continue;
        }
        coin->transform().SetLocalPosition(platform::engine::Vec2{at.x + CoinSpacing * static_cast<float>(i), at.y});
        coin->playerIndex = seat;
        coin->bValue = bValue;
        coin->fValue = fValue;
        coin->isGoldenFrog = isGoldenFrog;
        // The index within the group, 0 to 2, stays the same when an earlier coin could not be
        // had.
        coin->stt = i;
        coin->CoinDrop();
    }
}

void EffectPools::showAnimCoin(std::int32_t seat, std::int64_t bValue, std::int64_t /*fValue*/) {
    auto* host = WorldViews::host();
    if (host == nullptr) {
        return;
    }
    const int localSeat = host->ServerPosToLocal(seat);
    // Checked before the cast below, where a local seat of -1 would turn into a huge index.
    if (localSeat < 0 || localSeat >= static_cast<int>(listAnimCoinPos_.size())) {
        return;
    }
    auto* landing = listAnimCoinPos_[static_cast<std::size_t>(localSeat)].Get();
    if (landing == nullptr) {
        return;
    }
    if (AnimCoin* coin = obtainAnimCoin()) {
        coin->Animate(localSeat, landing->transform().localPosition().xy(), bValue);
    }
}

} // namespace table::views
