/*
 * Maintains the object tree and the components attached to it. The list an object stands in, its
 * parent's children or its scene's roots, holds it by shared pointer, while the links upward are
 * raw pointers that Detach and the parent's destructor clear. A new child, a new parent, a changed
 * active flag or an added component is reported to the engine's lifecycle only once the links and
 * flags are set, so it finds the tree in its new state.
 */
#include "platform/engine/GameObject.hpp"

#include "platform/engine/Colored.hpp"
#include "platform/engine/DrawGroup.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/log/Log.hpp"

#include <algorithm>

namespace platform::engine {

GameObject::GameObject(Key, Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Whoever still holds a part of this tree holds something destroyed, never a dangling link.
    for (const auto& component : components_) {
        component->destroyed_ = true;
        component->gameObject_ = nullptr;
    }
    for (const auto& child : children_) {
        child->destroyed_ = true;
        child->parent_ = nullptr;
    }
}

std::shared_ptr<GameObject> GameObject::Make(Engine& engine, std::string name) {
    // Objects have to be owned by a shared_ptr from the start, because Detach relies on
    // weak_from_this.
    return std::make_shared<GameObject>(Key{}, engine, std::move(name));
}

std::shared_ptr<GameObject> GameObject::CreateDetached(Engine& engine, std::string name) {
    return Make(engine, std::move(name));
}

Scene* GameObject::scene() const {
    // Only the topmost object carries the scene pointer, so moving a subtree needs no update in
    // its descendants. In a detached tree the climb ends in null.
    const GameObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    engine_.lifecycle().Refresh(*this);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    // Null equals null for a detached object as well. The scene check lets that case through, to
    // be refused and logged below.
    if (newParent == parent_ && (newParent != nullptr || scene_ != nullptr)) {
        return;
    }
    const char* refusal = nullptr;
    if (destroyed_) {
        refusal = "it is destroyed";
    } else if (OwnerList() == nullptr) {
        refusal = "it is detached";
    } else if (newParent != nullptr && newParent->destroyed_) {
        refusal = "the parent is destroyed";
    } else if (newParent != nullptr && newParent->IsInside(*this)) {
        // IsInside counts the object itself, so this covers both itself and its descendants as
        // parent. Such a link would make a ring of shared pointers that no root reaches.
        refusal = "the parent is inside it";
    } else if (newParent == nullptr && scene() == nullptr) {
        // Happens below the root of a detached tree: the object has a parent, but there is no
        // scene whose roots could take it.
        refusal = "it belongs to no scene";
    }
    if (refusal != nullptr) {
        platform::log::Debug("SetParent of \"" + name_ + "\" refused: " + refusal);
        return;
    }
    // The placement and the home scene must be read before Detach, which clears the links they are
    // worked out from.
    const Affine2 world = transform_.WorldMatrix();
    const float worldZ = transform_.position().z;
    Scene* const home = scene();
    // This pointer keeps the object alive while it stands in neither list. It then joins the new
    // list as the last sibling.
    auto self = Detach();
    if (newParent != nullptr) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_ = home;
        home->roots_.push_back(std::move(self));
    }
    transform_.MarkDirty();
    if (keepWorld) {
        transform_.SetWorldMatrix(world, worldZ);
    }
    engine_.lifecycle().Refresh(*this);
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
    const auto* list = OwnerList();
    if (list == nullptr) {
        return 0;
    }
    const auto found =
        std::find_if(list->begin(), list->end(), [this](const auto& item) { return item.get() == this; });
    return static_cast<int>(found - list->begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = OwnerList();
    if (list == nullptr || list->empty()) {
        return;
    }
    const auto last = static_cast<int>(list->size()) - 1;
    const auto target = list->begin() + std::clamp(index, 0, last);
    const auto current = list->begin() + GetSiblingIndex();
    // A rotation moves one item and keeps the others in order. In A B C D, moving B to index 3
    // turns B C D into C D B; moving D to index 1 turns B C D into D B C.
    if (current < target) {
        std::rotate(current, current + 1, target + 1);
    } else if (target < current) {
        std::rotate(target, current, current + 1);
    }
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // An empty path, a leading or trailing slash and a doubled slash each lead to an empty
        // step and so find nothing.
        if (step.empty()) {
            return nullptr;
        }
        // The first child of that name is taken, with no return to later ones: if two children are
        // called a, a/b is sought only in the first. Inactive children are found too.
        const auto found = std::find_if(at->children_.begin(), at->children_.end(),
                                        [step](const auto& child) { return child->name_ == step; });
        if (found == at->children_.end()) {
            return nullptr;
        }
        if (slash == std::string_view::npos) {
            return found->get();
        }
        at = found->get();
        path.remove_prefix(slash + 1);
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = Make(engine_, std::move(name));
    // Taken before the move below, which leaves child empty.
    GameObject& made = *child;
    made.parent_ = this;
    children_.push_back(std::move(child));
    engine_.lifecycle().Refresh(made);
    return made;
}

void GameObject::Attach(std::shared_ptr<Component> component, Component::Cloner cloner) {
    Component& added = *component;
    added.gameObject_ = this;
    added.cloner_ = cloner;
    // The casts are made once here, so that the draw pass can test a plain pointer each frame.
    // Both point into the component itself, or are null, and live as long as it does.
    added.drawable_ = dynamic_cast<Drawable*>(&added);
    added.drawGroup_ = dynamic_cast<DrawGroup*>(&added);
    components_.push_back(std::move(component));
    engine_.lifecycle().Sync(added);
}

std::vector<std::shared_ptr<GameObject>>* GameObject::OwnerList() const {
    if (parent_ != nullptr) {
        return &parent_->children_;
    }
    return scene_ != nullptr ? &scene_->roots_ : nullptr;
}

std::size_t GameObject::SiblingCount() const {
    const auto* list = OwnerList();
    // A detached object counts as its own only sibling, in line with the index 0 that
    // GetSiblingIndex gives it.
    return list != nullptr ? list->size() : 1;
}

std::shared_ptr<GameObject> GameObject::Detach() {
    auto* list = OwnerList();
    if (list == nullptr) {
        return weak_from_this().lock();
    }
    const auto found =
        std::find_if(list->begin(), list->end(), [this](const auto& item) { return item.get() == this; });
    // Moved out before the erase. If the list held the last reference, erasing first would destroy
    // the object in the middle of its own method.
    auto self = std::move(*found);
    list->erase(found);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

bool GameObject::IsInside(const GameObject& ancestor) const {
    for (const GameObject* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace platform::engine
