#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts of the ranking, jackpot and game-history rows. Pure.
namespace shell::community::ranking {

// A row's rank: "-" for -1 (not ranked), "999+" from 1000 up, else the number.
[[nodiscard]] std::string SttText(std::int64_t stt);
// A prize sent as a quoted text ("\"50000\""), at least 3 characters, loses its two quotes.
[[nodiscard]] std::string Unquoted(std::string prize);
// A whole number shows grouped (StringUtil::FormatNumber); any other text as it is.
[[nodiscard]] std::string RewardText(std::string_view reward);
// The fish room of a jackpot: "Bermuda" for 1, "Volcano" for 2, "Arctic" for any other.
[[nodiscard]] std::string_view JackpotRoomName(std::int32_t blind);
// A stay's mode: "Tự do" (0, an open table), "Solo" (1, a duel), else empty.
[[nodiscard]] std::string_view GameModeText(std::int32_t type);
// A stay's room by its mode: open tables "Bermuda", "Volcano", "Arctic"; duels "Gà mờ",
// "Xạ thủ", "Siêu cấp" (rooms 1 to 3); anything else empty.
[[nodiscard]] std::string_view GameBetText(std::int32_t type, std::int32_t tableBlind);

} // namespace shell::community::ranking
