/*
 * Maps an item kind to its database text and to its counter in ItemCounts. Both switches name
 * every kind and have no default; Bomb leaves through the final return, as would a value outside
 * the enum.
 */
#include "server/items/ItemKind.hpp"

namespace server::items {

std::string_view NameOf(ItemKind kind) {
    switch (kind) {
    case ItemKind::Snipe:
        return "snipe";
    case ItemKind::RapidFire:
        return "rapidFire";
    case ItemKind::Bomb:
        break;
    }
    return "bomb";
}

namespace {

// The kind's count, writable when the counts are.
template <class Counts>
auto& CountOf(Counts& counts, ItemKind kind) {
    switch (kind) {
    case ItemKind::Snipe:
        return counts.snipe;
    case ItemKind::RapidFire:
        return counts.rapidFire;
    case ItemKind::Bomb:
        break;
    }
    return counts.bomb;
}

} // namespace

std::int32_t& ItemCounts::Of(ItemKind kind) { return CountOf(*this, kind); }

std::int32_t ItemCounts::Of(ItemKind kind) const { return CountOf(*this, kind); }

} // namespace server::items
