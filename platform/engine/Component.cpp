/*
 * Forwards a component's requests to the engine's lifecycle, routine and timer services, passing
 * the component along as the owner of its work. The engine is reached through gameObject_, so
 * calls that start, stop or query work test that pointer first, and do nothing or give an empty
 * answer while it is null. The transform() and engine() accessors dereference it untested.
 */
#include "platform/engine/Component.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/log/Log.hpp"

namespace platform::engine {
namespace {

// Timers need a component of a loaded scene: templates and half-built scenes have no clock.
bool CanTime(const Component& component, std::string_view what) {
    // The destroyed test comes first, so a destroyed component's object is not read.
    const Scene* scene = component.IsDestroyed() ? nullptr : component.gameObject().scene();
    if (scene != nullptr && scene->isLoaded()) {
        return true;
    }
    platform::log::Debug(std::string(what) + " ignored: the component is destroyed or not in a loaded scene");
    return false;
}

} // namespace

Transform& Component::transform() const { return gameObject_->transform(); }

Engine& Component::engine() const { return gameObject_->engine(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    // Before the component is attached, only the flag changes.
    if (gameObject_ != nullptr) {
        engine().lifecycle().Sync(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Stricter than CanTime about activity: an inactive object may still start timers, but not
    // routines.
    if (gameObject_ == nullptr || destroyed_ || !gameObject_->activeInHierarchy()) {
        platform::log::Debug("StartRoutine ignored: \"" +
                             (gameObject_ != nullptr ? gameObject_->name() : std::string()) +
                             "\" is inactive or destroyed");
        return {};
    }
    // Set before Start, since the routine runs to its first wait inside that call and may itself
    // call StopAllRoutines, which does nothing while this is false.
    routinesStarted_ = true;
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    if (gameObject_ != nullptr) {
        engine().routines().Stop(routine);
    }
}

void Component::StopAllRoutines() {
    if (gameObject_ != nullptr && routinesStarted_) {
        engine().routines().StopAll(*this);
    }
}

bool Component::IsRunning(RoutineHandle routine) const {
    return gameObject_ != nullptr && engine().routines().IsRunning(routine);
}

void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> call) {
    if (gameObject_ != nullptr && CanTime(*this, "Invoke")) {
        // The negative interval marks a single call; InvokeRepeating passes zero or more.
        engine().timers().Add(*this, name, delaySeconds, -1.0, std::move(call));
    }
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float intervalSeconds,
                                std::function<void()> call) {
    if (gameObject_ != nullptr && CanTime(*this, "InvokeRepeating")) {
        // An interval of -2 becomes 0.0, so it still repeats and is not mistaken for the
        // single-call mark.
        engine().timers().Add(*this, name, delaySeconds, intervalSeconds > 0.0f ? intervalSeconds : 0.0,
                              std::move(call));
    }
}

void Component::CancelInvoke(std::string_view name) {
    if (gameObject_ != nullptr) {
        engine().timers().Cancel(*this, name);
    }
}

void Component::CancelInvoke() {
    if (gameObject_ != nullptr) {
        engine().timers().CancelAll(*this);
    }
}

bool Component::IsInvoking(std::string_view name) const {
    return gameObject_ != nullptr && engine().timers().IsPending(*this, name);
}

// Without a recorded cloner the answer is null, which leaves the component out of the copy.
std::shared_ptr<Component> Component::Clone() const { return cloner_ != nullptr ? cloner_(*this) : nullptr; }

} // namespace platform::engine
