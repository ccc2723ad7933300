/*
 * Floats a payout over a point and returns the label to its pool. PlayAnim places, flips and fills
 * it, then runs the shrink and the rise together; the end of the shrink calls free.
 */
#include "table/views/EarnValue.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Tweens.hpp"
#include "shell/session/StringUtil.hpp"
#include "table/views/WorldViews.hpp"

namespace RozIz::client {

void EarnValue::PlayAnim(platform::engine::Vec2 at, std::int64_t earned) {
    transform().SetLocalPosition(at);
    // Inside the mirrored world layer the label mirrors itself back.
    if (auto* host = table::views::WorldViews::host()) {
        host->Flip(gameObject());
    }
    if (auto* label = text.Get()) {
        label->SetText("+" + StringUtil::FormatNumber(earned));
    }
    // Read after the flip, so a mirrored x of -1 shrinks to -0.75 and keeps its sign.
    const auto scale = transform().localScale();
    auto& tweens = engine().tweens();
    tweens.Scale(gameObject(), {scale.x * EndScale, scale.y * EndScale}, Seconds).OnComplete([this] { free(); });
    tweens.LocalMoveY(gameObject(), RiseUnits, Seconds).SetRelative();
}

void EarnValue::free() {
    // Undoes both the shrink and the flip before the label is reused.
    transform().SetLocalScale({1, 1, 1});
    if (auto* views = views_.Get()) {
        views->effects().freeEarnValue(*this);
    }
}

} // namespace RozIz::client
