/*
 * Turns a bundle's scene files into scenes by registering one builder per file with the scene
 * manager. Registration looks at paths alone; the size check, parsing and building wait until a
 * builder runs, and a size or syntax failure comes back as text that starts with the bundle name
 * and file path.
 */
#include "shell/startup/UiBundleScenes.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/SceneLoader.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace shell::startup {
namespace {

// The scene a bundle's file holds, or "" when the file is not a scene file.
std::string_view SceneNameOf(std::string_view path) {
    if (!path.starts_with(UiBundleScenes::Folder) || !path.ends_with(UiBundleScenes::Extension)) {
        return {};
    }
    // Folder ends in "/" and Extension starts with ".", so the two cannot overlap and the length
    // cannot wrap below zero: "scenes/Shop.json" leaves 16 - 7 - 5 = 4 characters, "Shop".
    const std::string_view name = path.substr(
        UiBundleScenes::Folder.size(), path.size() - UiBundleScenes::Folder.size() - UiBundleScenes::Extension.size());
    return name.find('/') == std::string_view::npos ? name : std::string_view{};
}

} // namespace

std::vector<std::string> UiBundleScenes::Register(platform::engine::SceneManager& scenes,
                                                  const shell::bundles::Bundle& bundle) {
    std::vector<std::string> names;
    for (const auto& file : bundle.archive.Files()) {
        const std::string_view name = SceneNameOf(file.path);
        if (name.empty()) {
            continue;
        }
        std::string label = bundle.entry.name + "/" + file.path;
        // The builder holds the Ui itself and its own label, not this object, so it does not
        // depend on this object's lifetime.
        scenes.Register(
            std::string(name),
            [&ui = ui_, text = file.bytes, label](platform::engine::Scene& scene) -> std::optional<std::string> {
                if (text.size() > platform::ui::SceneFiles::MaxFileBytes) {
                    return label + ": larger than a scene file may be";
                }
                // With exceptions turned off, a syntax error yields a discarded value, tested
                // next, instead of a throw.
                const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
                if (document.is_discarded()) {
                    return label + ": not valid JSON";
                }
                return platform::ui::SceneLoader(ui, label).BuildScene(document, scene);
            });
        names.emplace_back(name);
    }
    return names;
}

} // namespace shell::startup
