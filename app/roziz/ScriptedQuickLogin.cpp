/*
 * Signs the player in by polling: each call looks at the login state, waits for a lobby and a
 * connected client, and triggers the quick login a single time.
 */
#include "app/roziz/ScriptedQuickLogin.hpp"

#include "platform/log/Log.hpp"
#include "shell/core/GM.hpp"
#include "shell/lobby/LobbyController.hpp"
#include "shell/session/CPlayer.hpp"

namespace roziz {

using RozIz::client::CPlayer;
using RozIz::client::GM;

bool ScriptedQuickLogin::Step() {
    if (CPlayer::isLogin()) {
        return true;
    }
    // The press is remembered for good, so a login that does not succeed is not tried again by
    // this object.
    if (pressed_) {
        return false;
    }
    auto* lobby = shell::lobby::LobbyController::instance.Get();
    const GM* gm = GM::instance.Get();
    if (lobby == nullptr || gm == nullptr || gm->rozizClient() == nullptr || !gm->rozizClient()->Connected()) {
        return false;
    }
    platform::log::Debug("roziz: quick login");
    lobby->PlayNow();
    pressed_ = true;
    return false;
}

} // namespace roziz
