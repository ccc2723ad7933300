#pragma once

#include "messaging/json/JSONBinaryTag.hpp"

#include <string>

namespace Kestrum {

// The tag's enumerator name ("IntValue"), or its number when it has none; failure texts
// name kinds this way.
[[nodiscard]] std::string TagName(JSONBinaryTag tag);

} // namespace Kestrum
