#pragma once

#include "platform/engine/Ease.hpp"

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform::engine {

class Tweens;

enum class LoopType : std::uint8_t {
    Restart, // every pass runs from start to end
    Yoyo,    // passes alternate: start to end, end to start
};

// Names one running tween and sets it up, fluently:
//   tweens.Scale(panel, 1.2f, 0.1f).SetEase(Ease::OutBack).OnComplete([this] { ... });
// Calls on a tween that has ended (completed or killed) do nothing, so a stale Tween is safe.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Seconds before the first pass starts; the start value is read when it ends.
    Tween& SetDelay(float seconds);
    // loops: the total number of passes; -1 runs for ever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(std::string_view id);
    // After the last pass. Captures of up to 16 bytes keep it free of allocation.
    Tween& OnComplete(std::function<void()> call);

    // Stops it where it is; with complete, first jumps to the end value and calls OnComplete.
    void Kill(bool complete = false);
    [[nodiscard]] bool IsActive() const;

private:
    friend class Tweens;
    Tween(Tweens* owner, std::uint32_t index, std::uint32_t generation)
        : owner_(owner), index_(index), generation_(generation) {}

    Tweens* owner_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace platform::engine
