#pragma once

#include "messaging/json/JSONErrors.hpp"

#include <string>
#include <string_view>

namespace RozIz::Libs {

// The failure that ended a configuration parse: the key being read and the node model's
// reason. A Kestrum::JSONError, so a message handler that catches those ends there too.
class ConfigParseError : public Kestrum::JSONError {
public:
    ConfigParseError(std::string_view key, const std::string& reason)
        : Kestrum::JSONError("config key " + std::string(key) + ": " + reason), key_(key) {}

    [[nodiscard]] const std::string& Key() const { return key_; }

private:
    std::string key_;
};

} // namespace RozIz::Libs
