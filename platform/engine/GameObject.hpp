#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::engine {

class Engine;
class Scene;

// A node of the scene tree: a name, a transform, components, and ordered children that it
// owns. A root object belongs to a scene; a detached object (CreateDetached) belongs to whoever
// holds it and serves as a template for Instantiate: its components never wake.
//
// activeInHierarchy is activeSelf of the object and of all its ancestors, inside a loaded
// scene. Destroy (Objects.hpp) detaches the object at once (childCount skips it, Find misses
// it) and deactivates it; OnDestroy runs at the end of the frame. Index and count use int as
// the screens do; an index out of range reads as null, a no-op or is clamped as stated. Main
// thread only.
class GameObject : public std::enable_shared_from_this<GameObject> {
    struct Key {
        explicit Key() = default;
    };

public:
    GameObject(Key, Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // An object outside every scene, owned by the caller (a prefab or row template).
    [[nodiscard]] static std::shared_ptr<GameObject> CreateDetached(Engine& engine, std::string name);

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] Engine& engine() const { return engine_; }
    // The scene of the root; null for a detached or destroyed object.
    [[nodiscard]] Scene* scene() const;
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }

    // Sorting of the draw order: layer first, then order, then place in the hierarchy.
    [[nodiscard]] int sortingLayer() const { return sortingLayer_; }
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSorting(int layer, int order) {
        sortingLayer_ = layer;
        sortingOrder_ = order;
    }

    // Hierarchy.
    [[nodiscard]] GameObject* parent() const { return parent_; }
    // Moves the object under newParent (null: a root of its current scene) as the last child.
    // keepWorld keeps where it is on screen, else its local values stay. Refused (logged) for a
    // destroyed or detached object, a destroyed parent, or a parent inside the object itself.
    void SetParent(GameObject* newParent, bool keepWorld = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] GameObject* GetChild(int index) const;
    [[nodiscard]] int GetSiblingIndex() const;
    // Clamped into range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    // A descendant by a path of child names ("Panel/btnLogin"), inactive ones included; the
    // first child of a name wins. Null when a step finds nothing or the path has an empty step.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    // A new empty child, last in order.
    GameObject& CreateChild(std::string name);

    // Components, in the order they were added. The component wakes at once when the object
    // is active in a loaded scene.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), &CopyOf<T>);
        return added;
    }
    // The first live component of type T (or derived), null when none.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : components_) {
            if (!component->IsDestroyed()) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    // This object or the nearest ancestor with a T; includeInactive also looks at inactive ones.
    template <class T>
    [[nodiscard]] T* InParent(bool includeInactive = false) const {
        for (const GameObject* at = this; at != nullptr; at = at->parent_) {
            if (includeInactive || at->activeInHierarchy_) {
                if (T* found = at->Get<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // This object or the first descendant (depth first, in order) with a T.
    template <class T>
    [[nodiscard]] T* InChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* found = Get<T>()) {
            return found;
        }
        for (const auto& child : children_) {
            if (T* found = child->InChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    // Every T in this subtree, depth first.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class DrawPass;
    friend class Cloning;

    template <class T>
    static std::shared_ptr<Component> CopyOf(const Component& source) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_shared<T>(static_cast<const T&>(source));
        } else {
            return nullptr;
        }
    }
    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->IsDestroyed()) {
                found.push_back(typed);
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        CollectOwn(found);
        for (const auto& child : children_) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    static std::shared_ptr<GameObject> Make(Engine& engine, std::string name);
    void Attach(std::shared_ptr<Component> component, Component::Cloner cloner);
    // The list that owns this object: its parent's children or its scene's roots.
    [[nodiscard]] std::vector<std::shared_ptr<GameObject>>* OwnerList() const;
    [[nodiscard]] std::size_t SiblingCount() const;
    // Takes the object out of its owner list; the caller holds it from then on.
    std::shared_ptr<GameObject> Detach();
    [[nodiscard]] bool IsInside(const GameObject& ancestor) const;

    Engine& engine_;
    std::string name_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    // Set on roots only.
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
};

} // namespace platform::engine
