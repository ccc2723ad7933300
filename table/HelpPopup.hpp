#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "world/Config.hpp"

#include <array>
#include <string>
#include <vector>

namespace RozIz::client {

// The fish table's help popup: the room's guns with their prices, the fish multipliers, a
// guide and a jackpot page, one shown at a time by the tab toggles. It reads the table it is
// opened from (GamePlayController's guns, CPlayer::tableIndex, Config) each time a page shows.
// It sits on an object that stays active; its part helpPanel is the popup's backdrop, whose
// first child is the popup. One claims `instance` when it wakes (the first live one). Main
// thread only.
class HelpPopup final : public platform::ui::Controller {
public:
    static inline platform::engine::InstanceSlot<HelpPopup> instance;

    // The fish of the multiplier rows, in row order.
    static constexpr std::array<Libs::Config::FishType, 12> FishRows{
        Libs::Config::FishType::PufferFish,   Libs::Config::FishType::Turtle,      Libs::Config::FishType::SeaFish,
        Libs::Config::FishType::FlyingFish,   Libs::Config::FishType::Shark,       Libs::Config::FishType::Mermaid,
        Libs::Config::FishType::Stringray,    Libs::Config::FishType::LightenFish, Libs::Config::FishType::CaThanTai,
        Libs::Config::FishType::MermaidSmall, Libs::Config::FishType::MermaidBig,  Libs::Config::FishType::MerMan};

    // Parts: the backdrop, the pages and the two first tabs.
    platform::engine::Handle<platform::engine::GameObject> helpPanel;
    platform::engine::Handle<platform::engine::GameObject> hsSung;
    platform::engine::Handle<platform::engine::GameObject> hsCa;
    platform::engine::Handle<platform::engine::GameObject> huongdan;
    platform::engine::Handle<platform::engine::GameObject> jackpot;
    platform::engine::Handle<platform::ui::Toggle> toggleHsSung;
    platform::engine::Handle<platform::ui::Toggle> toggleHsCa;
    // One picture and one price per gun row, one label per fish row (scene lists).
    std::vector<platform::engine::Handle<platform::ui::Image>> helpGunImage;
    std::vector<platform::engine::Handle<platform::ui::Text>> helpGunPrice;
    std::vector<platform::engine::Handle<platform::ui::Text>> hsFish;

    // Opens the popup through the manager's pop and then turns the guns tab on, or closes it.
    void ShowHelp(bool show);
    // Each shows its page and hides the other three; bound to the tabs.
    void ShowHsSung();
    void ShowHsCa();
    void ShowHuongDan();
    void ShowJackPot();
    // A fish row's multiplier: its fish's health / 100; 0 for a row outside 0..11.
    [[nodiscard]] static float GetHsCa(int row);
    // "X" and the multiplier in its shortest form: 7 gives "X7", 7.5 "X7.5".
    [[nodiscard]] static std::string MultiplierText(float multiplier);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void ShowPage(const platform::engine::Handle<platform::engine::GameObject>& page);
    void ShowGunsPage();
};

} // namespace RozIz::client
