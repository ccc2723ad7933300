/*
 * Copies object trees, and hands destruction and scene moves to the engine. Instantiate works in
 * three steps whose order matters: CopyTree builds a detached tree and notes each source and copy
 * pair in a CloneMap, TellCopies shows the finished map to the copied components, and Place links
 * the tree in and refreshes it. OnCloned has thus run on every copied component before Refresh can
 * wake any of them.
 */
#include "platform/engine/Objects.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/log/Log.hpp"

#include <typeinfo>

namespace platform::engine {

// Builds detached copies with access to the objects' insides.
class Cloning {
public:
    static std::shared_ptr<GameObject> CopyTree(const GameObject& source, CloneMap& copies) {
        auto copy = GameObject::Make(source.engine_, source.name_);
        copy->activeSelf_ = source.activeSelf_;
        copy->sortingLayer_ = source.sortingLayer_;
        copy->sortingOrder_ = source.sortingOrder_;
        copy->transform_.CopyFrom(source.transform_);
        copies.objects_.emplace_back(&source, copy.get());
        for (const auto& component : source.components_) {
            // A destroyed component can still be in the list, and a copy must not bring it back.
            if (component->IsDestroyed()) {
                continue;
            }
            auto copied = component->Clone();
            if (copied == nullptr) {
                platform::log::Debug("Instantiate: a " + std::string(typeid(*component).name()) + " of \"" +
                                     source.name_ + "\" cannot be copied");
                continue;
            }
            copies.components_.emplace_back(component.get(), copied.get());
            copy->Attach(std::move(copied), component->cloner_);
        }
        for (const auto& child : source.children_) {
            auto copiedChild = CopyTree(*child, copies);
            copiedChild->parent_ = copy.get();
            copy->children_.push_back(std::move(copiedChild));
        }
        return copy;
    }

    // Waits for the whole tree, so that a component can look up the copy of an object that comes
    // after it in the hierarchy.
    static void TellCopies(const CloneMap& copies) {
        for (const auto& [source, copy] : copies.components_) {
            copy->OnCloned(copies);
        }
    }

    static GameObject& Place(std::shared_ptr<GameObject> copy, GameObject* parent, Scene* scene) {
        // Taken first, because the moves below leave copy empty while the object itself stays
        // where it is.
        GameObject& placed = *copy;
        if (parent != nullptr) {
            copy->parent_ = parent;
            parent->children_.push_back(std::move(copy));
        } else {
            copy->scene_ = scene;
            scene->roots_.push_back(std::move(copy));
        }
        placed.engine_.lifecycle().Refresh(placed);
        return placed;
    }
};

void Destroy(GameObject& object) { object.engine().lifecycle().Destroy(object); }

void Destroy(Component& component) {
    if (!component.IsDestroyed()) {
        component.engine().lifecycle().Destroy(component);
    }
}

void DontDestroyOnLoad(GameObject& object) { object.engine().scenes().DontDestroyOnLoad(object); }

GameObject& Instantiate(const GameObject& source, GameObject& parent) {
    CloneMap copies;
    auto copy = Cloning::CopyTree(source, copies);
    Cloning::TellCopies(copies);
    // Linking comes after copying, so parent may be source itself or lie inside it without the
    // copy running into itself.
    return Cloning::Place(std::move(copy), &parent, nullptr);
}

GameObject& Instantiate(const GameObject& source, Scene& scene) {
    CloneMap copies;
    auto copy = Cloning::CopyTree(source, copies);
    Cloning::TellCopies(copies);
    return Cloning::Place(std::move(copy), nullptr, &scene);
}

} // namespace platform::engine
