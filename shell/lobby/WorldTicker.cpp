/*
 * Builds the Vietnamese congratulation line for the lobby out of a JSON list of wins. Text walks
 * the list and joins what Entry returns; Entry reads one win's members, then picks one of three
 * sentences: slot jackpot, fish jackpot or ordinary catch. The lookups for gun, room and fish name
 * fall back to a default, so an unknown number still gives a readable sentence. No state is kept
 * between calls.
 */
#include "shell/lobby/WorldTicker.hpp"

#include "shell/session/CPlayer.hpp"
#include "shell/session/RichText.hpp"
#include "shell/session/StringUtil.hpp"
#include "world/Config.hpp"

#include <array>

namespace shell::lobby {
namespace {

using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::client::RichText;
using RozIz::client::StringUtil;
using RozIz::Libs::Config;

// Indexed by fishType, so the order is fixed: 18, the last place, is the jackpot that Entry tests
// as JackpotFish.
constexpr std::array<std::string_view, 19> FishNames{
    "Mực",         "Cá vàng",      "Cá đèn",       "Tiên cá",     "Bạch tuộc", "Cá nóc",   "Sao biển",
    "Cá mập",      "Cá đuối",      "Rùa",          "Cá thần tài", "Cá bay",    "Cóc vàng", "Rùa biển",
    "Tiên cá nam", "Phượng hoàng", "Tiên cá vàng", "Tiên cá nhỏ", "jackpot"};

// The gun of a win: 1 unless the win names gun 2, 3 or 4.
[[nodiscard]] Config::BulletType Gun(const NodeRef& win) {
    if (win->HasKey("bulletType")) {
        const auto gun = win["bulletType"].To<std::int32_t>();
        if (gun >= 2 && gun <= 4) {
            return static_cast<Config::BulletType>(gun);
        }
    }
    return Config::BulletType::Bullet1;
}

} // namespace

std::string WorldTicker::Text(const NodeRef& wins) {
    std::string text;
    for (const NodeRef& win : wins->Childs()) {
        // An entry's text is never empty, so only the first one goes without a gap in front.
        if (!text.empty()) {
            text += EntryGap;
        }
        text += Entry(win);
    }
    return text;
}

std::string WorldTicker::Entry(const NodeRef& win) {
    const std::string nickname = RichText::Escape(win["nickname"].ToText().value_or(""));
    const std::string cash = StringUtil::FormatNumber(win["cashGain"].To<std::int64_t>());
    const auto fishType = win["fishType"].To<std::int32_t>();
    const Config::BulletType gun = Gun(win);
    const std::int32_t roomIndex = win->HasKey("tableIndex") ? win["tableIndex"].To<std::int32_t>() : 0;

    // Tested before the fish type, so a slot win reads as one even if its fishType is 18; here
    // tableIndex is printed as the bet level.
    if (win->HasKey("gameId") && win["gameId"].ToText() == SlotGame) {
        return "Chúc mừng <color=yellow> " + nickname + " </color> nổ hũ <color=yellow>" + cash + "</color> " +
               CPlayer::MONEY + " ở game Slot, mức cược " + std::to_string(roomIndex);
    }
    if (fishType == JackpotFish) {
        return "Chúc mừng <color=yellow> " + nickname + " </color> đã may mắn giành được jackpot <color=yellow>" +
               cash + "</color> " + CPlayer::MONEY + " tại phòng " + std::string(RoomName(roomIndex)) + " súng " +
               std::to_string(Config::GetBulletValue(roomIndex, gun));
    }
    return "Chúc mừng <color=yellow>" + nickname + "</color> đã bắn hạ thành công <color=yellow>" +
           std::string(getFishName(fishType)) + "</color> được thưởng <color=yellow>" + cash + "</color> " +
           CPlayer::MONEY;
}

float WorldTicker::ScrollSeconds(std::size_t length) {
    // Gives 8 seconds per 100 units, and at least 8: 99 units make 792 and so 8.0, 250 make 2000
    // and so 20. The integer division drops the fraction, so 199 units (1592) give 15.
    const std::size_t units = 8 * length;
    return units < 800 ? 8.0f : static_cast<float>(units / 100);
}

std::string_view WorldTicker::getFishName(std::int32_t fishType) {
    if (fishType < 0 || static_cast<std::size_t>(fishType) >= FishNames.size()) {
        return "Cá";
    }
    return FishNames[static_cast<std::size_t>(fishType)];
}

std::string_view WorldTicker::RoomName(std::int32_t roomIndex) {
    switch (roomIndex) {
    case 2:
        return "Volcano";
    case 3:
        return "Arctic";
    default:
        return "Bermuda";
    }
}

} // namespace shell::lobby
