#pragma once

#include "platform/log/Log.hpp"

#include <string>

namespace server::tables {

// One line of the tables' part of the server log (user ids and amounts, never a name).
inline void Log(const std::string& line) { platform::log::Debug("tables: " + line); }

} // namespace server::tables
