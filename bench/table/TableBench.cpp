// A full fish table frame on the table scene "RozIz": the client world with 100 fish and about
// 100 bullets stepped, every view refreshed, nets and hit flashes from the world's hits, 200
// coins flying, death flights, four seated players with the head-up display, then the draw list
// built. Reports the time of a frame and its heap allocations once the table is warm; the
// server's pushes (which parse JSON and allocate by nature) are applied outside the measured
// time.
#include "AllocationCounter.hpp"

#include "messaging/PushDispatch.hpp"
#include "messaging/json/JSON.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/sdl/DrawListRenderer.hpp"
#include "platform/sdl/GameClips.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SdlDrawTarget.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/sdl/TextFaces.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/core/GM.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/TableComponents.hpp"
#include "table/WorldLiteNet.hpp"
#include "table/views/WorldViews.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"
#include "world/TimeUtil.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench::fishtable {
namespace {

using RozIz::Libs::Config;
using RozIz::Libs::GameRozIz;

constexpr int Fish = 100;
constexpr int Seats = 4;
constexpr float FrameSeconds = 1.0f / 60.0f;
// A kill push every so many frames.
constexpr int KillEvery = 20;
constexpr int ShotsPerFrame = 12;
constexpr int WarmFrames = 3600;

// The table's art for a picture: sprites rasterized into the catalogue, and the text face the
// labels are laid out with.
struct TableArt {
    std::function<void(platform::engine::SpriteCatalog&)> load;
    const platform::engine::FontMetrics* fonts = nullptr;
};

class FullTable {
public:
    explicit FullTable(const TableArt& art = {}) : driver_({.fonts = art.fonts}) {
        RozIz::client::CPlayer::id = 7;
        RozIz::client::CPlayer::userName = "player0";
        RozIz::client::CPlayer::roomType = RozIz::client::RoomType::Freedom;
        table::RegisterTableComponents(driver_.ui().components());
        if (art.load) {
            art.load(driver_.engine().sprites());
        } else {
            driver_.LoadSprites();
        }
        for (const auto& clip : platform::sdl::GenerateGameClips()) {
            driver_.audio().AddClip(clip.name, clip.clip.Seconds());
        }
        auto& shell = driver_.engine().scenes().activeScene().CreateRoot("Shell");
        shell.AddComponent<RozIz::client::GM>().SetTableIndex(1);
        shell.AddComponent<shell::pictures::ImageLoader>();
        driver_.LoadScene("RozIz");
        world_ = std::make_shared<GameRozIz>(-1, RozIz::Libs::TableRoomType::Freedom);
        world_->ParseJson(Snapshot());
        // Fish bounce off the sea's edges instead of leaving it: the sea stays full.
        world_->WorldState = RozIz::Libs::State::Waiting;
        world_->OnBulletHitClient = [this](std::int32_t bulletId, std::int32_t fishId) { OnHit(bulletId, fishId); };
        auto& net = driver_.Get<RozIz::client::WorldLiteNet>("World");
        net.AttachWorld(world_);
        net.buildWorld();
        for (int seat = 0; seat < Seats; ++seat) {
            Push("OnEnterPlayer", R"({"playerId":"player)" + std::to_string(seat) + R"(","posIndex":)" +
                                      std::to_string(seat) + R"(,"data":{"id":)" + std::to_string(7 + seat) +
                                      R"(,"nickname":"Người chơi )" + std::to_string(seat) +
                                      R"(","avatar":"3","cash":1125899906842624,"level":3}})");
        }
        // Warm: every pool, list and label buffer at its steady size, and every fish hit once
        // (the world keeps a fish's shooters from its first hit on).
        for (int i = 0; i < WarmFrames || (!EveryFishHit() && i < 10 * WarmFrames); ++i) {
            Frame();
            if (i % KillEvery == 0) {
                KillOne();
            }
        }
    }
    ~FullTable() { RozIz::client::CPlayer::Reset(); }
    FullTable(const FullTable&) = delete;
    FullTable& operator=(const FullTable&) = delete;

    void Frame() {
        Fire();
        ShowerCoins();
        world_->Update(FrameSeconds);
        driver_.Frames(1);
    }

    // A fish dies by a seated killer ("OnObjectDie"), and a dead one comes back.
    void KillOne() {
        const RozIz::Libs::RozIzObject* fish = world_->allObjects[static_cast<std::size_t>(next_++ % Fish)];
        Push("OnObjectDie", R"({"id":)" + std::to_string(fish->ID) + R"(,"time":)" + std::to_string(++stamp_) +
                                R"(,"playerId":"player)" + std::to_string(next_ % Seats) + R"(","value":")" +
                                std::to_string(1000 + next_) + R"("})");
        RozIz::Libs::RozIzObject* back = world_->allObjects[static_cast<std::size_t>((next_ + Fish / 2) % Fish)];
        if (back->Health <= 0) {
            back->Health = back->MaxHealth;
            back->Pos.Set(0, 0);
        }
    }

    [[nodiscard]] table::views::WorldViews& views() { return driver_.Get<table::views::WorldViews>("World"); }
    [[nodiscard]] std::size_t Bullets() const { return world_->activeBullets.size(); }
    [[nodiscard]] std::size_t Coins() { return views().effects().coinPool().inUseCount(); }
    [[nodiscard]] std::size_t Quads() const { return driver_.Frame().Quads().size(); }
    [[nodiscard]] const platform::engine::DrawList& DrawList() const { return driver_.Frame(); }

