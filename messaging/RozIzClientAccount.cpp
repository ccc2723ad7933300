// Account requests. Bodies of these routes carry passwords and are never logged.
#include "messaging/RequestBody.hpp"
#include "messaging/RozIzClient.hpp"

namespace RozIz::Libs {

void RozIzClient::QuickLogin(std::string_view deviceId, std::string_view platform, std::string_view language,
                             std::string_view appId, std::int32_t vcode, std::string_view cp, NodeCallback cb) {
    Send("quickLogin",
         Body({{"deviceId", deviceId},
               {"platform", platform},
               {"language", language},
               {"appId", appId},
               {"vcode", vcode},
               {"cp", cp}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::LoginFacebook(std::string_view facebookID, std::string_view fullname, std::string_view avatar,
                                std::string_view deviceId, std::string_view platform, std::string_view language,
                                std::string_view appId, std::int32_t vcode, std::string_view cp, NodeCallback cb) {
    Send("loginFb",
         Body({{"deviceId", deviceId},
               {"platform", platform},
               {"language", language},
               {"appId", appId},
               {"vcode", vcode},
               {"cp", cp},
               {"fullname", fullname},
               {"facebookID", facebookID},
               {"avatar", avatar}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::Login(std::string_view username, std::string_view password, std::string_view deviceId,
                        std::string_view appId, std::int32_t vcode, NodeCallback cb) {
    Send("login",
         Body({{"username", username},
               {"password", password},
               {"deviceId", deviceId},
               {"appId", appId},
               {"vcode", vcode}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::Register(std::string_view username, std::string_view password, std::string_view deviceId,
                           std::string_view platform, std::string_view language, std::string_view appId,
                           std::int32_t vcode, std::string_view cp, NodeCallback cb) {
    Send("register",
         Body({{"deviceId", deviceId},
               {"platform", platform},
               {"language", language},
               {"username", username},
               {"password", password},
               {"appId", appId},
               {"vcode", vcode},
               {"cp", cp}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::CheckVersion(std::int32_t versionCode, NodeCallback cb) {
    Send("checkVersion", Body({{"vcode", versionCode}}), WholeReply(std::move(cb)));
}

void RozIzClient::GetCapcha(NodeCallback cb) { Send("getCapcha", NoBody, WholeReply(std::move(cb))); }

void RozIzClient::UpdateNickname(std::string_view nickname, NodeCallback cb) {
    Send("updateNickname", Body({{"nickname", nickname}}), WholeReply(std::move(cb)));
}

void RozIzClient::UpdateProfile(std::string_view phone, std::string_view avatar, NodeCallback cb) {
    Send("updateProfile", Body({{"avatar", avatar}, {"phone", phone}}), WholeReply(std::move(cb)));
}

void RozIzClient::GetProfile(std::int64_t userId, NodeCallback cb) {
    Send("getProfile", Body({{"userId", userId}}), WholeReply(std::move(cb)));
}

void RozIzClient::ChangePass(std::string_view oldPass, std::string_view newPass, NodeCallback cb) {
    Send("changePassword", Body({{"oldPass", oldPass}, {"newPass", newPass}}), WholeReply(std::move(cb)));
}

void RozIzClient::VerifyPhone(std::string_view phone, NodeCallback cb) {
    Send("verifyPhone", Body({{"phone", phone}}), WholeReply(std::move(cb)));
}

void RozIzClient::VerifyPin(std::string_view phone, std::string_view pin, NodeCallback cb) {
    Send("verifyPin", Body({{"phone", phone}, {"pin", pin}}), WholeReply(std::move(cb)));
}

void RozIzClient::ReportUser(std::int64_t userId, std::string_view deviceId, std::string_view appId,
                             std::int32_t versionCode, std::string_view reason, NodeCallback cb) {
    Send("report",
         Body({{"userId", userId},
               {"deviceId", deviceId},
               {"appId", appId},
               {"versionCode", versionCode},
               {"reason", reason}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::SendFeedback(std::string_view text, NodeCallback cb) {
    Send("feedback", Body({{"content", text}}), WholeReply(std::move(cb)));
}

} // namespace RozIz::Libs
