/*
 * Plays a coin's way from where it fell to a seat. CoinDrop bounces it, a delay by its place in
 * the group leads to MoveToPlayer, and Arrive gives it back to the pool. The fields must be set
 * before these steps read them.
 */
#include "table/views/Coin.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Tweens.hpp"
#include "table/views/WorldViews.hpp"

namespace RozIz::client {

void Coin::CoinDrop() {
    if (auto* player = animator.Get()) {
        player->Play(State);
    }
    transform().SetLocalScale({DropScale, DropScale, DropScale});
    // An even number of yoyo passes ends at the starting height. The coin with stt 2 then waits
    // 0.5 s.
    engine()
        .tweens()
        .LocalMoveY(gameObject(), BounceUnits, BouncePassSeconds)
        .SetRelative()
        .SetEase(platform::engine::Ease::Linear)
        .SetLoops(BouncePasses, platform::engine::LoopType::Yoyo)
        .OnComplete([this] {
            // The three coins of a group leave one after another.
            Invoke("MoveToPlayer", 0.3f + 0.1f * static_cast<float>(stt), [this] { MoveToPlayer(); });
        });
}

void Coin::MoveToPlayer() {
    auto* host = table::views::WorldViews::host();
    const auto seat = host != nullptr ? host->GetPosByIndex(playerIndex) : std::nullopt;
    // Without a seat position the coin goes back at once, with no sound and no animated coin.
    if (!seat.has_value()) {
        Free();
        return;
    }
    host->CoinFlySound();
    auto& tweens = engine().tweens();
    tweens.LocalMove(gameObject(), *seat, FlySeconds).OnComplete([this] { Arrive(); });
    tweens.Scale(gameObject(), FlyScale, FlySeconds);
}

void Coin::Arrive() {
    auto* views = views_.Get();
    // Only the third coin passes, so a group shows its amount once.
    if (views != nullptr && isGoldenFrog && stt == 2 && bValue > 0) {
        views->effects().showAnimCoin(playerIndex, bValue, fValue);
    }
    Free();
}

void Coin::Free() {
    if (auto* views = views_.Get()) {
        views->effects().freeCoin(*this);
    }
}

} // namespace RozIz::client
