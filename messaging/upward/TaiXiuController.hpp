#pragma once

#include <cstdint>

namespace messaging::upward {

// What the push dispatcher uses of the dice game's controller, registered in
// Instance<TaiXiuController> while it exists (it survives scene changes); main thread only.
class TaiXiuController {
public:
    virtual ~TaiXiuController() = default;

    virtual void TX0(std::int64_t currentCash, std::int64_t cashGain, std::int64_t refund) = 0;
    virtual void UpdatePlayerCashWhenServer(std::int64_t cash) = 0;
    // Starts, on the popup owner, a routine that after the seconds scrolls the chat to its end.
    virtual void ScrollChat(float seconds) = 0;
};

} // namespace messaging::upward
