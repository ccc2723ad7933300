#include "platform/engine/Lifecycle.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

#include <algorithm>

namespace platform::engine {
namespace {

void CollectComponents(const GameObject& object, std::vector<Component*>& out) {
    for (const auto& component : object.components()) {
        out.push_back(component.get());
    }
    for (int i = 0; i < object.childCount(); ++i) {
        CollectComponents(*object.GetChild(i), out);
    }
}

} // namespace

void Lifecycle::Refresh(GameObject& root) {
    if (!UpdateFlags(root)) {
        return;
    }
    const std::size_t from = scratch_.size();
    CollectComponents(root, scratch_);
    SyncFrom(from);
}

void Lifecycle::Wake(Scene& scene) {
    // Roots may move while waking (DontDestroyOnLoad): work on the list as it was.
    std::vector<GameObject*> roots;
    for (const auto& root : scene.roots_) {
        roots.push_back(root.get());
    }
    const std::size_t from = scratch_.size();
    for (GameObject* root : roots) {
        UpdateFlags(*root);
        CollectComponents(*root, scratch_);
    }
    SyncFrom(from);
}

void Lifecycle::Sync(Component& component) {
    const GameObject* object = component.gameObject_;
    if (object == nullptr) {
        return;
    }
    if (object->activeInHierarchy_ && !component.destroyed_ && !component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Read again: Awake may have changed any of it.
    const bool run = object->activeInHierarchy_ && !component.destroyed_ && component.enabled_;
    if (run && !component.enableCalled_) {
        component.enableCalled_ = true;
        if (component.started_) {
            AddUpdate(component);
        } else {
            QueueStart(component);
        }
        component.OnEnable();
    } else if (!run && component.enableCalled_) {
        component.enableCalled_ = false;
        RemoveUpdate(component);
        component.OnDisable();
    }
    if (component.routinesStarted_ && (!object->activeInHierarchy_ || component.destroyed_)) {
        engine_.routines().StopAll(component);
    }
}

void Lifecycle::RunStarts() {
    // Starts queued by a Start run in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i].Get();
        if (component == nullptr) {
            continue;
        }
        component->startQueued_ = false;
        if (component->started_ || !component->enableCalled_) {
            continue;
        }
        component->started_ = true;
        component->Start();
        if (component->enableCalled_) {
            AddUpdate(*component);
        }
    }
    startQueue_.clear();
}

void Lifecycle::RunFixedUpdate() { RunPass(Pass::Fixed); }
void Lifecycle::RunUpdate() { RunPass(Pass::Update); }
void Lifecycle::RunLateUpdate() { RunPass(Pass::Late); }

void Lifecycle::Destroy(GameObject& object) {
    if (object.destroyed_) {
        return;
    }
    MarkDestroyed(object);
    if (auto held = object.Detach()) {
        dyingObjects_.push_back(std::move(held));
    }
    Refresh(object);
    engine_.tweens().KillDestroyedTargets();
}

void Lifecycle::Destroy(Component& component) {
    if (component.destroyed_ || component.gameObject_ == nullptr) {
        return;
    }
    component.destroyed_ = true;
    engine_.timers().CancelAll(component);
    Sync(component);
    dyingComponents_.push_back(component.shared_from_this());
    engine_.tweens().KillDestroyedTargets();
}

void Lifecycle::FlushDestroyed() {
    // OnDestroy may destroy more; those run in this same flush.
    std::size_t objects = 0;
    std::size_t components = 0;
    while (objects < dyingObjects_.size() || components < dyingComponents_.size()) {
        for (; objects < dyingObjects_.size(); ++objects) {
            const auto held = dyingObjects_[objects];
            RunDestroyHooks(*held);
        }
        for (; components < dyingComponents_.size(); ++components) {
            const auto held = dyingComponents_[components];
            RunDestroyHook(*held);
        }
    }
    for (const auto& component : dyingComponents_) {
        if (GameObject* owner = component->gameObject_) {
            std::erase(owner->components_, component);
        }
    }
    // Freeing runs destructors: keep them away from the lists they could touch.
    std::vector<std::shared_ptr<Component>> releasedComponents;
    std::vector<std::shared_ptr<GameObject>> releasedObjects;
    releasedComponents.swap(dyingComponents_);
    releasedObjects.swap(dyingObjects_);
    releasedComponents.clear();
    releasedObjects.clear();
    if (dyingComponents_.empty()) {
        dyingComponents_.swap(releasedComponents);
    }
    if (dyingObjects_.empty()) {
        dyingObjects_.swap(releasedObjects);
    }
}

void Lifecycle::BroadcastFocus(bool focused) {
    ForEachLoadedComponent([focused](Component& component) {
        if (component.enableCalled_) {
            component.OnApplicationFocus(focused);
        }
    });
}

void Lifecycle::BroadcastPause(bool paused) {
    ForEachLoadedComponent([paused](Component& component) {
        if (component.enableCalled_) {
            component.OnApplicationPause(paused);
        }
    });
}

void Lifecycle::BroadcastQuit() {
    ForEachLoadedComponent([](Component& component) {
        if (component.awoken_ && !component.destroyed_) {
            component.OnQuit();
        }
    });
}

bool Lifecycle::UpdateFlags(GameObject& object) {
    const bool active = object.activeSelf_ && !object.destroyed_ &&
                        (object.parent_ != nullptr ? object.parent_->activeInHierarchy_
                                                   : object.scene_ != nullptr && object.scene_->isLoaded());
    if (active == object.activeInHierarchy_) {
        return false;
    }
    object.activeInHierarchy_ = active;
    for (const auto& child : object.children_) {
        UpdateFlags(*child);
    }
    return true;
}

void Lifecycle::SyncFrom(std::size_t from) {
    const auto begin = scratch_.begin() + static_cast<std::ptrdiff_t>(from);
    const bool ordered =
        std::any_of(begin, scratch_.end(), [](const Component* component) { return component->WakeOrder() != 0; });
    if (ordered) {
        std::stable_sort(begin, scratch_.end(),
                         [](const Component* p, const Component* q) { return p->WakeOrder() < q->WakeOrder(); });
    }
    // A hook that changes the hierarchy refreshes on top of this range and leaves it as it was.
    // Nothing is freed before the next flush, so the pointers stay valid whatever the hooks do.
    const std::size_t to = scratch_.size();
    for (std::size_t i = from; i < to; ++i) {
        Sync(*scratch_[i]);
    }
    scratch_.resize(from);
}

void Lifecycle::QueueStart(Component& component) {
    if (!component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.emplace_back(component);
    }
}

void Lifecycle::AddUpdate(Component& component) {
    if (component.updateSlot_ >= 0) {
        return;
    }
    component.updateSlot_ = static_cast<std::int32_t>(updates_.size());
    updates_.push_back(&component);
}

void Lifecycle::RemoveUpdate(Component& component) {
    if (component.updateSlot_ < 0) {
        return;
    }
    updates_[static_cast<std::size_t>(component.updateSlot_)] = nullptr;
    component.updateSlot_ = -1;
    ++holes_;
}

void Lifecycle::RunPass(Pass pass) {
    Compact();
    inPass_ = true;
    // Components enabled during the pass are appended and first run in the next pass.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updates_[i];
        if (component == nullptr) {
            continue;
        }
        switch (pass) {
        case Pass::Fixed:
            component->FixedUpdate();
            break;
        case Pass::Update:
            component->Update();
            break;
        case Pass::Late:
            component->LateUpdate();
            break;
        }
    }
    inPass_ = false;
}

