#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace server::items {

// The power-ups an account can hold in stock.
enum class ItemKind { Snipe, RapidFire, Bomb };

inline constexpr std::array<ItemKind, 3> AllItemKinds{ItemKind::Snipe, ItemKind::RapidFire, ItemKind::Bomb};

// The item's name in the database: "snipe", "rapidFire", "bomb".
[[nodiscard]] std::string_view NameOf(ItemKind kind);

// How many of each item: an account's stock, or the free uses a duel gives a seat.
struct ItemCounts {
    std::int32_t snipe = 0;
    std::int32_t rapidFire = 0;
    std::int32_t bomb = 0;

    [[nodiscard]] std::int32_t& Of(ItemKind kind);
    [[nodiscard]] std::int32_t Of(ItemKind kind) const;

    friend bool operator==(const ItemCounts&, const ItemCounts&) = default;
};

} // namespace server::items
