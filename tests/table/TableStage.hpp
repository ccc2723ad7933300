#pragma once

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/TableComponents.hpp"
#include "tests/kit/RecordingUIController.hpp"
#include "tests/table/TableClips.hpp"
#include "world/Config.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace tabletest {

// The session record and the configuration as a fresh start has them, so no test sees the
// table an earlier one left.
inline void ResetTableSession() {
    using RozIz::client::CPlayer;
    CPlayer::Reset();
    CPlayer::roomType = RozIz::client::RoomType::Lobby;
    CPlayer::posIndex = 0;
    CPlayer::tableIndex = 0;
    CPlayer::port = 0;
    CPlayer::currentGun = 1;
    CPlayer::taixiuShown = false;
    RozIz::Libs::Config::LoadDefaults();
}

// What the table's scene needs of the driver before it loads: its components, the game's
// clips, the stored settings and the recording popup owner. `fixture` names the caller in the
// error of a popup owner still registered by an earlier test.
inline void StageTable(platform::ui::testing::UiDriver& driver, const std::map<std::string, int>& settings,
                       const std::shared_ptr<testkit::RecordingUIController>& popups, const std::string& fixture) {
    table::RegisterTableComponents(driver.ui().components());
    AddTableClips(driver);
    for (const auto& [key, value] : settings) {
        driver.Settings().SetInt(key, value);
    }
    if (!messaging::upward::Instance<messaging::upward::UIController>::Register(popups)) {
        throw std::logic_error(fixture + ": a popup owner of an earlier test is still registered");
    }
}

} // namespace tabletest
