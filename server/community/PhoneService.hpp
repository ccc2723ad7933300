#pragma once

#include "server/community/LogCodeSender.hpp"
#include "server/community/PhoneVerification.hpp"
#include "server/routing/Service.hpp"

namespace server::community {

// The profile's phone verification, for a signed-in connection and its own account:
// "verifyPhone" ("phone") sends a one-time code to the number through the code sender,
// "verifyPin" ("phone", "pin") checks it and keeps the number as the account's verified phone.
// The verification must outlive the service. Main loop thread.
class PhoneService final : public routing::Service {
public:
    // The client reads "CodeResult" 100 of "data" as "sent".
    static constexpr std::int32_t CodeSent = 100;

    explicit PhoneService(PhoneVerification& verification) : verification_(verification) {}

    void AddRoutes(routing::RouteTable& routes) override;

private:
    [[nodiscard]] Kestrum::NodeRef SendCode(std::int64_t userId, const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef CheckCode(std::int64_t userId, const Kestrum::NodeRef& data);

    PhoneVerification& verification_;
    LogCodeSender sender_;
};

} // namespace server::community
