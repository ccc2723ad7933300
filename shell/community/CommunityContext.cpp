/*
 * Shared helpers through which the popups reach the server and the popup owner and read replies
 * leniently. Both objects are looked up anew at each call, so no pointer is kept across scene
 * changes.
 */
#include "shell/community/CommunityContext.hpp"

#include "shell/core/GM.hpp"
#include "shell/popups/UIController.hpp"

namespace shell::community {

// Null has two causes, no manager or a manager without a client, and callers test for it before
// sending.
RozIz::Libs::RozIzClient* Server() {
    const RozIz::client::GM* manager = RozIz::client::GM::instance.Get();
    return manager != nullptr ? manager->rozizClient() : nullptr;
}

shell::popups::UIController* Popups() { return shell::popups::UIController::instance.Get(); }

void Alert(const std::string& text, bool center) {
    if (auto* popups = Popups()) {
        popups->Alert(text, center);
    }
}

void Toast(const std::string& text) {
    if (auto* popups = Popups()) {
        popups->ShowToast(text, ToastSeconds);
    }
}

void ShowLoading() {
    if (auto* popups = Popups()) {
        popups->ShowLoading();
    }
}

void HideLoading() {
    if (auto* popups = Popups()) {
        popups->HideLoading();
    }
}

bool IsOk(const Kestrum::NodeRef& reply) { return reply["ok"].TryTo<bool>().value_or(false); }

// The fallback can tell a missing number from a real 0: the ad times are read with -1 for that
// reason.
std::int32_t IntOr(const Kestrum::NodeRef& value, std::int32_t fallback) {
    return value.IsNullLike() ? fallback : value.TryTo<std::int32_t>().value_or(fallback);
}

std::int64_t LongOr(const Kestrum::NodeRef& value, std::int64_t fallback) {
    return value.IsNullLike() ? fallback : value.TryTo<std::int64_t>().value_or(fallback);
}

} // namespace shell::community
