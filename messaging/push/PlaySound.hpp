#pragma once

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/SoundManager.hpp"

namespace RozIz::Libs::push {

// Plays one of the table's effects, when its sound player exists.
inline void PlaySound(void (messaging::upward::SoundManager::*effect)()) {
    if (const auto sound = messaging::upward::Instance<messaging::upward::SoundManager>::Get()) {
        ((*sound).*effect)();
    }
}

} // namespace RozIz::Libs::push
