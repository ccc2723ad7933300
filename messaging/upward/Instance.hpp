#pragma once

#include <memory>

namespace messaging::upward {

// The live object of one upward service, as a lookup that can say no. The object registers
// itself when it wakes; once it is destroyed (its last owner let go) the lookup reads absent,
// so a destroyed screen is never reached. The first live object keeps the place: a later
// copy learns from Register that it should destroy itself. Main thread only.
template <class Service>
class Instance {
public:
    Instance() = delete;

    // Takes the place unless another live object holds it; true when this one holds it now.
    static bool Register(const std::shared_ptr<Service>& live) {
        if (const auto current = current_.lock(); current != nullptr && current != live) {
            return false;
        }
        current_ = live;
        return true;
    }

    // Gives the place up early (before the object is destroyed); only its holder can.
    static void Unregister(const Service* gone) {
        if (current_.lock().get() == gone) {
            current_.reset();
        }
    }

    // The live object, kept alive for the caller's use; null when there is none.
    [[nodiscard]] static std::shared_ptr<Service> Get() { return current_.lock(); }

private:
    static inline std::weak_ptr<Service> current_;
};

} // namespace messaging::upward