private:
    void Push(std::string_view route, const std::string& body) {
        RozIz::Libs::PushDispatch::Dispatch(world_.get(), route, Kestrum::JSON::Parse(body));
    }

    [[nodiscard]] bool EveryFishHit() const {
        const auto hit = [](const RozIz::Libs::RozIzObject* fish) { return !fish->whoShoots.empty(); };
        return std::all_of(world_->allObjects.begin(), world_->allObjects.end(), hit) &&
               std::all_of(world_->allSpecialObjects.begin(), world_->allSpecialObjects.end(), hit);
    }

    static Kestrum::NodeRef Snapshot() {
        Config::NUMBER_OF_OBJECTS = static_cast<float>(Fish);
        GameRozIz server(1, RozIz::Libs::TableRoomType::Freedom, std::make_unique<RozIz::Libs::SeededRandom>(5));
        server.startInit(1);
        server.initFish();
        int placed = 0;
        for (auto* fish : server.allObjects) {
            fish->Health = fish->MaxHealth;
            fish->Pos.Set(static_cast<float>(-560 + (placed % 10) * 124), static_cast<float>(-300 + placed / 10 * 66));
            ++placed;
        }
        auto snapshot = server.ToJson();
        Config::LoadDefaults();
        return snapshot;
    }

    // The seats take turns firing while the pool has bullets, so about all of them fly.
    void Fire() {
        for (int shots = 0; shots < ShotsPerFrame && !world_->bulletPool.empty(); ++shots) {
            const int seat = shot_ % Seats;
            const float sweep = static_cast<float>((shot_++ * 37) % 100) / 100.0f * 2.6f + 0.27f;
            world_->Shoot(world_->PlayerAt(seat), seat < 2 ? sweep : -sweep, Config::BulletType::Bullet3, -1, false,
                          false);
        }
    }

    // Golden coin groups to the seats while the coin pool has room, so about 200 fly.
    void ShowerCoins() {
        auto& effects = views().effects();
        if (effects.coinPool().freeCount() >= 3) {
            const auto* fish = world_->allObjects[static_cast<std::size_t>(shot_ % Fish)];
            effects.ShowCoin({fish->Pos.X, fish->Pos.Y}, shot_ % Seats, 12000 + shot_, 50, true);
        }
    }

    // What the table's hit handler does: a net where the bullet hit, and the fish's flash.
    void OnHit(std::int32_t bulletId, std::int32_t fishId) {
        auto& sea = views();
        if (auto* bullet = sea.getBulletById(bulletId); bullet != nullptr && bullet->Data != nullptr) {
            sea.effects().ShowGrid({bullet->Data->Hit.X, bullet->Data->Hit.Y},
                                   static_cast<std::int32_t>(bullet->Data->Type));
        }
        if (auto* fish = sea.getFishById(fishId)) {
            fish->Hit();
        }
    }

    platform::ui::testing::UiDriver driver_;
    std::shared_ptr<GameRozIz> world_;
    int shot_ = 0;
    int next_ = 0;
    std::int64_t stamp_ = RozIz::Libs::TimeUtil::TimeStamp();
};

