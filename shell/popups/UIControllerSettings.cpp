// UIController: the settings popup with its three switches, and the out-of-money popup.
#include "shell/popups/UIController.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/LobbyController.hpp"
#include "messaging/upward/SlotController.hpp"
#include "messaging/upward/SoundManager.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/popups/ManagerCalls.hpp"

namespace shell::popups {
namespace {

using messaging::upward::Instance;

// Each toggle shows "off": it is on while its feature is off.
void ShowInverted(const platform::engine::Handle<platform::ui::Toggle>& toggle, bool featureOn) {
    if (auto* live = toggle.Get()) {
        live->SetIsOnWithoutNotify(!featureOn);
    }
}

bool FeatureOnFor(const platform::engine::Handle<platform::ui::Toggle>& toggle) {
    const auto* live = toggle.Get();
    return live == nullptr || !live->isOn();
}

} // namespace

void UIController::ShowSetting(bool isActive) {
    ShowInverted(toggleMusic, manager::GetMusicEnable(engine()));
    ShowInverted(toggleSound, manager::GetSoundEnable(engine()));
    ShowInverted(toggleInvite, manager::GetInviteEnable(engine()));
    if (isActive) {
        settings_.Open();
    } else {
        settings_.Close();
    }
}

void UIController::ChangeMusic() {
    const bool enable = FeatureOnFor(toggleMusic);
    manager::SetMusicEnable(engine(), enable);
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
    const bool enable = FeatureOnFor(toggleSound);
    manager::SetSoundEnable(engine(), enable);
    if (const auto table = Instance<messaging::upward::SoundManager>::Get()) {
        table->setSoundEnable(enable);
    }
}

void UIController::ChangeInvite() { manager::SetInviteEnable(engine(), FeatureOnFor(toggleInvite)); }

void UIController::ShowOutOfMoney(bool active) {
    if (!active) {
        outOfMoney_.Close();
        return;
    }
    if (auto* label = outOfMoneyText.Get()) {
        label->SetText(OutOfMoneyText());
    }
    outOfMoney_.Open();
}

void UIController::ShowAuthen(bool isRecharge) {
    // A top-up never falls through to the exchange, nor the reverse.
    const bool on = isRecharge ? RozIz::WebService::LobbyConfig::ActiveCashIn : RozIz::WebService::LobbyConfig::ActiveCashOut;
    if (on && popups_.Show(isRecharge ? RechargePopupName : ExchangePopupName, true)) {
        return;
    }
    Alert(std::string(FeatureInDevelopment), true);
}

} // namespace shell::popups
