#pragma once

#include "server/shop/Telco.hpp"

#include <cstdint>
#include <string>

namespace server::shop {

// A telephone scratch card a player tops up with. The serial and the number (the card's
// secret: whoever knows it can spend the card) are never logged and never stored in clear.
struct ScratchCard {
    Telco telco = Telco::Viettel;
    std::string serial;
    std::string number;
    std::int64_t amount = 0; // face value, VND
};

} // namespace server::shop
