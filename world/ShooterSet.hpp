#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace RozIz::Libs {

// The player ids whose bullets hit one fish: a handful at most (the seats' occupants), so a
// flat list. Emptying keeps the texts' storage, so a fish that is hit, revived and hit again
// by the same players allocates nothing after its first life. Holds at most MaxShooters ids:
// a phone's fish is never revived by its own world, so there the set is never emptied and
// would otherwise grow with every player a server seats. Main thread of the world only.
class ShooterSet {
public:
    static constexpr std::size_t MaxShooters = 64;

    // Adds the id unless it is there or the set is full.
    void insert(std::string_view playerId) {
        if (size_ == MaxShooters || count(playerId) != 0) {
            return;
        }
        if (size_ == ids_.size()) {
            if (ids_.empty()) {
                // Room for a table's players at the first hit: one allocation per fish.
                ids_.reserve(FirstRoom);
            }
            ids_.emplace_back(playerId);
        } else {
            ids_[size_].assign(playerId);
        }
        ++size_;
    }
    [[nodiscard]] std::size_t count(std::string_view playerId) const {
        const auto end = ids_.begin() + static_cast<std::ptrdiff_t>(size_);
        return std::find(ids_.begin(), end, playerId) != end ? 1 : 0;
    }
    void clear() { size_ = 0; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    static constexpr std::size_t FirstRoom = 4;

    // The first size_ entries are the set; the rest keep their storage for reuse.
    std::vector<std::string> ids_;
    std::size_t size_ = 0;
};

} // namespace RozIz::Libs
