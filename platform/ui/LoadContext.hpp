#pragma once

#include "platform/ui/Argument.hpp"
#include "platform/ui/UiEvent.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class GameObject;
class SpriteCatalog;
}

namespace platform::ui {

class AudioOutput;
class ComponentRegistry;
class SceneFiles;
struct AnimationSet;

// What a field of a scene file sees while the file loads: where it is (for error texts), the
// catalogues names are checked against, and a queue for work that needs the whole tree
// (references by path, wired calls), run in order once every object exists. Errors are
// collected; the load fails when there is any. One per file load. Main thread only.
class LoadContext {
public:
    LoadContext(std::string file, const engine::SpriteCatalog& sprites, AudioOutput& audio,
                const ComponentRegistry& registry, SceneFiles& files);

    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] const engine::SpriteCatalog& sprites() const { return sprites_; }
    [[nodiscard]] AudioOutput& audio() { return audio_; }
    [[nodiscard]] const ComponentRegistry& registry() const { return registry_; }
    [[nodiscard]] SceneFiles& files() { return files_; }

    // "<file>: <where>: <message>"
    void Fail(std::string_view where, std::string_view message);
    [[nodiscard]] bool failed() const { return !errors_.empty(); }
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }

    void Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }
    void RunDeferred();

    // The roots "/..." paths start from.
    void SetRoots(std::vector<engine::GameObject*> roots) { roots_ = std::move(roots); }
    [[nodiscard]] std::span<engine::GameObject* const> roots() const { return roots_; }
    [[nodiscard]] engine::GameObject* Find(engine::GameObject& from, std::string_view path) const;

    // Reads a list of wired calls ({"target": path, "method": name, "arg": value}) for an event
    // whose value is of eventKind, and hands each resolved call to add once the tree exists.
    void ReadCalls(const nlohmann::ordered_json& calls, std::string where, engine::GameObject& owner, ArgumentKind eventKind,
                   std::function<void(PersistentCall)> add);

private:
    std::string file_;
    const engine::SpriteCatalog& sprites_;
    AudioOutput& audio_;
    const ComponentRegistry& registry_;
    SceneFiles& files_;
    std::vector<std::string> errors_;
    std::vector<std::function<void()>> deferred_;
    std::vector<engine::GameObject*> roots_;
};

} // namespace platform::ui
