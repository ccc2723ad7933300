#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bundlepacker {

// Which asset files go into which bundle (assets/bundles.json): each bundle name maps to a
// list of paths below the assets folder, each a folder (every file below it) or one file.
//
//   {"scene_lobby": ["language", "scenes/Lobby.json"], "scene_roziz": ["sprites/fish"]}
struct BundleTable {
    struct Bundle {
        std::string name;
        std::vector<std::string> sources;
    };

    // Sorted by name.
    std::vector<Bundle> bundles;

    // The table, or why not: not a JSON object, a key that is not a bundle name (or is the
    // manifest's), a value that is not a list of bundle paths.
    [[nodiscard]] static std::variant<BundleTable, std::string> Parse(std::string_view text);
};

} // namespace bundlepacker
