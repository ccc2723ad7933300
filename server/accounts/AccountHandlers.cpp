/*
 * Turns account requests into replies: it reads fields from the JSON body, lets the store do the
 * work and maps the store's status to the route's error code. Login, Register and ChangePassword
 * hand the store call to the worker pool and answer in a callback; the other routes run on the
 * calling thread inside Guarded, which turns an exception into an error reply. Signing in takes
 * two steps: a route yields an account or a refusal, then SignIn starts the session for the
 * account and records its id on the connection. The profile routes read that id and refuse when it
 * is 0.
 */
#include "server/accounts/AccountHandlers.hpp"

#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/accounts/AccountErrors.hpp"
#include "server/accounts/AccountRules.hpp"
#include "server/accounts/LoginReply.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>

namespace server::accounts {
namespace {

using Kestrum::NodeRef;

// Divides Unix milliseconds into a UTC day number: 86,399,999 is still day 0 and 86,400,000 is day
// 1.
constexpr std::int64_t MsPerDay = 86'400'000;

// The sign-in routes share their internal error: SignIn serves all three.
constexpr std::int32_t SignInInternal = errors::Login::Internal;
// SignIn knows its route only as text for the log and cannot choose a code per route, so the build
// stops if the three codes ever differ.
static_assert(errors::Register::Internal == SignInInternal && errors::QuickLogin::Internal == SignInInternal);

// Logs the route and the code only: account bodies carry passwords and tokens.
[[nodiscard]] NodeRef Refuse(std::string_view route, std::int32_t code) {
    platform::log::Debug("accounts: " + std::string(route) + " refused, err " + std::to_string(code));
    return Replies::Failure(code);
}

// The password work threw (the pool logged what): the route's internal error.
[[nodiscard]] NodeRef WorkFailed(std::string_view route, std::int32_t internalError) {
    platform::log::Debug("accounts: " + std::string(route) + " failed");
    return Replies::Failure(internalError);
}

// Sign-in outcomes are built through these two helpers, so an attempt holds either an account or a
// refusal and the receiver need only test the account.
[[nodiscard]] SignInAttempt Refused(NodeRef reply) { return SignInAttempt{std::nullopt, std::move(reply)}; }
[[nodiscard]] SignInAttempt Granted(Account account) { return SignInAttempt{std::move(account), NodeRef()}; }

} // namespace

AccountHandlers::AccountHandlers(AccountStore& store, WorkerPool& workers, AccountHandlerSettings settings)
    : store_(store), workers_(workers), settings_(std::move(settings)) {}

// Covers only what is thrown while work runs inside this call. A pool callback runs later, outside
// it, so code there that may throw needs a Guarded of its own, as PasswordChanged has.
template <class Work>
NodeRef AccountHandlers::Guarded(std::string_view route, std::int32_t internalError, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        // SQLite's and the node library's messages name no bound value, so they are safe to log.
        platform::log::Debug("accounts: " + std::string(route) + " failed: " + error.what());
    } catch (...) {
        // Catches what does not derive from std::exception, so that nothing thrown by the work
        // leaves the route.
        platform::log::Debug("accounts: " + std::string(route) + " failed");
    }
    return Replies::Failure(internalError);
}

// Checks both texts against the account rule first, so a malformed name or password is refused at
// once and costs no worker time.
void AccountHandlers::Login(const NodeRef& body, SignInDone done) {
    using Err = errors::Login;
    const auto username = RequestFields::Text(body, "username");
    const auto password = RequestFields::Text(body, "password");
    if (!username || !password || !AccountRules::IsAccountText(*username) || !AccountRules::IsAccountText(*password)) {
        done(Refused(Refuse("login", Err::Invalid)));
        return;
    }
    // The job runs after this call has returned, so it owns copies of the name and password and
    // takes nothing from the body. The store is held by reference.
    workers_.Submit<std::optional<Account>>(
        [&store = store_, name = *username, secret = *password] { return store.Login(name, secret); },
        [done = std::move(done)](std::optional<std::optional<Account>> verified) {
            // Two layers of optional: the outer one is empty when the job threw, the inner one
            // when the store matched no account. The outer must be tested first, as the inner
            // exists only inside it.
            if (!verified) {
                done(Refused(WorkFailed("login", Err::Internal)));
            } else if (!*verified) {
                done(Refused(Refuse("login", Err::WrongCredentials)));
            } else {
                done(Granted(std::move(**verified)));
            }
        });
}

