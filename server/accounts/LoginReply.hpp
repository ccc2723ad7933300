#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/accounts/Account.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace server::accounts {

// The success reply of "login", "register" and "quickLogin": every field the client stores in
// its session record, in the order it reads them. Integers narrow by their declared widths
// ("userId", "cash", "exp", "cardin", "onlineTime" from 64 bits; "level", "iap" from 32).
class LoginReply final {
public:
    LoginReply() = delete;

    // `sessionToken` goes out as "password" (the client sends it back to join a table);
    // "bonus" is present only when a daily bonus was given; "meta" and "config" are shared,
    // not copied, and an absent one goes out as an empty object.
    [[nodiscard]] static Kestrum::NodeRef Build(const Account& account, std::string_view sessionToken,
                                                std::optional<std::int64_t> bonus, const Kestrum::NodeRef& meta,
                                                const Kestrum::NodeRef& config);
};

} // namespace server::accounts
