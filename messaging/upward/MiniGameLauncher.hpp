#pragma once

#include "messaging/upward/MiniGameWindow.hpp"

#include <memory>

namespace messaging::upward {

// The mini-game entry points the shell calls through the popup owner. The mini-games'
// launcher implements them and registers in Instance<MiniGameLauncher>; main thread only.
class MiniGameLauncher {
public:
    virtual ~MiniGameLauncher() = default;

    // Shows the floating dice-game button when active and the dice game's switch is on.
    virtual void ShowBtnMiniGameTx(bool active) = 0;
    // Activates or deactivates the dice game's controller.
    virtual void ActiveTaiXiuScript(bool active) = 0;
    // Opens ("openTx") or closes ("closeTx") the dice-game overlay through the server.
    virtual void ShowTaiXiu(bool active) = 0;
    // The overlays; null while missing.
    [[nodiscard]] virtual std::shared_ptr<MiniGameWindow> miniPokerCtl() = 0;
    [[nodiscard]] virtual std::shared_ptr<MiniGameWindow> miniSlot2Ctl() = 0;
    [[nodiscard]] virtual std::shared_ptr<MiniGameWindow> miniSlotCtl() = 0;
};

} // namespace messaging::upward
