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

// A floating value over a dead fish ("+" and the payout), from the views' pool: it shrinks to
// three quarters and rises by RiseUnits over Seconds, then goes back with its scale at 1. It
// lives inside the mirrored world layer and mirrors itself the same way, so it reads right.
// Main thread only.
class EarnValue final : public platform::ui::Controller {
public:
    static constexpr float Seconds = 1.0f;
    static constexpr float RiseUnits = 100.0f;
    static constexpr float EndScale = 0.75f;

    // Scene part: the label.
    platform::engine::Handle<platform::ui::Text> text;

    void Bind(table::views::WorldViews& views) { views_ = platform::engine::Handle<table::views::WorldViews>(views); }
    // At a point of its layer, with the value in the full number format.
    void PlayAnim(platform::engine::Vec2 at, std::int64_t earned);
    // Back to the pool, at scale 1.
    void free();

private:
    platform::engine::Handle<table::views::WorldViews> views_;
};

} // namespace RozIz::client
