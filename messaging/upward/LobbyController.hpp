#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>

namespace messaging::upward {

// What the push dispatcher, the shell's click widget and the popup owner use of the lobby's
// controller, registered in Instance<LobbyController> while the lobby scene lives; main thread
// only.
class LobbyController {
public:
    virtual ~LobbyController() = default;

    // The fish-room jackpots, keyed "11".."34".
    virtual void UpdateJackpot(const Kestrum::NodeRef& jackpots) = 0;
    // The click sound, when the sound switch is on.
    virtual void SoundClick() = 0;
    // The music switch changed: the lobby's music plays (at full volume) or stops.
    virtual void ChangeMusic(bool active) = 0;
    // The fish-room entry: the room of that blind index.
    virtual void PlayGame(std::int32_t blindIndex) = 0;
};

} // namespace messaging::upward
