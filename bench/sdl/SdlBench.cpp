// The SDL backend's two budgets: start-up with every sprite rasterized (under 1.5 s on one
// core) and a table-sized draw list rendered by the software renderer at 1920x1080 (under
// 8 ms). Both draw with no display.

#include "bench/sdl/StandInArt.hpp"
#include "platform/engine/DrawList.hpp"
#include "platform/sdl/GameClips.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SdlDrawTarget.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SpriteAtlas.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace platform;

// The project's art when it is there, else stand-in art of the same shape.
fs::path ArtFolder() {
    const fs::path project = fs::path(ROZIZ_ASSETS_DIR) / "sprites";
    if (fs::exists(project)) {
        return project;
    }
    static const fs::path standIn = [] {
        const fs::path folder = fs::temp_directory_path() / ("roziz-stand-in-art-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        bench_sdl::WriteStandInArt(folder);
        return folder;
    }();
    return standIn;
}

sdl::TextFaces& Faces() {
    static const std::unique_ptr<sdl::TextFaces> faces = sdl::TextFaces::Load();
    return *faces;
}

// Fonts, every sprite rasterized and packed, the pages uploaded, the sounds made, and the
// first frame drawn.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    const fs::path art = ArtFolder();
    std::size_t sprites = 0;
    for (auto _ : state) {
        const auto faces = sdl::TextFaces::Load();
        sdl::OffscreenRenderer renderer(1920, 1080, *faces);
        engine::SpriteCatalog catalog;
        const sdl::SpriteAtlas atlas = sdl::BuildSpriteAtlas(art, 1.0f, 1, catalog);
        sdl::UploadPages(atlas, renderer.Target());
        const auto clips = sdl::GenerateGameClips();
        engine::DrawList list;
        engine::DrawText loading;
        loading.fontSize = 40;
        loading.transform = engine::Affine2::Translation(860, 540);
        list.AddText("Đang tải…", loading);
        renderer.Render(list);
        sprites = catalog.Size();
        benchmark::DoNotOptimize(clips.data());
    }
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The rasterizing alone, for comparison with the whole start-up.
void BM_RasterizeAllSprites(benchmark::State& state) {
    const fs::path art = ArtFolder();
    std::size_t pages = 0;
    for (auto _ : state) {
        engine::SpriteCatalog catalog;
        const sdl::SpriteAtlas atlas = sdl::BuildSpriteAtlas(art, 1.0f, 1, catalog);
        pages = atlas.pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_RasterizeAllSprites)->Unit(benchmark::kMillisecond)->Iterations(3);

engine::DrawQuad SpriteQuad(const engine::Sprite& sprite, engine::Vec2 centre, float scale, float degrees,
                            bool mirrored, engine::Color color) {
    const engine::Affine2 place = engine::Affine2::Translation(centre.x, centre.y) *
                                  engine::Affine2::Rotation(degrees) *
                                  engine::Affine2::Scale(mirrored ? -scale : scale, scale);
    const float hw = sprite.size.x / 2;
    const float hh = sprite.size.y / 2;
    const engine::Rect& uv = sprite.uv;
    return {.texture = sprite.texture,
            .corners = {place.Apply({-hw, -hh}), place.Apply({hw, -hh}), place.Apply({hw, hh}), place.Apply({-hw, hh})},
            .uvs = {engine::Vec2{uv.x, uv.y}, engine::Vec2{uv.x + uv.width, uv.y},
                    engine::Vec2{uv.x + uv.width, uv.y + uv.height}, engine::Vec2{uv.x, uv.y + uv.height}},
            .color = color};
}

// A busy table in 1,000 quads and 100 labels, every sprite at the size it was rasterized
// for (as the game draws them), about 2.5 screens of pixels in all: the sea over the whole
// screen, 100 fish at angles (mostly small, some mirrored) each with a faint shadow, 100
// bullets in flight, 200 coins, 599 small HUD and effect quads (a quarter of them fading),
// and the seats', balances' and toasts' labels, a fifth of them outlined.
engine::DrawList TableFrame(const engine::SpriteCatalog& catalog) {
    std::vector<const engine::Sprite*> smallFish;
    std::vector<const engine::Sprite*> bigFish;
    std::vector<const engine::Sprite*> pieces; // bullets and coins
    std::vector<const engine::Sprite*> hud;
    const engine::Sprite* sea = nullptr;
    for (const auto& [name, sprite] : catalog.All()) {
        if (sea == nullptr || sprite.size.x * sprite.size.y > sea->size.x * sea->size.y) {
            sea = &sprite;
        }
        const float longest = std::max(sprite.size.x, sprite.size.y);
        if (sprite.size.x > 1.5f * sprite.size.y && sprite.size.x <= 300) {
            (sprite.size.x < 150 ? smallFish : bigFish).push_back(&sprite);
        } else if (longest <= 48) {
            hud.push_back(&sprite);
        } else if (longest <= 72) {
            pieces.push_back(&sprite);
        }
    }
    for (auto* group : {&smallFish, &bigFish, &pieces, &hud}) { // the same frame every run
        std::sort(group->begin(), group->end(), [](const engine::Sprite* p, const engine::Sprite* q) {
            return p->uv.x != q->uv.x ? p->uv.x < q->uv.x : p->uv.y < q->uv.y;
        });
        if (group->empty()) {
            group->push_back(sea);
        }
    }
    std::uint32_t seed = 7;
    const auto next = [&](float range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
    };
    const auto pick = [](const std::vector<const engine::Sprite*>& from, std::size_t i) -> const engine::Sprite& {
        return *from[i % from.size()];
    };
    engine::DrawList list;
    list.SetTargetSize(1920, 1080);
    engine::DrawQuad background = SpriteQuad(*sea, {960, 540}, 1, 0, false, engine::Color::White());
    background.corners = {engine::Vec2{0, 0}, engine::Vec2{1920, 0}, engine::Vec2{1920, 1080}, engine::Vec2{0, 1080}};
    list.AddQuad(background);
    for (std::size_t i = 0; i < 100; ++i) {
        const engine::Sprite& body = i % 5 == 0 ? pick(bigFish, i) : pick(smallFish, i);
        const engine::Vec2 at{next(1920), next(1080)};
        const float heading = next(360);
        list.AddQuad(SpriteQuad(body, at + engine::Vec2{12, 18}, 1, heading, i % 9 == 0, {0, 0, 0, 0.3f}));
        list.AddQuad(SpriteQuad(body, at, 1, heading, i % 9 == 0, engine::Color::White()));
    }
    for (std::size_t i = 0; i < 300; ++i) {
        const bool bullet = i < 100;
        list.AddQuad(SpriteQuad(pick(pieces, i), {next(1920), next(1080)}, 1, bullet ? next(360) : 0, false,
                                engine::Color::White()));
    }
    for (std::size_t i = 0; i < 599; ++i) {
        list.AddQuad(
            SpriteQuad(pick(hud, i), {next(1920), next(1080)}, 1, 0, false, {1, 1, 1, i % 4 == 0 ? 0.7f : 1.0f}));
    }
    const char* labels[] = {"Người chơi 1", "1.250.000",  "Bắn cá đổi thưởng", "x100", "Số dư: 99.656 xu",
                            "Vào bàn",      "Chúc mừng!", "Tài Xỉu",           "Hủy",  "Đang xử lý"};
    for (int i = 0; i < 100; ++i) {
        engine::DrawText run;
        run.fontSize = 18 + static_cast<float>(i % 5) * 6;
        run.bold = i % 3 == 0;
        run.color = {1, 0.9f, 0.3f, 1};
        if (i % 5 == 0) {
            run.outlineColor = {0.2f, 0.1f, 0, 1};
        }
        run.transform = engine::Affine2::Translation(next(1700), 40 + next(1000));
        list.AddText(labels[i % 10], run);
    }
    return list;
}

void BM_SoftwareRenderTableFrame(benchmark::State& state) {
    sdl::OffscreenRenderer renderer(1920, 1080, Faces());
    engine::SpriteCatalog catalog;
    sdl::UploadPages(sdl::BuildSpriteAtlas(ArtFolder(), 1.0f, 1, catalog), renderer.Target());
    const engine::DrawList list = TableFrame(catalog);
    renderer.Render(list); // the glyph cache fills once, as it does in the game's first frames
    sdl::RenderStats stats;
    for (auto _ : state) {
        stats = renderer.Render(list);
    }
    state.counters["quads"] = stats.quads;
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
    sdl::UploadPages(sdl::BuildSpriteAtlas(ArtFolder(), 1.0f, 1, catalog), target);
    const engine::DrawList list = TableFrame(catalog);
    for (auto _ : state) {
        SDL_RenderClear(renderer.get());
        drawer.Render(list);
        SDL_RenderFlush(renderer.get());
    }
}
BENCHMARK(BM_SdlSoftwareRendererTableFrame)->Unit(benchmark::kMillisecond);

} // namespace
