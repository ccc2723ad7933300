#pragma once

#include "messaging/json/JSONNode.hpp"

namespace messaging::upward {

// What the push dispatcher and the shell's click widget use of the lobby's controller,
// registered in Instance<LobbyController> while the lobby scene lives; main thread only.
class LobbyController {
public:
    virtual ~LobbyController() = default;

    // The fish-room jackpots, keyed "11".."34".
    virtual void UpdateJackpot(const Kestrum::NodeRef& jackpots) = 0;
    // The click sound, when the sound switch is on.
    virtual void SoundClick() = 0;
};

} // namespace messaging::upward
