#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace server::shop {

// The three telephone networks whose scratch cards the shop takes and gives. The numbers are
// the client's card types; the names are the "telco" texts of the requests.
enum class Telco { Viettel = 0, Vinaphone = 1, Mobifone = 2 };

inline constexpr std::array<Telco, 3> AllTelcos = {Telco::Viettel, Telco::Vinaphone, Telco::Mobifone};

// "viettel", "vinaphone", "mobifone".
[[nodiscard]] std::string_view TelcoName(Telco telco);
// The telco of a request's text (exactly as the client writes it); nothing for any other.
[[nodiscard]] std::optional<Telco> TelcoNamed(std::string_view name);
[[nodiscard]] constexpr std::size_t IndexOf(Telco telco) { return static_cast<std::size_t>(telco); }

} // namespace server::shop