// Checks only that the three fields are there. Unlike Login it leaves the text rules to the
// store's status, and Invalid from there gets the same code as a missing field.
void AccountHandlers::Register(const NodeRef& body, SignInDone done) {
    using Err = errors::Register;
    const auto username = RequestFields::Text(body, "username");
    const auto password = RequestFields::Text(body, "password");
    const auto deviceId = RequestFields::Text(body, "deviceId");
    if (!username || !password || !deviceId) {
        done(Refused(Refuse("register", Err::Invalid)));
        return;
    }
    workers_.Submit<RegisterResult>([&store = store_, name = *username, secret = *password,
                                     device = *deviceId] { return store.Register(name, secret, device); },
                                    [done = std::move(done)](std::optional<RegisterResult> result) {
                                        if (!result) {
                                            done(Refused(WorkFailed("register", Err::Internal)));
                                            return;
                                        }
                                        // There is no default case, so a compiler can warn when a
                                        // new status is not handled here. Invalid leaves the
                                        // switch and reaches the refusal below it.
                                        switch (result->status) {
                                        case RegisterStatus::Created:
                                            done(Granted(std::move(result->account)));
                                            return;
                                        case RegisterStatus::NameTaken:
                                            done(Refused(Refuse("register", Err::NameTaken)));
                                            return;
                                        case RegisterStatus::DeviceLimit:
                                            done(Refused(Refuse("register", Err::DeviceLimit)));
                                            return;
                                        case RegisterStatus::Invalid:
                                            break;
                                        }
                                        done(Refused(Refuse("register", Err::Invalid)));
                                    });
}

// Does the store call on the calling thread, and the callback runs before this method returns.
void AccountHandlers::QuickLogin(const NodeRef& body, SignInDone done) {
    using Err = errors::QuickLogin;
    std::optional<Account> account;
    // The account is set only if the store call returned one. If the store throws, it stays empty
    // and refusal holds Guarded's error reply, so there is an answer either way.
    const NodeRef refusal = Guarded("quickLogin", Err::Internal, [&] {
        const auto deviceId = RequestFields::Text(body, "deviceId");
        account = deviceId ? store_.QuickLogin(*deviceId) : std::nullopt;
        return account ? NodeRef() : Refuse("quickLogin", Err::Invalid);
    });
    // Called outside Guarded on purpose: an exception from the callback must not be taken for a
    // failed login and turned into another reply.
    done(account ? Granted(std::move(*account)) : Refused(refusal));
}

NodeRef AccountHandlers::UpdateNickname(const NodeRef& body, AccountConnection& connection) {
    using Err = errors::Nickname;
    return Guarded("updateNickname", Err::Internal, [&] {
        if (connection.userId == 0) {
            return Refuse("updateNickname", Err::NotSignedIn);
        }
        const auto nickname = RequestFields::Text(body, "nickname");
        if (!nickname) {
            return Refuse("updateNickname", Err::Invalid);
        }
        // The text goes to the store unchecked, and its status decides the reply. NoAccount means
        // the id on the connection no longer finds an account, so the client is told it is not
        // signed in.
        switch (store_.SetNickname(connection.userId, *nickname)) {
        case NicknameStatus::Updated:
            return Replies::Success();
        case NicknameStatus::SameAsUsername:
            return Refuse("updateNickname", Err::SameAsUsername);
        case NicknameStatus::NoAccount:
            return Refuse("updateNickname", Err::NotSignedIn);
        case NicknameStatus::Invalid:
            break;
        }
        return Refuse("updateNickname", Err::Invalid);
    });
}

NodeRef AccountHandlers::UpdateProfile(const NodeRef& body, AccountConnection& connection) {
    using Err = errors::Profile;
    return Guarded("updateProfile", Err::Internal, [&] {
        if (connection.userId == 0) {
            return Refuse("updateProfile", Err::NotSignedIn);
        }
        const auto avatar = RequestFields::Text(body, "avatar");
        const auto phone = RequestFields::Text(body, "phone");
        // Both fields must be present, and phone must be empty. An avatar of "3" with an empty
        // phone goes on to the store; the same avatar with no phone field is refused with -1.
        if (!avatar || !phone || !phone->empty()) {
            return Refuse("updateProfile", Err::Invalid);
        }
        if (avatar->empty()) {
            return Replies::Success(); // the avatar screen saved without a choice
        }
        switch (store_.SetAvatar(connection.userId, *avatar)) {
        case UpdateStatus::Updated:
            return Replies::Success();
        case UpdateStatus::NoAccount:
            return Refuse("updateProfile", Err::NotSignedIn);
        case UpdateStatus::Invalid:
            break;
        }
        return Refuse("updateProfile", Err::Invalid);
    });
}

