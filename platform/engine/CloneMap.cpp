/*
 * Finds copies by comparing addresses in a linear scan. Null means the source was not copied, and
 * Remap then keeps the handle it was given.
 */
#include "platform/engine/CloneMap.hpp"

namespace platform::engine {

GameObject* CloneMap::CopyOf(const GameObject& source) const {
    for (const auto& [original, copy] : objects_) {
        if (original == &source) {
            return copy;
        }
    }
    return nullptr;
}

Component* CloneMap::CopyOf(const Component& source) const {
    for (const auto& [original, copy] : components_) {
        if (original == &source) {
            return copy;
        }
    }
    return nullptr;
}

} // namespace platform::engine
