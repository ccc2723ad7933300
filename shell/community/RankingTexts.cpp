#include "shell/community/RankingTexts.hpp"

#include "messaging/json/NumberText.hpp"
#include "platform/ui/Utf16.hpp"
#include "shell/session/StringUtil.hpp"

#include <array>

namespace shell::community::ranking {
namespace {

constexpr std::array<std::string_view, 3> OpenRooms{"Bermuda", "Volcano", "Arctic"};
constexpr std::array<std::string_view, 3> DuelRooms{"Gà mờ", "Xạ thủ", "Siêu cấp"};

[[nodiscard]] std::string_view RoomOf(const std::array<std::string_view, 3>& rooms, std::int32_t blind) {
    return blind >= 1 && blind <= 3 ? rooms[static_cast<std::size_t>(blind - 1)] : std::string_view();
}

} // namespace

std::string SttText(std::int64_t stt) {
    if (stt == -1) {
        return "-";
    }
    if (stt >= 1000) {
        return "999+";
    }
    return std::to_string(stt);
}

std::string Unquoted(std::string prize) {
    if (prize.empty() || prize.front() != '"' || platform::ui::utf16::Length(prize) < 3) {
        return prize;
    }
    // The last character may take several bytes: cut before its lead byte.
    std::size_t last = prize.size() - 1;
    while (last > 1 && (static_cast<unsigned char>(prize[last]) & 0xC0U) == 0x80U) {
        --last;
    }
    return prize.substr(1, last - 1);
}

std::string RewardText(std::string_view reward) {
    const auto parsed = Kestrum::NumberText::ParseInt64(reward);
    if (parsed.status == Kestrum::NumberText::ParseStatus::Ok) {
        return RozIz::client::StringUtil::FormatNumber(parsed.value);
    }
    return std::string(reward);
}

std::string_view JackpotRoomName(std::int32_t blind) {
    if (blind == 1 || blind == 2) {
        return OpenRooms[static_cast<std::size_t>(blind - 1)];
    }
    return OpenRooms[2];
}

std::string_view GameModeText(std::int32_t type) {
    switch (type) {
    case 0:
        return "Tự do";
    case 1:
        return "Solo";
    default:
        return {};
    }
}

std::string_view GameBetText(std::int32_t type, std::int32_t tableBlind) {
    switch (type) {
    case 0:
        return RoomOf(OpenRooms, tableBlind);
    case 1:
        return RoomOf(DuelRooms, tableBlind);
    default:
        return {};
    }
}

} // namespace shell::community::ranking
