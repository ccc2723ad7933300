/*
 * Shows the help popup and fills its pages from the live table and the configuration. Opening goes
 * through the manager, whose callback selects the guns tab; each page method first makes its page
 * the one visible and then writes its rows. Nothing is cached between openings, so prices and
 * pictures follow the current table.
 */
#include "table/HelpPopup.hpp"

#include "platform/log/Log.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/GunChoice.hpp"

#include <charconv>

namespace RozIz::client {

using Libs::Config;

void HelpPopup::OnAwake() { instance.ClaimFirst(*this); }

void HelpPopup::OnDestroy() { instance.Release(*this); }

void HelpPopup::ShowHelp(bool show) {
    auto* gm = GM::instance.Get();
    auto* backdrop = helpPanel.Get();
    // The manager is given the backdrop's first child, not the backdrop itself, so the popup has
    // to stay at child position 0 in the scene.
    auto* popup = backdrop != nullptr ? backdrop->GetChild(0) : nullptr;
    if (gm == nullptr || popup == nullptr) {
        platform::log::Debug("HelpPopup: no manager or no popup to show");
        return;
    }
    if (!show) {
        gm->PopupHide(*popup);
        return;
    }
    // The callback holds a handle instead of this, so if the popup is destroyed before the
    // callback runs, it finds null and does nothing.
    gm->PopupShow(*popup, [self = platform::engine::Handle<HelpPopup>(*this)] {
        if (auto* live = self.Get()) {
            live->ShowGunsPage();
        }
    });
}

void HelpPopup::ShowGunsPage() {
    auto* guns = toggleHsSung.Get();
    if (guns == nullptr) {
        return;
    }
    // Turning an already-on tab on tells nothing: the page is filled anew all the same, so
    // it shows the table and configuration of this opening.
    const bool wasOn = guns->isOn();
    guns->SetIsOn(true);
    if (wasOn) {
        ShowHsSung();
    }
}

void HelpPopup::ShowPage(const platform::engine::Handle<platform::engine::GameObject>& page) {
    // Pages are told apart by the address of their handle. The argument must be one of these four
    // members; a copy of a handle would match none and hide them all.
    for (const auto* each : {&hsSung, &hsCa, &huongdan, &jackpot}) {
        if (auto* object = each->Get()) {
            object->SetActive(each == &page);
        }
    }
}

void HelpPopup::ShowHsSung() {
    ShowPage(hsSung);
    const auto* table = GamePlayController::instance.Get();
    for (std::size_t row = 0; row < helpGunPrice.size(); ++row) {
        const int gun = static_cast<int>(row);
        if (auto* price = helpGunPrice[row].Get()) {
            // Rows count from 0 but bullet indexes from 1, so row 0 asks for index 1, Bullet1, and
            // row 3 for index 4, Bullet4.
            price->SetText(std::to_string(
                Config::GetBulletValue(CPlayer::tableIndex, table::GunChoice::GetBulletTypeByIndex(gun + 1))));
        }
        auto* picture = row < helpGunImage.size() ? helpGunImage[row].Get() : nullptr;
        // The price is already written by now, so a row without a picture, or a popup without a
        // live table, still shows its price.
        if (picture == nullptr || table == nullptr) {
            continue;
        }
        // With the room's first gun at 4, row 2 takes picture 6.
        const int index = table->startGun() + gun;
        if (index >= 0 && static_cast<std::size_t>(index) < table->listGunSprite.size()) {
            picture->SetSprite(table->listGunSprite[static_cast<std::size_t>(index)]);
        }
    }
}

void HelpPopup::ShowHsCa() {
    ShowPage(hsCa);
    for (std::size_t row = 0; row < hsFish.size(); ++row) {
        // A row beyond the fish list gets 0 from GetHsCa and reads "X0".
        if (auto* label = hsFish[row].Get()) {
            label->SetText(MultiplierText(GetHsCa(static_cast<int>(row))));
        }
    }
}

void HelpPopup::ShowHuongDan() { ShowPage(huongdan); }

void HelpPopup::ShowJackPot() { ShowPage(jackpot); }

float HelpPopup::GetHsCa(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= FishRows.size()) {
        return 0.0f;
    }
    const auto* record = Config::FindFishPhysicalInfo(FishRows[static_cast<std::size_t>(row)]);
    // Health is in hundredths of the multiplier: 250 gives 2.5. The float divisor keeps the
    // fraction.
    return record != nullptr ? record->Health / 100.0f : 0.0f;
}

std::string HelpPopup::MultiplierText(float multiplier) {
    char digits[32];
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // whatever the locale: 2.5 becomes "X2.5" and 2 becomes "X2". It adds no terminator, hence the
    // string built from the end pointer.
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits), multiplier);
    return "X" + (error == std::errc() ? std::string(digits, end) : std::string("0"));
}

} // namespace RozIz::client
