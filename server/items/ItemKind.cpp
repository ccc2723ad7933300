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

std::int32_t& ItemCounts::Of(ItemKind kind) {
    switch (kind) {
    case ItemKind::Snipe:
        return snipe;
    case ItemKind::RapidFire:
        return rapidFire;
    case ItemKind::Bomb:
        break;
    }
    return bomb;
}

std::int32_t ItemCounts::Of(ItemKind kind) const {
    switch (kind) {
    case ItemKind::Snipe:
        return snipe;
    case ItemKind::RapidFire:
        return rapidFire;
    case ItemKind::Bomb:
        break;
    }
    return bomb;
}

} // namespace server::items
