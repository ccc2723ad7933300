#include "messaging/SignInReply.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/log/Guarded.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/Config.hpp"

#include <optional>
#include <string>
#include <variant>

namespace RozIz::Libs {
namespace {

using client::CPlayer;
using Kestrum::NodeRef;
using Kestrum::ReadFailure;
using WebService::LobbyConfig;

// The player's part of the reply, read before anything is written.
struct SessionFields {
    std::string userName;
    std::string password;
    std::int64_t id = 0;
    std::string avatar;
    std::int64_t balance = 0;
    std::string nickName;
    std::int32_t level = 0;
    std::int64_t exp = 0;
    std::string phoneNumber;
    std::int32_t totalIap = 0;
    std::int64_t totalRecharge = 0;
    // Whole seconds; only when the reply tells it.
    std::optional<std::int64_t> onlineTime;

    void Store() && {
        CPlayer::userName = std::move(userName);
        CPlayer::password = std::move(password);
        CPlayer::id = id;
        CPlayer::avatar = std::move(avatar);
        CPlayer::balance = balance;
        CPlayer::nickName = std::move(nickName);
        CPlayer::level = level;
        CPlayer::exp = exp;
        CPlayer::phoneNumber = std::move(phoneNumber);
        CPlayer::totalIap = totalIap;
        CPlayer::totalRecharge = totalRecharge;
        if (onlineTime) {
            CPlayer::onlineTime = *onlineTime;
        }
    }
};

// "onlineTime" comes in milliseconds.
[[nodiscard]] std::optional<std::int64_t> OnlineSeconds(const NodeRef& milliseconds) {
    if (milliseconds.IsNullLike()) {
        return std::nullopt;
    }
    return milliseconds.To<std::int64_t>() / 1000;
}

[[nodiscard]] std::variant<SessionFields, ReadFailure> ReadSession(const NodeRef& reply) {
    std::string_view reading;
    const auto member = [&](std::string_view key) {
        reading = key;
        return reply[key];
    };
    try {
        // Designated initialisers run in order, so `reading` names the member that failed.
        return SessionFields{.userName = member("username").ToText().value_or(""),
                             .password = member("password").ToText().value_or(""),
                             .id = member("userId").To<std::int64_t>(),
                             .avatar = member("avatar").ToText().value_or(""),
                             .balance = member("cash").To<std::int64_t>(),
                             .nickName = member("nickname").ToText().value_or(""),
                             .level = member("level").To<std::int32_t>(),
                             .exp = member("exp").To<std::int64_t>(),
                             .phoneNumber = member("phone").ToText().value_or(""),
                             .totalIap = member("iap").To<std::int32_t>(),
                             .totalRecharge = member("cardin").To<std::int64_t>(),
                             .onlineTime = OnlineSeconds(member("onlineTime"))};
    } catch (const Kestrum::JSONError& error) {
        return ReadFailure{std::string(reading), error.what()};
    }
}

[[nodiscard]] ReadFailure Within(std::string_view part, ReadFailure failure) {
    failure.key = std::string(part) + "." + failure.key;
    return failure;
}

[[nodiscard]] ReadFailure Logged(ReadFailure failure) {
    platform::log::LogFailure("Sign-in", failure.Text());
    return failure;
}

} // namespace

bool SignInReply::Accepted(const NodeRef& reply) { return reply["ok"].TryTo<bool>().value_or(false); }

std::int32_t SignInReply::ErrorCode(const NodeRef& reply) { return reply["err"].TryTo<std::int32_t>().value_or(0); }

std::optional<ReadFailure> SignInReply::Apply(const NodeRef& reply) {
    auto session = ReadSession(reply);
    if (auto* failure = std::get_if<ReadFailure>(&session)) {
        return Logged(std::move(*failure));
    }
    auto meta = LobbyConfig::Read(reply["meta"]);
    if (auto* failure = std::get_if<ReadFailure>(&meta)) {
        return Logged(Within("meta", std::move(*failure)));
    }
    // The configuration applies whole or not at all by itself; the other two follow it.
    if (auto failure = Config::ParseJson(reply["config"])) {
        return Logged(Within("config", std::move(*failure)));
    }
    LobbyConfig::Apply(std::get<LobbyConfig::Changes>(std::move(meta)));
    std::get<SessionFields>(std::move(session)).Store();
    return std::nullopt;
}

} // namespace RozIz::Libs
