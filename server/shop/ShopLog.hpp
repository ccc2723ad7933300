#pragma once

#include "platform/log/Log.hpp"

#include <string>

namespace server::shop {

// One line of the shop's part of the server log: user ids, record ids, telcos and amounts,
// never a card's serial or number, a gift code or a receipt.
inline void Log(const std::string& line) { platform::log::Debug("shop: " + line); }

} // namespace server::shop
