// The SDL backend's two budgets: start-up with every sprite rasterized (under 1.5 s on one
// core) and a table-sized draw list rendered by the software renderer at 1920x1080 (under
// 8 ms). Both draw with no display.

#include "bench/sdl/TableFrame.hpp"
#include "platform/engine/DrawList.hpp"
#include "platform/sdl/GameClips.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SdlDrawTarget.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SpriteAtlas.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace platform;

const fs::path Art = fs::path(ROZIZ_ASSETS_DIR) / "sprites";
const sdl::RasterScales FullHd = sdl::RasterScales::ForViewWidth(1920);

sdl::TextFaces& Faces() {
    static const std::unique_ptr<sdl::TextFaces> faces = sdl::TextFaces::Load();
    return *faces;
}

// Fonts, every sprite rasterized and packed, the pages uploaded, the sounds made, and the
// first frame drawn: what the client does before it shows anything.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    std::size_t sprites = 0;
    for (auto _ : state) {
        const auto faces = sdl::TextFaces::Load();
        sdl::OffscreenRenderer renderer(1920, 1080, *faces);
        engine::SpriteCatalog catalog;
        const auto errors = sdl::LoadSpriteArt(Art, 1920, renderer.Target(), catalog);
        const auto clips = sdl::GenerateGameClips();
        engine::DrawList list;
        engine::DrawText loading;
        loading.fontSize = 40;
        loading.transform = engine::Affine2::Translation(860, 540);
        list.AddText("Đang tải…", loading);
        renderer.Render(list);
        sprites = catalog.Size();
        benchmark::DoNotOptimize(clips.data());
        if (!errors.empty()) {
            state.SkipWithError(errors.front().c_str());
            break;
        }
    }
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The rasterizing alone, for comparison with the whole start-up.
void BM_RasterizeAllSprites(benchmark::State& state) {
    std::size_t pages = 0;
    for (auto _ : state) {
        engine::SpriteCatalog catalog;
        const sdl::SpriteAtlas atlas = sdl::BuildSpriteAtlas(Art, FullHd, 1, catalog);
        pages = atlas.pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_RasterizeAllSprites)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SoftwareRenderTableFrame(benchmark::State& state) {
    sdl::OffscreenRenderer renderer(1920, 1080, Faces());
    engine::SpriteCatalog catalog;
    sdl::UploadPages(sdl::BuildSpriteAtlas(Art, FullHd, 1, catalog), renderer.Target());
    const engine::DrawList list = bench_sdl::TableFrame(catalog);
    renderer.Render(list); // the glyph cache fills once, as it does in the game's first frames
    sdl::RenderStats stats;
    for (auto _ : state) {
        stats = renderer.Render(list);
    }
    state.counters["quads"] = static_cast<double>(list.Quads().size());
    state.counters["texts"] = static_cast<double>(list.Texts().size());
    state.counters["drawn"] = stats.quads; // glyphs included
}
BENCHMARK(BM_SoftwareRenderTableFrame)->Unit(benchmark::kMillisecond);

// The same frame through SDL's own software renderer (SDL_RenderGeometry on a surface), for
// comparison: what the window's fallback costs, and why screenshots do not use it.
void BM_SdlSoftwareRendererTableFrame(benchmark::State& state) {
    const sdl::SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32));
    const sdl::RendererPointer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    sdl::SdlDrawTarget target(renderer.get());
    sdl::DrawListRenderer drawer(target, Faces());
    engine::SpriteCatalog catalog;
    sdl::UploadPages(sdl::BuildSpriteAtlas(Art, FullHd, 1, catalog), target);
    const engine::DrawList list = bench_sdl::TableFrame(catalog);
    for (auto _ : state) {
        SDL_RenderClear(renderer.get());
        drawer.Render(list);
        SDL_RenderFlush(renderer.get());
    }
}
BENCHMARK(BM_SdlSoftwareRendererTableFrame)->Unit(benchmark::kMillisecond);

} // namespace
