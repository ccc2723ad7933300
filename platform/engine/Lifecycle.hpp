#pragma once

#include "platform/engine/Handle.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::engine {

class Component;
class Engine;
class GameObject;
class Scene;

// The component hooks and when they run: waking and enabling as objects become active in a
// loaded scene, the start queue, the per-frame lists, and the destroy queue. Every hierarchy
// change ends in Refresh, which brings activeInHierarchy up to date and then calls the hooks
// that follow from it, depth first in hierarchy order (components in declaration order, then
// by WakeOrder), reading the current state before each call so that a hook may change it.
// The engine owns one; objects call it. Main thread only.
class Lifecycle {
public:
    explicit Lifecycle(Engine& engine) : engine_(engine) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // After SetActive, SetParent, attaching or detaching root's subtree.
    void Refresh(GameObject& root);
    // A scene that has just become loaded: all its roots wake as one group.
    void Wake(Scene& scene);
    // Awake / OnEnable / OnDisable of one component as its state asks (AddComponent, enabled).
    void Sync(Component& component);

    // Frame steps.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // Marks the subtree destroyed, detaches and deactivates it, ends its timers, routines and
    // tweens; OnDestroy and the release wait for FlushDestroyed.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // OnDestroy of everything destroyed since the last flush (and of what those hooks destroy),
    // then frees it.
    void FlushDestroyed();

    // Application events: to enabled components of active objects in the loaded scenes.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    // To every woken component in the loaded scenes.
    void BroadcastQuit();

private:
    enum class Pass { Fixed, Update, Late };

    bool UpdateFlags(GameObject& object);
    // Syncs scratch_ from index from on (ordered by WakeOrder), then drops that range.
    void SyncFrom(std::size_t from);
    void QueueStart(Component& component);
    void AddUpdate(Component& component);
    void RemoveUpdate(Component& component);
    void RunPass(Pass pass);
    void Compact();
    void MarkDestroyed(GameObject& object);
    void RunDestroyHooks(GameObject& object);
    static void RunDestroyHook(Component& component);
    template <class Visit>
    void ForEachLoadedComponent(Visit&& visit);

    Engine& engine_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Component*> updates_;
    // Components a refresh is working through, used as a stack by nested refreshes so that a
    // steady SetActive allocates nothing.
    std::vector<Component*> scratch_;
    std::size_t holes_ = 0;
    bool inPass_ = false;
    std::vector<std::shared_ptr<GameObject>> dyingObjects_;
    std::vector<std::shared_ptr<Component>> dyingComponents_;
};

} // namespace platform::engine
