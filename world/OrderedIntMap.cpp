/*
 * Keeps the pairs in a vector for their order and a hash index from key to vector position for
 * look-ups. Single entries are never removed, so a stored position stays right until Clear empties
 * both.
 */
#include "world/OrderedIntMap.hpp"

namespace RozIz::Libs {

OrderedIntMap::OrderedIntMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) {
        Set(key, value);
    }
}

bool OrderedIntMap::Set(std::int32_t key, std::int32_t value) {
    if (const auto found = index_.find(key); found != index_.end()) {
        entries_[found->second].second = value;
        return true;
    }
    if (entries_.size() >= MaxEntries) {
        return false;
    }
    // The size before the append is the position the new entry will get, so the index is filled
    // first.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, value);
    return true;
}

std::optional<std::int32_t> OrderedIntMap::Find(std::int32_t key) const {
    if (const auto found = index_.find(key); found != index_.end()) {
        return entries_[found->second].second;
    }
    return std::nullopt;
}

void OrderedIntMap::Clear() {
    entries_.clear();
    index_.clear();
}

} // namespace RozIz::Libs
