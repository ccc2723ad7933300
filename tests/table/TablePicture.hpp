#pragma once

#include "platform/engine/SpriteCatalog.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/sdl/TextFaces.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tabletest {

class TableScene;

// A table scene drawn as a player sees it at 1920 x 1080, with the real art and fonts, into
// pictures kept in the build folder to look at. Art() fills a scene's sprite catalogue (its
// TableOptions::art) and uploads the pages; Fonts() lays its texts out with the face drawn.
// Throws when there is no text face.
class TablePicture {
public:
    using Rgba = std::array<std::uint8_t, 4>;

    TablePicture();

    // The catalogue filler for the scene's options; every page drawn from then on.
    [[nodiscard]] std::function<void(platform::engine::SpriteCatalog&)> Art();
    // The face's text metrics, for the scene's layout (its TableOptions::fonts).
    [[nodiscard]] const platform::engine::FontMetrics* Fonts() const { return &faces_->Metrics(); }
    // Whether the art was read whole and uploaded.
    [[nodiscard]] bool ArtReady() const { return ready_; }

    // Draws the scene's frame and writes it as <name>.png; nullopt on success, else why not.
    [[nodiscard]] std::optional<std::string> Save(const TableScene& scene, const std::string& name);
    [[nodiscard]] Rgba PixelAt(int x, int y) const;

private:
    std::unique_ptr<platform::sdl::TextFaces> faces_;
    std::unique_ptr<platform::sdl::OffscreenRenderer> renderer_;
    platform::sdl::SpriteAtlas atlas_;
    bool ready_ = false;
};

} // namespace tabletest
