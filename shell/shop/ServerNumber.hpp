#pragma once

#include "messaging/json/JSONNode.hpp"

#include <optional>

namespace shell::shop {

// A number of a server list: a scalar that reads as T; nullopt for a missing member, a null,
// a container or a text that is not a number (where a plain read would give 0 or throw).
template <Kestrum::JSONPlainNumber T>
[[nodiscard]] std::optional<T> NumberOf(const Kestrum::NodeRef& node) {
    if (node.IsNullLike() || node->Kind() != Kestrum::NodeKind::Data) {
        return std::nullopt;
    }
    return node.TryTo<T>();
}

} // namespace shell::shop
