#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace shell::lobby {

// The lobby's world ticker: one line of the big wins of every table ("getMessages"), the
// entries joined by EntryGap, with colour tags around names and amounts (a player's nickname
// is escaped, so it shows as typed). Pure.
class WorldTicker final {
public:
    WorldTicker() = delete;

    static constexpr std::string_view EntryGap = "\t\t\t\t\t\t\t\t\t\t\t\t";
    static constexpr std::string_view SlotGame = "SLOT5:slot1";
    static constexpr std::int32_t JackpotFish = 18;
    static constexpr float StartDelaySeconds = 1.0f;
    static constexpr float AwayX = -100.0f;

    // The whole line; throws Kestrum::JSONError when a member does not read.
    [[nodiscard]] static std::string Text(const Kestrum::NodeRef& wins);
    // One win: "nickname", "cashGain", "fishType", and when present "bulletType",
    // "tableIndex", "gameId".
    [[nodiscard]] static std::string Entry(const Kestrum::NodeRef& win);
    // Seconds of one pass across the screen for a text of that many 16-bit units.
    [[nodiscard]] static float ScrollSeconds(std::size_t length);

    // The fish's name for the ticker; "Cá" for a type without one.
    [[nodiscard]] static std::string_view getFishName(std::int32_t fishType);
    // 2 "Volcano", 3 "Arctic", any other room "Bermuda".
    [[nodiscard]] static std::string_view RoomName(std::int32_t roomIndex);
};

} // namespace shell::lobby
