#pragma once

#include "app/roziz/Client.hpp"
#include "platform/sdl/TextFaces.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace roziz::testing {

// The text face, opened once for the test binary.
inline platform::sdl::TextFaces& Faces() {
    static const std::unique_ptr<platform::sdl::TextFaces> faces = platform::sdl::TextFaces::Load();
    if (!faces) {
        ADD_FAILURE() << "no text face: run scripts/setup (fonts-dejavu-core)";
        std::abort();
    }
    return *faces;
}

inline const std::filesystem::path Assets(ROZIZ_ASSETS_DIR);

// An engine configuration with a data folder of the test's own (removed by the caller).
inline platform::engine::EngineConfig TestConfig(const std::filesystem::path& folder) {
    platform::engine::EngineConfig config;
    config.dataFolder = folder;
    config.randomSeed = 7;
    return config;
}

inline std::filesystem::path TestFolder(const char* kind) {
    return std::filesystem::temp_directory_path() / (std::string(kind) + "-" + std::to_string(::getpid()));
}

// The widget's box on the screen (pixels, y down): its rect through the UI's map.
inline platform::engine::Rect ScreenBox(Client& client, std::string_view path) {
    platform::engine::GameObject* object = client.engine().scenes().Find(path);
    if (object == nullptr) {
        ADD_FAILURE() << "no object at " << path;
        return {};
    }
    const platform::engine::Affine2 toScreen = client.ui().LocalToScreen(*object);
    const platform::engine::Rect local = object->transform().rect();
    const platform::engine::Vec2 a = toScreen.Apply({local.x, local.y});
    const platform::engine::Vec2 b = toScreen.Apply({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

} // namespace roziz::testing
