#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace RozIz::Libs {

// An int-to-int map that iterates in insertion order (replacing keeps the place) and holds
// at most MaxEntries keys, since the server may name new keys in every configuration and
// the map is never emptied. Look-ups and inserts are constant time.
class OrderedIntMap {
public:
    using Entry = std::pair<std::int32_t, std::int32_t>;
    static constexpr std::size_t MaxEntries = 1024;

    OrderedIntMap() = default;
    OrderedIntMap(std::initializer_list<Entry> entries);

    // Replaces or appends; false (and no change) for a new key once the map is full.
    bool Set(std::int32_t key, std::int32_t value);
    [[nodiscard]] std::optional<std::int32_t> Find(std::int32_t key) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }
    void Clear();

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::int32_t, std::size_t> index_;
};

} // namespace RozIz::Libs
