#pragma once

#include "messaging/json/JSONNode.hpp"
#include "messaging/json/ReadFailure.hpp"

#include <cstddef>
#include <optional>
#include <span>

namespace RozIz::Libs {

// Internal to Config: the key table that drives parsing and writing of the configuration.
class ConfigKeys final {
public:
    static constexpr std::size_t Count = 110;

    ConfigKeys() = delete;

    // Config::ParseJson without the event: whole or not at all.
    [[nodiscard]] static std::optional<Kestrum::ReadFailure> Parse(const Kestrum::NodeRef& data);
    // Config::ToJson.
    [[nodiscard]] static Kestrum::NodeRef Write();

private:
    struct Key;
    [[nodiscard]] static std::span<const Key> Table();
};

} // namespace RozIz::Libs
