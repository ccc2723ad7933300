#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::ui {

// The live members of one kind that the Ui visits each frame or each event (canvases,
// raycast targets, layout controllers). Members add themselves when they become active and
// remove themselves before they go, so the list never holds a dead pointer. Order is not kept.
// Main thread only.
template <class T>
class Roster {
public:
    void Add(T* member) {
        if (std::find(members_.begin(), members_.end(), member) == members_.end()) {
            members_.push_back(member);
        }
    }
    void Remove(T* member) {
        const auto found = std::find(members_.begin(), members_.end(), member);
        if (found != members_.end()) {
            *found = members_.back();
            members_.pop_back();
        }
    }
    [[nodiscard]] const std::vector<T*>& members() const { return members_; }
    [[nodiscard]] std::size_t size() const { return members_.size(); }

private:
    std::vector<T*> members_;
};

} // namespace platform::ui
