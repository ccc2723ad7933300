#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace shell::lobby {

// The entry checks of a fish room, in their order, against the session's balance and top-up
// total, the service switches' MinJoinFreeBc and the game configuration's blinds and top-up
// conditions. Pure apart from reading those records.
class RoomEntry final {
public:
    RoomEntry() = delete;

    static constexpr const char* NotQualified = "Bạn chưa đủ điều kiện để vào mức cược này";

    // The first refusal's text, or nothing when the room may be entered. A room index
    // beyond Config::TableRequireCardIn (or below 0) is refused as not qualified.
    [[nodiscard]] static std::optional<std::string> Refusal(std::int32_t roomIndex, std::int64_t balance,
                                                            std::int64_t totalRecharge);

    // multiple x blind exactly (the float's own binary value), truncated toward zero and held
    // within the 64-bit range; NaN asks for the most there is.
    [[nodiscard]] static std::int64_t RequiredBalance(float multiple, std::int64_t blind);
};

} // namespace shell::lobby
