#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/accounts/Account.hpp"
#include "server/accounts/AccountConnection.hpp"
#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace server::accounts {

struct AccountHandlerSettings {
    // The "meta" (service switches) and "config" (game configuration) objects of the sign-in
    // replies, asked for once per reply; unset gives empty objects.
    std::function<Kestrum::NodeRef()> meta;
    std::function<Kestrum::NodeRef()> config;
    // Credited at the first sign-in of each UTC day and reported as "bonus"; 0 turns it off.
    std::int64_t dailyBonus = 0;
    // Unix milliseconds; unset uses the system clock.
    std::function<std::int64_t()> nowMs;
};

// The account routes: request body in, reply body out. Bodies are hostile: any shape gives
// a reply, never an exception; database failures give the route's internal error code.
// Neither bodies, passwords nor tokens are logged.
//
// The store must outlive the handlers. Thread-safe as far as the store is; the connection
// record is the caller's and must not be shared between threads.
class AccountHandlers {
public:
    explicit AccountHandlers(AccountStore& store, AccountHandlerSettings settings = {});

    // Sign-in routes: on success the connection is bound to the account and the reply is the
    // login reply with a fresh session token as "password".
    [[nodiscard]] Kestrum::NodeRef Login(const Kestrum::NodeRef& body, AccountConnection& connection);
    [[nodiscard]] Kestrum::NodeRef Register(const Kestrum::NodeRef& body, AccountConnection& connection);
    [[nodiscard]] Kestrum::NodeRef QuickLogin(const Kestrum::NodeRef& body, AccountConnection& connection);

    // Profile routes of the signed-in account of the connection.
    [[nodiscard]] Kestrum::NodeRef UpdateNickname(const Kestrum::NodeRef& body, AccountConnection& connection);
    // Sets a built-in avatar ("avatar" empty: unchanged). A non-empty "phone" is refused: the
    // number is set only through its one-time-code verification.
    [[nodiscard]] Kestrum::NodeRef UpdateProfile(const Kestrum::NodeRef& body, AccountConnection& connection);
    // Success carries a fresh session token as "password", which the client keeps.
    [[nodiscard]] Kestrum::NodeRef ChangePassword(const Kestrum::NodeRef& body, AccountConnection& connection);
    // Another player's public profile (no phone).
    [[nodiscard]] Kestrum::NodeRef GetProfile(const Kestrum::NodeRef& body, AccountConnection& connection);

private:
    template <class Work>
    [[nodiscard]] Kestrum::NodeRef Guarded(std::string_view route, std::int32_t internalError, Work&& work);
    [[nodiscard]] Kestrum::NodeRef SignIn(Account account, AccountConnection& connection, std::string_view route);
    [[nodiscard]] std::int64_t NowMs() const;

    AccountStore& store_;
    AccountHandlerSettings settings_;
};

} // namespace server::accounts
