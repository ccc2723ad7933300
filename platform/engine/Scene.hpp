#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class Engine;
class GameObject;

// A named list of root objects. While it is loaded (the active scene or the persistent one)
// its objects wake and run; a scene being built by its builder is not loaded yet, so nothing in
// it wakes until the whole tree is there. Made and owned by the SceneManager. Main thread only.
class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] int rootCount() const { return static_cast<int>(roots_.size()); }
    // Null when out of range.
    [[nodiscard]] GameObject* GetRoot(int index) const;
    // A new empty root, last in order.
    GameObject& CreateRoot(std::string name);
    // By a path whose first step is a root's name: "Canvas/LoginPanel/userNameLogin".
    // Inactive objects are found too; null when a step finds nothing.
    [[nodiscard]] GameObject* Find(std::string_view path) const;

private:
    friend class Cloning;
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;

    Engine& engine_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

} // namespace platform::engine
