/*
 * Pops up a won amount at a seat and then returns the label to its pool. Animate starts the rise,
 * its end calls Settle, and the end of that calls Free, so each step depends on the one before
 * finishing. Bind must come first, or Free cannot give the label back.
 */
#include "table/views/AnimCoin.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Tweens.hpp"
#include "shell/session/StringUtil.hpp"
#include "table/views/WorldViews.hpp"

#include <string>

namespace RozIz::client {

void AnimCoin::Animate(std::int32_t localSeat, platform::engine::Vec2 landing, std::int64_t amount) {
    playerIndex = localSeat;
    endPos = landing;
    if (auto* label = moneyText.Get()) {
        // 10000 is written in full as "+10000"; 10001 is already abbreviated.
        label->SetText("+" + (amount > PlainUpTo ? StringUtil::abbreviateNumber(static_cast<double>(amount), 2)
                                                 : std::to_string(amount)));
    }
    // The bottom seats' coins rise from below, the top seats' come down from above.
    const float offset = localSeat <= 1 ? -StartOffset : StartOffset;
    // With a landing height of 300, seat 1 starts at 100 and seat 2 at 500.
    transform().SetLocalPosition(platform::engine::Vec2{landing.x, landing.y + offset});
    transform().SetLocalScale({StartScale, StartScale, StartScale});
    auto& tweens = engine().tweens();
    tweens.LocalMove(gameObject(), landing, RiseSeconds);
    tweens.Scale(gameObject(), RiseScale, RiseSeconds).OnComplete([this] { Settle(); });
}

void AnimCoin::Settle() { engine().tweens().Scale(gameObject(), 1.0f, SettleSeconds).OnComplete([this] { Free(); }); }

void AnimCoin::Free() {
    if (auto* views = views_.Get()) {
        views->effects().freeAnimCoin(*this);
    }
}

} // namespace RozIz::client
