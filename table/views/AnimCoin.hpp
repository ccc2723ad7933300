#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Text.hpp"

#include <cstdint>

namespace table::views {
class WorldViews;
}

namespace RozIz::client {

// The animated coin label ("+" and the amount) that a golden frog's coins end in, from the
// views' pool: it rises to its seat's landing point from StartOffset beyond it (below for the
// bottom seats, above for the top ones) while growing, settles back to scale 1, and goes back.
// Main thread only.
class AnimCoin final : public platform::ui::Controller {
public:
    static constexpr float StartOffset = 200.0f;
    static constexpr float StartScale = 0.6f;
    static constexpr float RiseSeconds = 0.5f;
    static constexpr float RiseScale = 1.5f;
    static constexpr float SettleSeconds = 0.3f;
    // Amounts above this are written abbreviated.
    static constexpr std::int64_t PlainUpTo = 10000;

    // Scene part: the label.
    platform::engine::Handle<platform::ui::Text> moneyText;
    // The landing point (local units of the layer) and the local seat it belongs to.
    platform::engine::Vec2 endPos;
    std::int32_t playerIndex = 0;

    void Bind(table::views::WorldViews& views) { views_ = platform::engine::Handle<table::views::WorldViews>(views); }
    // For a local seat 0..3 and its landing point.
    void Animate(std::int32_t localSeat, platform::engine::Vec2 landing, std::int64_t amount);

private:
    void Settle();
    void Free();

    platform::engine::Handle<table::views::WorldViews> views_;
};

} // namespace RozIz::client
