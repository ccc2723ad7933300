#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"

#include <vector>

namespace platform::ui::detail {

// The enabled handlers of type H on an object, taken before any is called so that a handler
// may change the object's components.
template <class H>
[[nodiscard]] std::vector<engine::Handle<engine::Component>> HandlersOn(const engine::GameObject& object) {
    std::vector<engine::Handle<engine::Component>> found;
    for (const auto& component : object.components()) {
        if (dynamic_cast<H*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
            found.emplace_back(*component);
        }
    }
    return found;
}

template <class H>
[[nodiscard]] bool HasHandler(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        if (dynamic_cast<H*>(component.get()) != nullptr && component->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest ancestor with an enabled handler of type H.
template <class H>
[[nodiscard]] engine::GameObject* NearestHandler(engine::GameObject* from) {
    for (engine::GameObject* at = from; at != nullptr; at = at->parent()) {
        if (HasHandler<H>(*at)) {
            return at;
        }
    }
    return nullptr;
}

// Calls call(handler) on each enabled handler of type H on the object that is still live and
// enabled when its turn comes. Returns whether any was called.
template <class H, class Call>
bool Execute(engine::GameObject* object, Call&& call) {
    if (object == nullptr || object->IsDestroyed()) {
        return false;
    }
    bool any = false;
    for (const auto& handle : HandlersOn<H>(*object)) {
        engine::Component* component = handle.Get();
        if (component != nullptr && component->isActiveAndEnabled()) {
            call(*dynamic_cast<H*>(component));
            any = true;
        }
    }
    return any;
}

} // namespace platform::ui::detail
