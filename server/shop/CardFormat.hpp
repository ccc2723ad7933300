#pragma once

#include "server/shop/Telco.hpp"

#include <string_view>

namespace server::shop {

enum class CardFormatCheck { Ok, SameSerialAndNumber, WrongFormat };

// The shape of each telco's cards, checked before a card goes anywhere: digits only, with a
// serial of 11 or 14 and a number of 13 or 15 for Viettel, 15 and 12 for Mobifone, 12 or 14
// and 14 for Vinaphone (the lengths the recharge screen's texts name).
class CardFormat final {
public:
    CardFormat() = delete;

    [[nodiscard]] static CardFormatCheck Check(Telco telco, std::string_view serial, std::string_view number);
};

} // namespace server::shop
