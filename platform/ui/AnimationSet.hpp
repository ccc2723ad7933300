#pragma once

#include "platform/ui/AnimationClip.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// The clips an animator (its states) or a skeletal player (its animations) knows, shared by
// every copy of the object: the data never changes once loaded.
struct AnimationSet {
    std::vector<AnimationClip> clips;
    // The state an animator plays when it is enabled; the first clip when empty.
    std::string defaultClip;

    // -1 when there is none of that name.
    [[nodiscard]] int IndexOf(std::string_view name) const {
        for (std::size_t i = 0; i < clips.size(); ++i) {
            if (clips[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

} // namespace platform::ui