void Lifecycle::Compact() {
    if (holes_ == 0 || inPass_) {
        return;
    }
    std::erase(updates_, nullptr);
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        updates_[i]->updateSlot_ = static_cast<std::int32_t>(i);
    }
    holes_ = 0;
}

void Lifecycle::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (const auto& component : object.components_) {
        if (!component->destroyed_) {
            component->destroyed_ = true;
            engine_.timers().CancelAll(*component);
        }
    }
    for (const auto& child : object.children_) {
        MarkDestroyed(*child);
    }
}

void Lifecycle::RunDestroyHooks(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        const auto held = object.components_[i];
        RunDestroyHook(*held);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        const auto held = object.children_[i];
        RunDestroyHooks(*held);
    }
}

void Lifecycle::RunDestroyHook(Component& component) {
    if (component.awoken_ && !component.destroyHookRan_) {
        component.destroyHookRan_ = true;
        component.OnDestroy();
    }
}

template <class Visit>
void Lifecycle::ForEachLoadedComponent(Visit&& visit) {
    // Hooks may change the tree: visit the components as they were.
    std::vector<Component*> components;
    for (Scene* scene : {&engine_.scenes().activeScene(), &engine_.scenes().persistentScene()}) {
        for (const auto& root : scene->roots_) {
            CollectComponents(*root, components);
        }
    }
    for (Component* component : components) {
        visit(*component);
    }
}

} // namespace platform::engine
