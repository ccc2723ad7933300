#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Objects.hpp"

#include <type_traits>

namespace platform::engine {

// The static `instance` of a scene component type: a handle, so "is there a live instance" is
// a lookup that can say no once the holder is destroyed (or its scene has ended). The holder
// claims it when it wakes, by the rule its screen asks for:
//
//   class GM : public Component {
//   public:
//       static inline InstanceSlot<GM> instance;
//       void Awake() override { if (!instance.ClaimPersistent(*this)) return; ... }
//   };
//
// Main thread only.
template <class T>
class InstanceSlot {
public:
    [[nodiscard]] T* Get() const { return current_.Get(); }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    [[nodiscard]] const Handle<T>& handle() const { return current_; }

    // The first live one keeps the place; true when candidate holds it now.
    bool ClaimFirst(T& candidate) {
        // Here, not at class scope: the slot is declared inside T, before T is complete.
        static_assert(std::is_base_of_v<Component, T>, "instances are components");
        if (const T* holder = Get(); holder != nullptr && holder != &candidate) {
            return false;
        }
        current_ = Handle<T>(candidate);
        return true;
    }
    // First wins and survives scene loads; a later copy destroys its own object at once (so
    // nothing more in it wakes). True when candidate holds the place.
    bool ClaimPersistent(T& candidate) {
        if (!ClaimFirst(candidate)) {
            Destroy(candidate.gameObject());
            return false;
        }
        DontDestroyOnLoad(candidate.gameObject());
        return true;
    }
    // The newest always takes the place.
    void ClaimLast(T& candidate) { current_ = Handle<T>(candidate); }
    // Gives the place up early; only its holder can.
    void Release(const T& holder) {
        if (current_.Refers(&holder)) {
            current_.Reset();
        }
    }

private:
    Handle<T> current_;
};

} // namespace platform::engine
