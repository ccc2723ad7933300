// UIController: the settings popup with its three switches, and the out-of-money popup.
#include "shell/popups/UIController.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/LobbyController.hpp"
#include "messaging/upward/SlotController.hpp"
#include "messaging/upward/SoundManager.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/core/GM.hpp"

namespace shell::popups {
namespace {

using messaging::upward::Instance;
using RozIz::client::GM;

// Each toggle shows "off": it is on while its feature is off.
void ShowInverted(const platform::engine::Handle<platform::ui::Toggle>& toggle, bool featureOn) {
    if (auto* live = toggle.Get()) {
        // Set without notifying, because the toggle's change handler would otherwise run and write
        // the switch back while the popup is merely being filled. With music on, the toggle is set
        // to off.
        live->SetIsOnWithoutNotify(!featureOn);
    }
}

// The reverse of ShowInverted: a toggle that is on means the feature is off. A missing toggle
// reads as the feature being on.
bool FeatureOnFor(const platform::engine::Handle<platform::ui::Toggle>& toggle) {
    const auto* live = toggle.Get();
    return live == nullptr || !live->isOn();
}

} // namespace

void UIController::ShowSetting(bool isActive) {
    // The toggles are refreshed from the manager on closing as well as on opening. Without a
    // manager they keep their last state, but the popup still opens or closes.
    if (auto* gm = GM::instance.Get()) {
        ShowInverted(toggleMusic, gm->GetMusicEnable());
        ShowInverted(toggleSound, gm->GetSoundEnable());
        ShowInverted(toggleInvite, gm->GetInviteEnable());
    }
    if (isActive) {
        settings_.Open();
    } else {
        settings_.Close();
    }
}

void UIController::ChangeMusic() {
    auto* gm = GM::instance.Get();
    // With no manager there is nowhere to keep the switch, so the screens are not told either and
    // cannot drift from the stored setting.
    if (gm == nullptr) {
        return;
    }
    const bool enable = FeatureOnFor(toggleMusic);
    // The manager is updated before the screens are told. The slot screen's ChangeBgSound is
    // handed no value, unlike the lobby and the table, so the new switch has to be in place by
    // then.
    gm->SetMusicEnable(enable);
    if (const auto lobby = Instance<messaging::upward::LobbyController>::Get()) {
        lobby->ChangeMusic(enable);
    }
    if (const auto table = Instance<messaging::upward::SoundManager>::Get()) {
        table->ChangeMusic(enable);
    }
    if (const auto slot = Instance<messaging::upward::SlotController>::Get()) {
        slot->ChangeBgSound();
    }
}

void UIController::ChangeSound() {
    auto* gm = GM::instance.Get();
    if (gm == nullptr) {
        return;
    }
    const bool enable = FeatureOnFor(toggleSound);
    // Only the table's sound manager is told directly. BtnClick needs no call, as it asks the
    // manager each time.
    gm->SetSoundEnable(enable);
    if (const auto table = Instance<messaging::upward::SoundManager>::Get()) {
        table->setSoundEnable(enable);
    }
}

void UIController::ChangeInvite() {
    if (auto* gm = GM::instance.Get()) {
        // Nothing else is told of the invite switch here; the manager's copy is the only one
        // written.
        gm->SetInviteEnable(FeatureOnFor(toggleInvite));
    }
}

void UIController::ShowOutOfMoney(bool active) {
    if (!active) {
        outOfMoney_.Close();
        return;
    }
    if (auto* label = outOfMoneyText.Get()) {
        // The text is set at each opening and before the window shows, so it carries the current
        // currency word.
        label->SetText(OutOfMoneyText());
    }
    outOfMoney_.Open();
}

void UIController::ShowAuthen(bool isRecharge) {
    // A top-up never falls through to the exchange, nor the reverse.
    const bool on = isRecharge ? RozIz::WebService::LobbyConfig::ActiveCashIn : RozIz::WebService::LobbyConfig::ActiveCashOut;
    // The popup is looked up only when its feature is on, and Show reports whether it was there.
    // With isRecharge true, top-ups on and "rechargePanel" registered, it opens and the method
    // ends; if either is lacking, control reaches the notice below.
    if (on && popups_.Show(isRecharge ? RechargePopupName : ExchangePopupName, true)) {
        return;
    }
    Alert(std::string(FeatureInDevelopment), true);
}

} // namespace shell::popups
