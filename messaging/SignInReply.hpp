#pragma once

#include "messaging/json/JSONNode.hpp"
#include "messaging/json/ReadFailure.hpp"

#include <cstdint>
#include <optional>

namespace RozIz::Libs {

// The reply of "login", "register" and "quickLogin" as the client takes it in: the player into
// the session record (CPlayer), "meta" into the service switches (LobbyConfig) and "config"
// into the game configuration (Config). The reply is server data, so nothing here throws: a
// caller outside the facade's guarded callbacks stays up whatever the reply holds. Main
// thread only.
class SignInReply final {
public:
    SignInReply() = delete;

    // "ok" reads as true. Anything else, a number or a word included, is a refusal.
    [[nodiscard]] static bool Accepted(const Kestrum::NodeRef& reply);
    // "err" of a refusal; 0 when absent or not a 32-bit number.
    [[nodiscard]] static std::int32_t ErrorCode(const Kestrum::NodeRef& reply);

    // Applies an accepted reply whole or not at all: "username", "password", "userId",
    // "avatar", "cash", "nickname", "level", "exp", "phone", "iap", "cardin" and, when
    // present, "onlineTime" (milliseconds, kept as whole seconds) to the session record, then
    // "meta", then
    // "config". When any of them does not read, nothing changes in any of the three records,
    // the failure is written to the debug log and returned (its key names the part, e.g.
    // "meta.code"); the caller reports the sign-in as failed.
    [[nodiscard]] static std::optional<Kestrum::ReadFailure> Apply(const Kestrum::NodeRef& reply);
};

} // namespace RozIz::Libs
