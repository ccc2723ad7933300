/*
 * Answers the two phone requests of a signed-in client and turns the results of PhoneVerification
 * into replies. Both handlers run the same way: read the text fields, let the verification decide,
 * then either refuse with an error number or answer with success. The user id comes from the
 * session, not from the request data, so a client acts on its own account. The code passes from
 * the verification to the sender and is left out of the reply and the log.
 */
#include "server/community/PhoneService.hpp"

#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/community/CommunityErrors.hpp"

#include <string>

namespace server::community {

using accounts::Replies;
using accounts::RequestFields;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;

namespace {

// Sent also lands in the default, but SendCode asks for a number after ruling Sent out, so in
// practice the default stands for Invalid.
[[nodiscard]] std::int32_t CodeOf(CodeRequestStatus status) {
    switch (status) {
    case CodeRequestStatus::TooSoon:
        return errors::Phone::TooSoon;
    case CodeRequestStatus::AlreadyVerified:
        return errors::Phone::AlreadyVerified;
    case CodeRequestStatus::PhoneTaken:
        return errors::Phone::PhoneTaken;
    default:
        return errors::Invalid;
    }
}

[[nodiscard]] std::int32_t CodeOf(PinStatus status) {
    switch (status) {
    case PinStatus::WrongCode:
        return errors::Phone::WrongCode;
    case PinStatus::NoCode:
        return errors::Phone::NoCode;
    case PinStatus::TooManyTries:
        return errors::Phone::TooManyTries;
    case PinStatus::AlreadyVerified:
        return errors::Phone::AlreadyVerified;
    case PinStatus::PhoneTaken:
        return errors::Phone::PhoneTaken;
    default:
        return errors::Invalid;
    }
}

// Logs the user and the code of the refusal: never the number or the code typed.
[[nodiscard]] NodeRef Refuse(std::string_view route, std::int64_t userId, std::int32_t code) {
    platform::log::Debug("phone: " + std::string(route) + " of user " + std::to_string(userId) + " refused, err " +
                         std::to_string(code));
    return Replies::Failure(code);
}

} // namespace

void PhoneService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("verifyPhone", Access::SignedIn, [this](ClientSession& client, const NodeRef& data) {
        return SendCode(client.account.userId, data);
    });
    routes.AddRequest("verifyPin", Access::SignedIn, [this](ClientSession& client, const NodeRef& data) {
        return CheckCode(client.account.userId, data);
    });
}

NodeRef PhoneService::SendCode(std::int64_t userId, const NodeRef& data) {
    const auto phone = RequestFields::Text(data, "phone");
    // Without a "phone" text the verification isn't asked: a default CodeRequest has status
    // Invalid, so the request is refused below.
    const CodeRequest request = phone ? verification_.Request(userId, *phone) : CodeRequest{};
    if (request.status != CodeRequestStatus::Sent) {
        return Refuse("verifyPhone", userId, CodeOf(request.status));
    }
    // Sent comes from Request alone, which ran with a phone, so the dereference holds. Request has
    // committed by now: the digest is stored before the code goes out.
    sender_.Send(userId, *phone, request.code);
    auto result = Kestrum::JSONObject::Make();
    result->Add("CodeResult", CodeSent);
    return Replies::Success(NodeRef(result));
}

NodeRef PhoneService::CheckCode(std::int64_t userId, const NodeRef& data) {
    const auto phone = RequestFields::Text(data, "phone");
    const auto pin = RequestFields::Text(data, "pin");
    // As in SendCode, a missing field leaves the default Invalid status; it opens no transaction
    // and uses no try.
    const PinCheck check = phone && pin ? verification_.Confirm(userId, *phone, *pin) : PinCheck{};
    if (check.status != PinStatus::Verified) {
        return Refuse("verifyPin", userId, CodeOf(check.status));
    }
    platform::log::Debug("phone: user " + std::to_string(userId) + " verified a number");
    NodeRef reply = Replies::Success();
    reply->Add("cash", check.balance);
    return reply;
}

} // namespace server::community
