#include "shell/community/PhoneVerification.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/InputField.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/Profile.hpp"
#include "shell/community/ProfileChecks.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"

namespace shell::community {

using Kestrum::NodeRef;
using platform::engine::Handle;
using RozIz::client::CPlayer;
using shell::session::BroadcastReceiver;

namespace {

// The answer of "verifyPhone" that means a code went out.
constexpr std::int32_t CodeSentResult = 100;

} // namespace

void PhoneVerification::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<PhoneVerification>("PhoneVerification")
        .Part("window/phoneInput", &PhoneVerification::phoneInput)
        .Part("window/otpInput", &PhoneVerification::otpInput)
        .Part("window/btnGetOtp", &PhoneVerification::btnGetOtp)
        .Method("ShowOtp", &PhoneVerification::ShowOtp)
        .Method("VerifyPhone", &PhoneVerification::VerifyPhone)
        .Method("VerifyPin", &PhoneVerification::VerifyPin);
}

void PhoneVerification::ShowOtp(bool active) {
    if (!OpenWhen(active)) {
        return;
    }
    parts::SetShown(btnGetOtp, true);
}

void PhoneVerification::VerifyPhone() {
    const platform::ui::InputField* input = phoneInput.Get();
    if (input == nullptr) {
        return;
    }
    if (input->text().empty()) {
        Toast("Vui lòng nhập số điện thoại");
        return;
    }
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    parts::SetShown(btnGetOtp, false);
    server->VerifyPhone(input->text(), [self = Handle<PhoneVerification>(*this),
                                        phone = input->text()](const NodeRef& reply) {
        PhoneVerification* live = self.Get();
        if (live == nullptr) {
            return;
        }
        const std::int32_t err = IntOr(reply["err"], -1);
        if (err == 0 && IntOr(reply["data"]["CodeResult"]) == CodeSentResult) {
            live->CodeSent(phone);
            return;
        }
        Alert(std::string(profile::PhoneCodeRefusal(err)));
        parts::SetShown(live->btnGetOtp, true);
    });
}

// The code went to the number sent, whatever the input holds now.
void PhoneVerification::CodeSent(const std::string& phone) {
    phoneOtp = phone;
    Toast("Vui lòng nhập mã xác thực được gửi về số điện thoại");
}

void PhoneVerification::VerifyPin() {
    if (phoneOtp.empty()) {
        Alert("Số điện thoại không hợp lệ");
        return;
    }
    const platform::ui::InputField* input = otpInput.Get();
    if (input == nullptr || input->text().empty()) {
        Alert("Vui lòng nhập mã xác thực đã được gửi về số điện thoại");
        return;
    }
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    server->VerifyPin(phoneOtp, input->text(), [self = Handle<PhoneVerification>(*this),
                                                phone = phoneOtp](const NodeRef& reply) {
        PhoneVerification* live = self.Get();
        if (live == nullptr) {
            return;
        }
        const std::int32_t err = IntOr(reply["err"], -1);
        if (!IsOk(reply) || err != 0) {
            if (const auto refusal = profile::PinRefusal(err)) {
                Alert(std::string(*refusal));
            }
            return;
        }
        CPlayer::balance = LongOr(reply["cash"], CPlayer::balance);
        BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH, CPlayer::balance);
        BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_TX, CPlayer::balance);
        live->ShowOtp(false);
        CPlayer::phoneNumber = phone;
        if (Profile* profile = Profile::instance.Get()) {
            profile->PhoneVerified(phone);
        }
    });
}

} // namespace shell::community
