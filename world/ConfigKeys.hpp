#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstddef>
#include <span>

namespace RozIz::Libs {

// Internal to Config: the key table that drives parsing and writing of the configuration.
class ConfigKeys final {
public:
    static constexpr std::size_t Count = 110;

    ConfigKeys() = delete;

    // Config::ParseJson without the event; throws ConfigParseError.
    static void Parse(const Kestrum::NodeRef& data);
    // Config::ToJson.
    [[nodiscard]] static Kestrum::NodeRef Write();

private:
    struct Key;
    [[nodiscard]] static std::span<const Key> Table();
};

} // namespace RozIz::Libs
