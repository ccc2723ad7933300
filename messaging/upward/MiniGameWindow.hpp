#pragma once

namespace messaging::upward {

// A mini-game overlay that opens over the current screen.
class MiniGameWindow {
public:
    virtual ~MiniGameWindow() = default;

    // Opens the overlay and starts its jackpot requests.
    virtual void Show() = 0;
};

} // namespace messaging::upward
