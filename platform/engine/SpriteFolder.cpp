/*
 * Collects the svg files below a folder, reads and measures each, and can record the sizes in a
 * sprite catalogue. Paths are listed and sorted first, then handled one by one; a file that cannot
 * be used adds an error line and the loop goes on with the next. PutSpriteSizes hands the same
 * error list to its caller.
 */
#include "platform/engine/SpriteFolder.hpp"

#include "platform/engine/Files.hpp"
#include "platform/engine/SvgSize.hpp"

#include <algorithm>
#include <system_error>
#include <unordered_map>

namespace platform::engine {
namespace {

namespace fs = std::filesystem;

// The svg paths under root in path order, or an error line.
std::vector<fs::path> ListSvgFiles(const fs::path& root, std::vector<std::string>& errors) {
    std::vector<fs::path> paths;
    std::error_code error;
    fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
    if (error) {
        errors.push_back(root.string() + ": " + error.message());
        return paths;
    }
    for (const fs::recursive_directory_iterator end; walk != end; walk.increment(error)) {
        if (error) {
            errors.push_back(root.string() + ": " + error.message());
            break;
        }
        // The match is case sensitive: "fish.SVG" is passed over without an error.
        if (walk->path().extension() == ".svg" && walk->is_regular_file(error)) {
            if (paths.size() == MaxSpriteFiles) {
                errors.push_back(root.string() + ": more than " + std::to_string(MaxSpriteFiles) + " sprite files");
                break;
            }
            paths.push_back(walk->path());
        }
    }
    // Directory order is unspecified, so sorting decides which of two equal names wins: a/fish.svg
    // is kept and b/fish.svg reported.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

SpriteFolder ReadSpriteFolder(const fs::path& root) {
    SpriteFolder folder;
    std::unordered_map<std::string, fs::path> taken;
    for (const fs::path& path : ListSvgFiles(root, folder.errors)) {
        std::string name = path.stem().string();
        if (const auto previous = taken.find(name); previous != taken.end()) {
            folder.errors.push_back(path.string() + ": the name " + name + " is taken by " + previous->second.string());
            continue;
        }
        auto read = files::ReadWhole(path, MaxSpriteFileBytes);
        if (!read.bytes) {
            folder.errors.push_back(path.string() + ": " + read.error);
            continue;
        }
        const SvgSizeResult measured = ReadSvgSize(*read.bytes);
        if (!measured.size) {
            folder.errors.push_back(path.string() + ": " + measured.error);
            continue;
        }
        // Entered after reading and measuring have succeeded, so an unreadable a/fish.svg leaves
        // the name free for b/fish.svg. The name is copied here because the next line moves it.
        taken.emplace(name, path);
        folder.sprites.push_back({std::move(name), path, std::move(*read.bytes), *measured.size});
    }
    return folder;
}

std::vector<std::string> PutSpriteSizes(const fs::path& root, SpriteCatalog& catalog) {
    SpriteFolder folder = ReadSpriteFolder(root);
    for (const SpriteSource& source : folder.sprites) {
        // Replaces the whole entry: a texture already stored under this name goes back to
        // NoTexture.
        catalog.Put(source.name, Sprite{.size = source.size});
    }
    return std::move(folder.errors);
}

} // namespace platform::engine
