/*
 * Keeps two scenes and swaps the active one on request. LoadScene queues a request;
 * RunPendingLoads later hands each one to Load, which builds the new scene beside the old one and
 * swaps them once the build has succeeded, so a failed build leaves the old scene in place.
 * Objects moved to the persistent scene sit in another root list and so outlive the swap. Lookups
 * and component visits go through the active scene first, then the persistent one.
 */
#include "platform/engine/SceneManager.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"

namespace platform::engine {
namespace {

// Without includeInactive, an inactive object cuts off its whole subtree. A parent's components
// are visited before those of its children, and destroyed ones are skipped in both modes.
void VisitTree(const GameObject& object, bool includeInactive, const std::function<void(Component&)>& visit) {
    if (!includeInactive && !object.activeInHierarchy()) {
        return;
    }
    for (const auto& component : object.components()) {
        if (!component->IsDestroyed() && (includeInactive || component->isActiveAndEnabled())) {
            visit(*component);
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        VisitTree(*object.GetChild(i), includeInactive, visit);
    }
}

} // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "")),
      persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {
    active_->loaded_ = true;
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const { return builders_.find(name) != builders_.end(); }

AsyncHandle<Nothing> SceneManager::LoadScene(std::string_view name, std::function<void()> onLoaded) {
    auto op = MakeAsync<Nothing>();
    if (!IsRegistered(name)) {
        const std::string error = "unknown scene \"" + std::string(name) + "\"";
        platform::log::Debug("LoadScene: " + error);
        // The operation is returned already failed and nothing is queued, so onLoaded is dropped.
        op->Fail(error);
        return op;
    }
    pending_.push_back({std::string(name), op, std::move(onLoaded)});
    return op;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    if (root->IsDestroyed() || root->scene_ == nullptr || root->scene_ == persistent_.get()) {
        return;
    }
    // Keeps the root alive while it is in neither scene's list.
    auto held = root->Detach();
    root->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(held));
    // From a scene still being built the object becomes live here.
    engine_.lifecycle().Refresh(*root);
}

GameObject* SceneManager::Find(std::string_view path) const {
    if (GameObject* found = active_->Find(path)) {
        return found;
    }
    return persistent_->Find(path);
}

void SceneManager::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            VisitTree(*scene->GetRoot(i), includeInactive, visit);
        }
    }
}

void SceneManager::RunPendingLoads() {
    // A load asked for while these run waits for the next frame.
    std::vector<PendingLoad> loads;
    // Swapping empties pending_ before the first load, so a LoadScene made by a builder or
    // callback appends to pending_ and not to the vector being walked.
    loads.swap(pending_);
    for (auto& load : loads) {
        Load(load);
    }
}

void SceneManager::UnloadAll() {
    pending_.clear();
    Unload(*active_);
    Unload(*persistent_);
}

void SceneManager::Unload(Scene& scene) {
    scene.loaded_ = false;
    // A copy, so the loops do not depend on scene.roots_ staying unchanged, and each root stays
    // alive until the function returns.
    const std::vector<std::shared_ptr<GameObject>> roots = scene.roots_;
    // Everything is disabled first, then everything destroyed.
    for (const auto& root : roots) {
        engine_.lifecycle().Refresh(*root);
    }
    for (const auto& root : roots) {
        engine_.lifecycle().Destroy(*root);
    }
    engine_.lifecycle().FlushDestroyed();
}

void SceneManager::Load(PendingLoad& load) {
    const auto builder = builders_.find(load.name);
    if (builder == builders_.end()) {
        load.op->Fail("unknown scene \"" + load.name + "\"");
        return;
    }
    // The old scene is still active_ while the builder runs, so activeScene() and Find refer to it
    // and not to next.
    auto next = std::make_unique<Scene>(engine_, load.name);
    if (auto error = builder->second(*next)) {
        platform::log::Debug("LoadScene \"" + load.name + "\": " + *error);
        load.op->Fail(std::move(*error));
        return;
    }
    Unload(*active_);
    // Destroys the old Scene object, so references obtained from activeScene() end here.
    active_ = std::move(next);
    active_->loaded_ = true;
    engine_.lifecycle().Wake(*active_);
    load.op->Succeed({});
    if (load.onLoaded) {
        load.onLoaded();
    }
}

} // namespace platform::engine
