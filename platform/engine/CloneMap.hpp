#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"

#include <type_traits>
#include <utility>
#include <vector>

namespace platform::engine {

// What Instantiate copied to what: lets a copied component point its handles at the copies of
// objects and components inside the copied tree (Component::OnCloned). Anything outside the
// copied tree maps to itself.
class CloneMap {
public:
    [[nodiscard]] GameObject* CopyOf(const GameObject& source) const;
    [[nodiscard]] Component* CopyOf(const Component& source) const;

    template <class T>
    [[nodiscard]] Handle<T> Remap(const Handle<T>& handle) const {
        T* target = handle.Get();
        if (target == nullptr) {
            return handle;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            if (GameObject* copy = CopyOf(*target)) {
                return Handle<T>(*copy);
            }
        } else {
            if (auto* copy = dynamic_cast<T*>(CopyOf(static_cast<const Component&>(*target)))) {
                return Handle<T>(*copy);
            }
        }
        return handle;
    }

private:
    friend class Cloning;

    std::vector<std::pair<const GameObject*, GameObject*>> objects_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

} // namespace platform::engine
