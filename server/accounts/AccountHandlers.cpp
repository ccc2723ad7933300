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

constexpr std::int64_t MsPerDay = 86'400'000;

// Logs the route and the code only: account bodies carry passwords and tokens.
[[nodiscard]] NodeRef Refuse(std::string_view route, std::int32_t code) {
    platform::log::Debug("accounts: " + std::string(route) + " refused, err " + std::to_string(code));
    return Replies::Failure(code);
}

} // namespace

AccountHandlers::AccountHandlers(AccountStore& store, AccountHandlerSettings settings)
    : store_(store), settings_(std::move(settings)) {}

template <class Work>
NodeRef AccountHandlers::Guarded(std::string_view route, std::int32_t internalError, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        // SQLite's and the node library's messages name no bound value, so they are safe to log.
        platform::log::Debug("accounts: " + std::string(route) + " failed: " + error.what());
    } catch (...) {
        platform::log::Debug("accounts: " + std::string(route) + " failed");
    }
    return Replies::Failure(internalError);
}

NodeRef AccountHandlers::Login(const NodeRef& body, AccountConnection& connection) {
    using Err = errors::Login;
    return Guarded("login", Err::Internal, [&] {
        const auto username = RequestFields::Text(body, "username");
        const auto password = RequestFields::Text(body, "password");
        if (!username || !password || !AccountRules::IsAccountText(*username) ||
            !AccountRules::IsAccountText(*password)) {
            return Refuse("login", Err::Invalid);
        }
        auto account = store_.Login(*username, *password);
        if (!account) {
            return Refuse("login", Err::WrongCredentials);
        }
        return SignIn(std::move(*account), connection, "login");
    });
}

NodeRef AccountHandlers::Register(const NodeRef& body, AccountConnection& connection) {
    using Err = errors::Register;
    return Guarded("register", Err::Internal, [&] {
        const auto username = RequestFields::Text(body, "username");
        const auto password = RequestFields::Text(body, "password");
        const auto deviceId = RequestFields::Text(body, "deviceId");
        if (!username || !password || !deviceId) {
            return Refuse("register", Err::Invalid);
        }
        auto result = store_.Register(*username, *password, *deviceId);
        switch (result.status) {
        case RegisterStatus::Created:
            return SignIn(std::move(result.account), connection, "register");
        case RegisterStatus::NameTaken:
            return Refuse("register", Err::NameTaken);
        case RegisterStatus::DeviceLimit:
            return Refuse("register", Err::DeviceLimit);
        case RegisterStatus::Invalid:
            break;
        }
        return Refuse("register", Err::Invalid);
    });
}

NodeRef AccountHandlers::QuickLogin(const NodeRef& body, AccountConnection& connection) {
    using Err = errors::QuickLogin;
    return Guarded("quickLogin", Err::Internal, [&] {
        const auto deviceId = RequestFields::Text(body, "deviceId");
        auto account = deviceId ? store_.QuickLogin(*deviceId) : std::nullopt;
        if (!account) {
            return Refuse("quickLogin", Err::Invalid);
        }
        return SignIn(std::move(*account), connection, "quickLogin");
    });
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

NodeRef AccountHandlers::ChangePassword(const NodeRef& body, AccountConnection& connection) {
    using Err = errors::Profile;
    return Guarded("changePassword", Err::Internal, [&] {
        if (connection.userId == 0) {
            return Refuse("changePassword", Err::NotSignedIn);
        }
        const auto oldPassword = RequestFields::Text(body, "oldPass");
        const auto newPassword = RequestFields::Text(body, "newPass");
        if (!oldPassword || !newPassword) {
            return Refuse("changePassword", Err::Invalid);
        }
        switch (store_.ChangePassword(connection.userId, *oldPassword, *newPassword)) {
        case ChangePasswordStatus::Changed: {
            const auto token = store_.StartSession(connection.userId);
            if (!token) {
                return Refuse("changePassword", Err::NotSignedIn);
            }
            NodeRef reply = Replies::Success();
            reply->Add("password", Replies::Text(*token));
            platform::log::Debug("accounts: user " + std::to_string(connection.userId) + " changed password");
            return reply;
        }
        case ChangePasswordStatus::WrongPassword:
            return Refuse("changePassword", Err::WrongPassword);
        case ChangePasswordStatus::NoAccount:
            return Refuse("changePassword", Err::NotSignedIn);
        case ChangePasswordStatus::Invalid:
            break;
        }
        return Refuse("changePassword", Err::Invalid);
    });
}

NodeRef AccountHandlers::GetProfile(const NodeRef& body, AccountConnection& connection) {
    using Err = errors::Profile;
    return Guarded("getProfile", Err::Internal, [&] {
        if (connection.userId == 0) {
            return Refuse("getProfile", Err::NotSignedIn);
        }
        const auto userId = RequestFields::Long(body, "userId");
        if (!userId) {
            return Refuse("getProfile", Err::Invalid);
        }
        const auto account = store_.Find(*userId);
        if (!account) {
            return Refuse("getProfile", Err::NotFound);
        }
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

NodeRef AccountHandlers::SignIn(Account account, AccountConnection& connection, std::string_view route) {
    const auto token = store_.StartSession(account.id);
    if (!token) {
        throw std::runtime_error("account vanished while signing in");
    }
    std::optional<std::int64_t> bonus;
    if (settings_.dailyBonus > 0) {
        if (const auto balance = store_.TryDailyBonus(account.id, NowMs() / MsPerDay, settings_.dailyBonus)) {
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

std::int64_t AccountHandlers::NowMs() const {
    if (settings_.nowMs) {
        return settings_.nowMs();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace server::accounts
