#include "platform/engine/Scene.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

namespace platform::engine {

Scene::~Scene() {
    // Roots left here never woke (a scene whose build failed) or were destroyed: nothing in
    // the engine refers to them any more.
    for (const auto& root : roots_) {
        root->scene_ = nullptr;
    }
}

GameObject* Scene::GetRoot(int index) const {
    return index >= 0 && index < rootCount() ? roots_[static_cast<std::size_t>(index)].get() : nullptr;
}

GameObject& Scene::CreateRoot(std::string name) {
    auto root = GameObject::Make(engine_, std::move(name));
    GameObject& made = *root;
    made.scene_ = this;
    roots_.push_back(std::move(root));
    engine_.lifecycle().Refresh(made);
    return made;
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (first.empty()) {
        return nullptr;
    }
    for (const auto& root : roots_) {
        if (root->name() == first) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

} // namespace platform::engine
