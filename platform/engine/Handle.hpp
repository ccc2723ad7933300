#pragma once

#include <memory>

namespace platform::engine {

// A weak reference to a scene object or component that reads as absent from the moment it is
// destroyed (Destroy called on it or on an ancestor), even while some code still holds a
// shared_ptr to it, and once its memory is gone. T is GameObject or a component type.
//
// Get() hands out a plain pointer: it stays valid until the end of the current frame's destroy
// step, which is the only place the engine frees objects, so a component may use it for the
// rest of the hook it is in but must not keep it. Main thread only.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T& live) : target_(&live), life_(live.weak_from_this()) {}

    [[nodiscard]] T* Get() const {
        return target_ != nullptr && !life_.expired() && !target_->IsDestroyed() ? target_ : nullptr;
    }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    // Only for a handle known to be live; check first.
    T* operator->() const { return Get(); }

    // A shared owner of the live target (for registries that hold a weak_ptr); null once it is
    // destroyed.
    [[nodiscard]] std::shared_ptr<T> Lock() const {
        if (Get() == nullptr) {
            return nullptr;
        }
        return std::shared_ptr<T>(life_.lock(), target_);
    }

    void Reset() { *this = Handle(); }

    // Same target, live or not.
    [[nodiscard]] bool Refers(const T* target) const { return target_ == target && target != nullptr; }
    friend bool operator==(const Handle& p, const Handle& q) { return p.Get() == q.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace platform::engine
