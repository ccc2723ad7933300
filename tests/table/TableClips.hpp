#pragma once

#include "platform/ui/testing/UiDriver.hpp"

#include <utility>

namespace tabletest {

// The clips the client makes at start-up, with rough lengths, which the table's scene names.
inline void AddTableClips(platform::ui::testing::UiDriver& driver) {
    constexpr std::pair<const char*, double> GameClips[] = {
        {"shot", 0.1},  {"coin", 0.3},         {"hit", 0.2},          {"win", 1.2},        {"button", 0.05},
        {"countdown", 0.4}, {"music_lobby", 30}, {"music_table", 30}, {"music_duel", 30}};
    for (const auto& [clip, seconds] : GameClips) {
        driver.audio().AddClip(clip, seconds);
    }
}

} // namespace tabletest
