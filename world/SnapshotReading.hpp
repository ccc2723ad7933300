#pragma once

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/JSONObject.hpp"
#include "world/Config.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Reading the server's snapshots and pushes, which are data of any shape: these look at a
// member without making placeholders and turn a value of the wrong kind into "absent".
namespace RozIz::Libs::detail {

// The member of an object, or null when the node is no object or lacks the key.
[[nodiscard]] inline const Kestrum::NodeRef* MemberOf(const Kestrum::NodeRef& node, std::string_view key) {
    const auto object = node.As<Kestrum::JSONObject>();
    return object != nullptr ? object->Find(key) : nullptr;
}

// The member's value (0 for null), or nothing when absent or of a kind that does not convert.
template <Kestrum::JSONPlainNumber T>
[[nodiscard]] std::optional<T> ReadNumber(const Kestrum::NodeRef& node, std::string_view key) {
    const Kestrum::NodeRef* member = MemberOf(node, key);
    if (member == nullptr) {
        return std::nullopt;
    }
    try {
        return member->To<T>();
    } catch (const Kestrum::JSONError&) {
        return std::nullopt;
    }
}

// The member's text (a number's or a container's text form included), or nothing when
// absent or null.
[[nodiscard]] inline std::optional<std::string> TextOf(const Kestrum::NodeRef& node, std::string_view key) {
    const Kestrum::NodeRef* member = MemberOf(node, key);
    return member != nullptr ? member->ToText() : std::nullopt;
}

// The member when it is an array, else null.
[[nodiscard]] inline std::shared_ptr<Kestrum::JSONArray> ArrayOf(const Kestrum::NodeRef& node, std::string_view key) {
    const Kestrum::NodeRef* member = MemberOf(node, key);
    return member != nullptr ? member->As<Kestrum::JSONArray>() : nullptr;
}

// Whether a fish object names a kind the world knows in "t" (an absent "t" reads as Cuttle,
// as the fish reader takes it).
[[nodiscard]] inline bool NamesKnownKind(const Kestrum::NodeRef& fish) {
    if (fish.As<Kestrum::JSONObject>() == nullptr) {
        return false;
    }
    if (MemberOf(fish, "t") == nullptr) {
        return true;
    }
    const std::optional<std::int32_t> kind = ReadNumber<std::int32_t>(fish, "t");
    return kind.has_value() && Config::IsKnown(static_cast<Config::FishType>(*kind));
}

} // namespace RozIz::Libs::detail