void AccountHandlers::ChangePassword(const NodeRef& body, const AccountConnection& connection, ReplyDone done) {
    using Err = errors::Profile;
    // Copied now because the callback runs later, when the connection record may have changed or
    // gone.
    const std::int64_t userId = connection.userId;
    if (userId == 0) {
        done(Refuse("changePassword", Err::NotSignedIn));
        return;
    }
    const auto oldPassword = RequestFields::Text(body, "oldPass");
    const auto newPassword = RequestFields::Text(body, "newPass");
    if (!oldPassword || !newPassword) {
        done(Refuse("changePassword", Err::Invalid));
        return;
    }
    // The job needs only the store, while the callback also uses this object to issue the new
    // token, so the handlers must still exist when the result is delivered.
    workers_.Submit<ChangePasswordStatus>(
        [&store = store_, userId, oldSecret = *oldPassword, newSecret = *newPassword] {
            return store.ChangePassword(userId, oldSecret, newSecret);
        },
        [this, userId, done = std::move(done)](std::optional<ChangePasswordStatus> status) {
            if (!status) {
                done(WorkFailed("changePassword", Err::Internal));
                return;
            }
            switch (*status) {
            case ChangePasswordStatus::Changed:
                done(PasswordChanged(userId));
                return;
            case ChangePasswordStatus::WrongPassword:
                done(Refuse("changePassword", Err::WrongPassword));
                return;
            case ChangePasswordStatus::NoAccount:
                done(Refuse("changePassword", Err::NotSignedIn));
                return;
            case ChangePasswordStatus::Invalid:
                break;
            }
            done(Refuse("changePassword", Err::Invalid));
        });
}

// Runs from the pool's callback, outside any other guard, hence its own. The store has already
// changed the password by then; what remains is to start a session and hand its token to the
// client.
NodeRef AccountHandlers::PasswordChanged(std::int64_t userId) {
    using Err = errors::Profile;
    return Guarded("changePassword", Err::Internal, [&] {
        const auto token = store_.StartSession(userId);
        // No token means the store found no account for the id, which is answered as not signed
        // in, like NoAccount in the callback.
        if (!token) {
            return Refuse("changePassword", Err::NotSignedIn);
        }
        NodeRef reply = Replies::Success();
        reply->Add("password", Replies::Text(*token));
        platform::log::Debug("accounts: user " + std::to_string(userId) + " changed password");
        return reply;
    });
}

NodeRef AccountHandlers::GetProfile(const NodeRef& body, AccountConnection& connection) {
    using Err = errors::Profile;
    return Guarded("getProfile", Err::Internal, [&] {
        if (connection.userId == 0) {
            return Refuse("getProfile", Err::NotSignedIn);
        }
        // The id comes from the body, not from the connection: being signed in is required, but
        // any account may be looked up, the caller's own included.
        const auto userId = RequestFields::Long(body, "userId");
        if (!userId) {
            return Refuse("getProfile", Err::Invalid);
        }
        const auto account = store_.Find(*userId);
        if (!account) {
            return Refuse("getProfile", Err::NotFound);
        }
        // Fields are copied one by one, so a field added to Account stays private until it is
        // added here. The phone, purchase count, top-up total and online time are left out.
        NodeRef reply = Replies::Success();
        reply->Add("userId", account->id);
        reply->Add("username", Replies::Text(account->username));
        reply->Add("nickname", Replies::Text(account->nickname));
        reply->Add("avatar", Replies::Text(account->avatar));
        reply->Add("cash", account->cash);
        reply->Add("level", account->level);
        reply->Add("exp", account->exp);
        return reply;
    });
}

// Work runs before Guarded returns, so capturing the parameters by reference is sound and the
// account can be moved on.
NodeRef AccountHandlers::SignIn(Account account, AccountConnection& connection, std::string_view route) {
    return Guarded(route, SignInInternal, [&] { return BindSession(std::move(account), connection, route); });
}

// The order matters: the token and the balance must be known before the reply is built, and the
// connection is changed last.
NodeRef AccountHandlers::BindSession(Account account, AccountConnection& connection, std::string_view route) {
    const auto token = store_.StartSession(account.id);
    if (!token) {
        // Caught by the Guarded in SignIn, so the client gets the internal error and the
        // connection keeps its old user id.
        throw std::runtime_error("account vanished while signing in");
    }
    std::optional<std::int64_t> bonus;
    if (settings_.dailyBonus > 0) {
        // The store decides whether this day was already credited and returns the new balance only
        // when it credits. At 1,700,000,000,000 ms the day number is 19675, the division dropping
        // the rest.
        if (const auto balance = store_.TryDailyBonus(account.id, NowMs() / MsPerDay, settings_.dailyBonus)) {
            // The account was read before the credit, so without this the reply would show the old
            // cash.
            account.cash = *balance;
            bonus = settings_.dailyBonus;
        }
    }
    NodeRef reply = LoginReply::Build(account, *token, bonus, settings_.meta ? settings_.meta() : NodeRef(),
                                      settings_.config ? settings_.config() : NodeRef());
    // Bound only once the reply exists: a failure above answers "err" and leaves the
    // connection signed out, never signed in behind a failure reply.
    connection.userId = account.id;
    platform::log::Debug("accounts: user " + std::to_string(account.id) + " signed in (" + std::string(route) + ")");
    return reply;
}

// The replaceable clock lets a caller fix the day that the bonus is counted for.
std::int64_t AccountHandlers::NowMs() const {
    if (settings_.nowMs) {
        return settings_.nowMs();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace server::accounts
