#pragma once

#include "platform/engine/Routine.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform::engine {

class CloneMap;
class Drawable;
class DrawGroup;
class Engine;
class GameObject;
class Transform;

// A piece of behaviour on a GameObject. Derive from it, override the hooks you need and add it
// with GameObject::AddComponent<T>(...). The object owns its components (as shared_ptr, so an
// upper layer may register a live one in a weak registry); everyone else holds a Handle<T>.
//
// Hooks run on the main thread, only while the object is active in the hierarchy of a loaded
// scene and (except Awake) the component is enabled, in this order: Awake once; OnEnable;
// Start once, at the start of the frame after it was first enabled and before its first
// Update; then every frame FixedUpdate (per due fixed step), Update and LateUpdate; OnDisable
// when it is disabled, its object deactivated or destroyed; OnDestroy at the end of the frame
// of its Destroy, only when it had woken. gameObject() and the helpers below are usable from
// Awake on, not in the constructor.
//
// Instantiate copies a component with its copy constructor (recorded by AddComponent; a type
// that cannot be copied overrides Clone). The copy starts unawakened and enabled as the
// original; OnCloned lets it point handles into the copied tree.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] Engine& engine() const;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled on an object active in hierarchy: its per-frame hooks run.
    [[nodiscard]] bool isActiveAndEnabled() const { return enableCalled_; }
    // Destroy was called on it or on its object; handles to it read absent.
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    // The owning shared_ptr as a T: this component's type, one of its bases, or an interface
    // it also implements (an upward service); null when it is none of those.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Shared() {
        // A down-cast, or a cross-cast to another base of the component's type.
        T* typed = dynamic_cast<T*>(this);
        return typed != nullptr ? std::shared_ptr<T>(shared_from_this(), typed) : nullptr;
    }

    // Routines: run to their first wait now, then resume in the routine step of later frames.
    // They end by StopRoutine, StopAllRoutines, or when the object is deactivated or destroyed.
    // A routine cannot start on an inactive object (logged, the handle reads not running).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();
    [[nodiscard]] bool IsRunning(RoutineHandle routine) const;

    // Timers: call once after delay seconds, or after delay and then every interval seconds
    // (at most once a frame). They keep running while the object is inactive and end only by
    // CancelInvoke or destroy. Several may share a name; CancelInvoke(name) ends them all.
    void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delaySeconds, float intervalSeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view name) const;

    // Lower wakes first when several objects wake together (a scene, an instantiated copy).
    [[nodiscard]] virtual int WakeOrder() const { return 0; }
    // A fresh copy for Instantiate; null when the type cannot be copied (then the copy lacks it).
    [[nodiscard]] virtual std::shared_ptr<Component> Clone() const;
    // Called on a copy right after Instantiate built the whole copied tree.
    virtual void OnCloned(const CloneMap& /*copies*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application events, to every enabled component on an active object.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The process is ending: runs on every woken component before anything is destroyed.
    virtual void OnQuit() {}

private:
    friend class Cloning;
    friend class GameObject;
    friend class Lifecycle;
    friend class DrawPass;

    using Cloner = std::shared_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    Drawable* drawable_ = nullptr;
    DrawGroup* drawGroup_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool destroyHookRan_ = false;
    // Deactivation need not look for routines of a component that never started one.
    bool routinesStarted_ = false;
    // Place in the engine's per-frame list; -1 when not in it.
    std::int32_t updateSlot_ = -1;
};

} // namespace platform::engine
