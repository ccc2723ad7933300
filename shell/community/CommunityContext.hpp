#pragma once

#include "messaging/json/JSONNode.hpp"

#include <string>

namespace RozIz::Libs {
class RozIzClient;
}

namespace shell::popups {
class UIController;
}

// What the community's popups reach for besides their own parts: the game-server facade of the
// persistent manager and the popup owner's messages. Main thread only.
namespace shell::community {

// The facade the persistent manager owns; null when there is no manager or it has not
// connected yet (a request then is simply not sent, as the facade drops one without a
// connection).
[[nodiscard]] RozIz::Libs::RozIzClient* Server();
// The popup owner; null when there is none.
[[nodiscard]] shell::popups::UIController* Popups();

// The popup owner's messages; nothing when there is no owner.
void Alert(const std::string& text, bool center = true);
// A toast for ToastSeconds, as the screens give them.
void Toast(const std::string& text);
void ShowLoading();
void HideLoading();

inline constexpr float ToastSeconds = 3.0f;

// A reply's "ok" reads as the boolean true; anything else (missing, a number, a word) is a
// refusal.
[[nodiscard]] bool IsOk(const Kestrum::NodeRef& reply);
// A member read as a 32-bit or 64-bit number; the fallback when it is missing or does not read.
[[nodiscard]] std::int32_t IntOr(const Kestrum::NodeRef& value, std::int32_t fallback = 0);
[[nodiscard]] std::int64_t LongOr(const Kestrum::NodeRef& value, std::int64_t fallback = 0);

} // namespace shell::community
