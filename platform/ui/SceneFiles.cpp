/*
 * Turns a file name into built objects: Read checks the name, reads the file and parses it, and
 * the other methods hand the JSON to a loader or reader. Scenes are built from the file again at
 * each load, while prefabs and animation sets are cached after their first success. Failures
 * travel back as error text, and a failed load is not cached, so the next request tries the file
 * again.
 */
#include "platform/ui/SceneFiles.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Files.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/AnimationReader.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/LoadContext.hpp"
#include "platform/ui/SceneLoader.hpp"
#include "platform/ui/Ui.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::ui {
namespace {

using json = nlohmann::ordered_json;

constexpr std::size_t MaxNameLength = 256;

// Names come from data: keep them inside the root.
bool SafeName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength || name.front() == '/' || name.back() == '/') {
        return false;
    }
    const bool charactersOk = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == '/';
    });
    if (!charactersOk) {
        return false;
    }
    // Checks the name one folder step at a time: "ui/../x" gives "ui", then "..", and is refused;
    // "a//b" fails on its empty middle step. Dots within a longer step, as in "a..b", are allowed.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view step = name.substr(start, slash - start);
        if (step.empty() || step == "." || step == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

} // namespace

SceneFiles::SceneFiles(Ui& ui) : ui_(ui) {}

SceneFiles::~SceneFiles() = default;

SceneFiles::Document SceneFiles::Read(std::string_view name) const {
    Document document;
    // The message quotes at most 64 characters, so an overlong name does not flood it.
    if (!SafeName(name)) {
        // Appended, not a chain of +: GCC 12 warns falsely on a literal + string chain here.
        document.error.assign("\"").append(name.substr(0, 64)).append("\": not a file name (letters, digits, _ - . and / only)");
        return document;
    }
    const std::filesystem::path file = root_ / (std::string(name) + ".json");
    document.label = file.string();
    const auto read = engine::files::ReadWhole(file, MaxFileBytes);
    if (!read.bytes) {
        document.error = document.label + ": cannot be read (" + read.error + ")";
        return document;
    }
    try {
        // When parsing throws, json stays null. Callers test that pointer, not the error text, to
        // tell whether the read worked.
        document.json = std::make_unique<json>(json::parse(*read.bytes));
    } catch (const json::exception& fault) {
        document.error = document.label + ": not valid JSON: " + fault.what();
    }
    return document;
}

void SceneFiles::RegisterScene(std::string sceneName, std::string fileName) {
    if (fileName.empty()) {
        fileName = sceneName;
    }
    // The callback holds this object's address and its own copy of the file name, so this object
    // must still exist whenever the scene is loaded.
    ui_.engine().scenes().Register(std::move(sceneName), [this, fileName](engine::Scene& scene) {
        return BuildScene(scene, fileName);
    });
}

std::optional<std::string> SceneFiles::BuildScene(engine::Scene& scene, std::string_view fileName) {
    const Document document = Read(fileName);
    if (!document.json) {
        return document.error;
    }
    SceneLoader loader(ui_, document.label);
    return loader.BuildScene(*document.json, scene);
}

SceneFiles::PrefabResult SceneFiles::Prefab(std::string_view name) {
    if (const auto cached = prefabs_.find(name); cached != prefabs_.end()) {
        return {cached->second.get(), {}};
    }
    // The list holds the chain of prefabs now being built. If A holds B and B holds A, it reads A,
    // B when A is asked for again, and that request fails instead of recursing without end.
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        return {nullptr, "prefab \"" + std::string(name) + "\" holds itself"};
    }
    const Document document = Read(name);
    if (!document.json) {
        return {nullptr, document.error};
    }
    loading_.emplace_back(name);
    std::shared_ptr<engine::GameObject> prefab;
    SceneLoader loader(ui_, document.label);
    const auto error = loader.BuildPrefab(*document.json, prefab);
    // Taken off before the error check, so a failed prefab can be requested again without being
    // mistaken for one that holds itself.
    loading_.pop_back();
    if (error) {
        return {nullptr, *error};
    }
    // Taken before the move empties prefab. The object itself does not move, so the pointer stays
    // good while the map owns it.
    const engine::GameObject* stored = prefab.get();
    prefabs_.emplace(std::string(name), std::move(prefab));
    return {stored, {}};
}

SceneFiles::AnimationsResult SceneFiles::Animations(std::string_view name) {
    // The name alone is the key, so entries already loaded stay as they are after SetRoot.
    if (const auto cached = animations_.find(name); cached != animations_.end()) {
        return {cached->second, {}};
    }
    const Document document = Read(name);
    if (!document.json) {
        return {nullptr, document.error};
    }
    LoadContext context(document.label, ui_.engine().sprites(), ui_.audio(), ui_.components(), *this);
    const json& root = *document.json;
    auto set = std::make_shared<AnimationSet>();
    // The file must be an object with "animations" as its sole key. This also guards the lookup
    // below, since a const JSON object must not be indexed with a key it lacks.
    if (!root.is_object() || !root.contains("animations") || root.size() != 1) {
        context.Fail("(file)", "expected {\"animations\": [clip, ...]}");
    } else {
        FieldReader reader(root["animations"], "animations", context);
        ReadClips(reader, set->clips);
    }
    // Checked once reading is over, so the result reports all the faults gathered, one per line. A
    // partly filled set is dropped here and never reaches the cache.
    if (context.failed()) {
        std::string text;
        for (const std::string& line : context.errors()) {
            text += (text.empty() ? "" : "\n") + line;
        }
        return {nullptr, text};
    }
    // The cache and the caller share one set, which both see as const.
    animations_.emplace(std::string(name), set);
    return {set, {}};
}

} // namespace platform::ui
