#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/accounts/Account.hpp"
#include "server/accounts/AccountConnection.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/WorkerPool.hpp"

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

// The outcome of a sign-in route's account work: the account to sign the connection in as,
// or the refusal reply. Exactly one of the two is set.
struct SignInAttempt {
    std::optional<Account> account;
    Kestrum::NodeRef refusal;
};

// The account routes: request body in, reply body out. Bodies are hostile: any shape gives
// a reply, never an exception; database failures give the route's internal error code.
// Neither bodies, passwords nor tokens are logged.
//
// Hashing and verifying a password is slow by design, so "login", "register" and
// "changePassword" do it on the worker pool and answer through their callback once it is
// done, on the thread that delivers the pool's results (the main loop); a refusal found
// without the password, and "quickLogin", answer at once, inside the call. Every callback is
// called exactly once, unless the pool is stopped first.
//
// The store and the pool must outlive the handlers; the pool must stop before the store goes.
// Main loop thread; the connection record is the caller's.
class AccountHandlers {
public:
    using SignInDone = std::function<void(SignInAttempt attempt)>;
    using ReplyDone = std::function<void(Kestrum::NodeRef reply)>;

    AccountHandlers(AccountStore& store, WorkerPool& workers, AccountHandlerSettings settings = {});

    // Sign-in routes: the account whose name and password (or device) the body gives, to be
    // bound to the connection with SignIn.
    void Login(const Kestrum::NodeRef& body, SignInDone done);
    void Register(const Kestrum::NodeRef& body, SignInDone done);
    void QuickLogin(const Kestrum::NodeRef& body, SignInDone done);
    // Binds the connection to the account and gives the login reply, with a fresh session
    // token as "password"; the route's internal error (the connection left signed out) when
    // the store fails.
    [[nodiscard]] Kestrum::NodeRef SignIn(Account account, AccountConnection& connection, std::string_view route);

    // Profile routes of the signed-in account of the connection.
    [[nodiscard]] Kestrum::NodeRef UpdateNickname(const Kestrum::NodeRef& body, AccountConnection& connection);
    // Sets a built-in avatar ("avatar" empty: unchanged). A non-empty "phone" is refused: the
    // number is set only through its one-time-code verification.
    [[nodiscard]] Kestrum::NodeRef UpdateProfile(const Kestrum::NodeRef& body, AccountConnection& connection);
    // Success carries a fresh session token as "password", which the client keeps.
    void ChangePassword(const Kestrum::NodeRef& body, const AccountConnection& connection, ReplyDone done);
    // Another player's public profile (no phone).
    [[nodiscard]] Kestrum::NodeRef GetProfile(const Kestrum::NodeRef& body, AccountConnection& connection);

private:
    template <class Work>
    [[nodiscard]] Kestrum::NodeRef Guarded(std::string_view route, std::int32_t internalError, Work&& work);
    [[nodiscard]] Kestrum::NodeRef BindSession(Account account, AccountConnection& connection, std::string_view route);
    [[nodiscard]] Kestrum::NodeRef PasswordChanged(std::int64_t userId);
    [[nodiscard]] std::int64_t NowMs() const;

    AccountStore& store_;
    WorkerPool& workers_;
    AccountHandlerSettings settings_;
};

} // namespace server::accounts
