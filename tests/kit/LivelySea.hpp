#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>

namespace testkit {

// The "state" snapshot of a server's sea of that many normal fish (with the golden frog and
// the bomb fish), every fish alive and spread over the screen in rows, in Playing, with no
// players and no bullets, stamped now. The same seed gives the same sea. Leaves the
// configuration as it found it.
[[nodiscard]] Kestrum::NodeRef LivelySea(int fish, std::uint32_t seed);

} // namespace testkit
