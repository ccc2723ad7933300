#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Controller.hpp"

#include <cstdint>
#include <string_view>

namespace table::views {
class WorldViews;
}

namespace RozIz::client {

// A coin flying from a dead fish (or a hit golden frog) to a seat, from the views' coin pool:
// it spins and bounces where it fell (BounceSeconds in all), waits its turn in its group of
// three (0.3 s plus 0.1 s per place), then flies to the seat in FlySeconds while shrinking, and
// goes back. The third coin of a golden group worth something ends in an animated coin at the
// seat. Main thread only.
class Coin final : public platform::ui::Controller {
public:
    static constexpr std::string_view State = "CoinRotate";
    static constexpr float DropScale = 0.7f;
    static constexpr float BounceUnits = 40.0f;
    static constexpr float BouncePassSeconds = 0.2f;
    static constexpr int BouncePasses = 4;
    static constexpr float BounceSeconds = BouncePassSeconds * BouncePasses;
    static constexpr float FlySeconds = 0.3f;
    static constexpr float FlyScale = 0.5f;

    // Scene part: the spinning picture's animation player, on the coin's own object.
    platform::engine::Handle<platform::ui::Animator> animator;

    // The seat it flies to (server numbering), the amount of the animated coin, the fish's
    // value, whether it comes from the golden frog, and its place in its group (0, 1, 2).
    std::int32_t playerIndex = 0;
    std::int64_t bValue = 0;
    std::int64_t fValue = 0;
    bool isGoldenFrog = false;
    std::int32_t stt = 0;

    void Bind(table::views::WorldViews& views) { views_ = platform::engine::Handle<table::views::WorldViews>(views); }
    // Spins and bounces where it was put, then flies.
    void CoinDrop();

private:
    void MoveToPlayer();
    void Arrive();
    void Free();

    platform::engine::Handle<table::views::WorldViews> views_;
};

} // namespace RozIz::client
