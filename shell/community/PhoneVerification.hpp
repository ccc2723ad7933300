#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "shell/community/CommunityPopup.hpp"

#include <string>

namespace platform::ui {
class ComponentRegistry;
class InputField;
} // namespace platform::ui

namespace shell::community {

// The phone verification popup: asks the server to send a one-time code to a number
// ("verifyPhone"), then confirms the code for the number it was sent to ("verifyPin"). The
// get-code button hides while a request is out and after a code was sent (until the popup
// opens again); a refused request brings it back. A confirmed number becomes the session's
// phone (CPlayer::phoneNumber) and shows in the profile; the reply's balance goes to the
// session and the screens. No loading icon is shown for these requests. Main thread only.
class PhoneVerification final : public CommunityPopup {
public:
    static inline platform::engine::InstanceSlot<PhoneVerification> instance;

    // The scene-file type "PhoneVerification": parts "window/phoneInput", "window/otpInput",
    // "window/btnGetOtp"; operations "ShowOtp" (bool), "VerifyPhone", "VerifyPin".
    static void Register(platform::ui::ComponentRegistry& registry);

    // The number a code was sent to; empty until then. Kept for the run.
    std::string phoneOtp;

    void Show(bool active) override { ShowOtp(active); }
    // Opens it with the get-code button, or closes it.
    void ShowOtp(bool active);
    void VerifyPhone();
    void VerifyPin();

protected:
    void OnPopupAwake() override { instance.ClaimFirst(*this); }

private:
    void CodeSent(const std::string& phone);

    platform::engine::Handle<platform::ui::InputField> phoneInput;
    platform::engine::Handle<platform::ui::InputField> otpInput;
    platform::engine::Handle<platform::engine::GameObject> btnGetOtp;
};

} // namespace shell::community