void FullTableFrame(benchmark::State& state) {
    FullTable table;
    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    double bullets = 0;
    double coins = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        table.Frame();
        allocations += AllocationCount() - before;
        ++frames;
        bullets += static_cast<double>(table.Bullets());
        coins += static_cast<double>(table.Coins());
        if (frames % KillEvery == 0) {
            state.PauseTiming();
            table.KillOne();
            state.ResumeTiming();
        }
    }
    const auto perFrame = [&](double total) { return benchmark::Counter(total / static_cast<double>(frames)); };
    state.counters["allocs/frame"] = perFrame(static_cast<double>(allocations));
    state.counters["bullets"] = perFrame(bullets);
    state.counters["coins"] = perFrame(coins);
    state.counters["quads"] = static_cast<double>(table.Quads());
}
BENCHMARK(FullTableFrame)->Unit(benchmark::kMillisecond);

constexpr int PictureWidth = 1920;
constexpr int PictureHeight = 1080;

platform::sdl::TextFaces* Faces() {
    static const std::unique_ptr<platform::sdl::TextFaces> faces = platform::sdl::TextFaces::Load();
    return faces.get();
}

// Whole table frames, each drawn into a picture at 1920x1080 with the project's art (uploaded
// to the target) and text face by `draw`, the time being the frame and its drawing.
void TableFramesDrawn(benchmark::State& state, platform::sdl::DrawTarget& target,
                      const std::function<platform::sdl::RenderStats(const platform::engine::DrawList&)>& draw) {
    namespace sdl = platform::sdl;
    sdl::SpriteAtlas atlas;
    FullTable table({.load =
                         [&atlas](platform::engine::SpriteCatalog& catalog) {
                             atlas = sdl::BuildSpriteAtlas(std::string(ROZIZ_ASSETS_DIR) + "/sprites",
                                                           sdl::RasterScales::ForViewWidth(PictureWidth), 1, catalog);
                         },
                     .fonts = &Faces()->Metrics()});
    if (!sdl::UploadPages(atlas, target)) {
        state.SkipWithError("the art's pages were refused");
        return;
    }
    sdl::RenderStats stats;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        table.Frame();
        stats = draw(table.DrawList());
        if (++frames % KillEvery == 0) {
            state.PauseTiming();
            table.KillOne();
            state.ResumeTiming();
        }
    }
    state.counters["quads"] = stats.quads;
    state.counters["labels"] = static_cast<double>(table.DrawList().Texts().size());
}

// The frame drawn by the project's own software rasterizer (the screenshots' renderer).
void FullTableFrameInSoftware(benchmark::State& state) {
    if (Faces() == nullptr) {
        state.SkipWithError("no text face");
        return;
    }
    platform::sdl::OffscreenRenderer renderer(PictureWidth, PictureHeight, *Faces());
    TableFramesDrawn(state, renderer.Target(), [&renderer](const platform::engine::DrawList& list) {
        return renderer.Render(list);
    });
}
BENCHMARK(FullTableFrameInSoftware)->Unit(benchmark::kMillisecond);

// The frame drawn by SDL's own software renderer (SDL_RenderGeometry on a surface): the
// window's renderer when it gets no accelerated one.
void FullTableFrameInSdlSoftwareRenderer(benchmark::State& state) {
    namespace sdl = platform::sdl;
    if (Faces() == nullptr) {
        state.SkipWithError("no text face");
        return;
    }
    const sdl::SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, PictureWidth, PictureHeight, 32, SDL_PIXELFORMAT_RGBA32));
    const sdl::RendererPointer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    sdl::SdlDrawTarget target(renderer.get());
    sdl::DrawListRenderer drawer(target, *Faces());
    TableFramesDrawn(state, target, [&](const platform::engine::DrawList& list) {
        SDL_RenderClear(renderer.get());
        const sdl::RenderStats stats = drawer.Render(list);
        SDL_RenderFlush(renderer.get());
        return stats;
    });
}
BENCHMARK(FullTableFrameInSdlSoftwareRenderer)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench::fishtable
