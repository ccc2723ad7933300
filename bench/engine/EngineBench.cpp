// One frame of a scene the size of a full table: 1,500 objects (1,000 sprites in the world,
// 100 labels on a canvas), 300 tweens looping for ever, 100 routines, 100 updating components
// and 20 repeating timers. Reports the time of a whole frame (update steps and the draw-list
// build) and its heap allocations once the scene is warm.
#include "FrameAllocations.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/DrawGroup.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/engine/Scene.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace bench::engine {
namespace {

using namespace platform::engine;

// With the two roots these counts make the 1,500 objects: 2 + 100 * 5 + 400 + 100 + 100 + 398.
// Changing one means adjusting another, or the constructor of Table throws.
constexpr int Fish = 100;
// Includes the fish object itself, so each fish has four child parts.
constexpr int PartsPerFish = 5;
constexpr int Coins = 400;
constexpr int Bullets = 100;
constexpr int Labels = 100;
constexpr int Panels = 398;
constexpr double FrameSeconds = 1.0 / 60.0;

// A world sprite: one textured quad of its size around its pivot.
class SpriteQuad : public Component, public Drawable {
public:
    // Maps the four corners of a 32 by 32 square one by one, so rotation and scale of the object
    // show in the quad.
    void Draw(DrawContext& context) override {
        const Affine2& map = context.toScreen();
        context.list().AddQuad(
            {.texture = 1,
             .corners = {map.Apply({-16, -16}), map.Apply({16, -16}), map.Apply({16, 16}), map.Apply({-16, 16})},
             .color = Color::White().WithAlpha(context.alpha())});
    }
};

// A canvas label: one text run.
class Label : public Component, public Drawable {
public:
    void Draw(DrawContext& context) override {
        DrawText run;
        run.transform = context.toScreen();
        context.list().AddText("1.234.567 Chip", run);
    }
};

// Gives everything below it a view of its own: y is flipped and the origin moves to (960, 540),
// the middle of a 1920 by 1080 screen.
class Canvas : public Component, public DrawGroup {
public:
    [[nodiscard]] Affine2 View() const override { return Affine2::Translation(960, 540) * Affine2::Scale(1, -1); }
};

// Turns its object a little every frame.
class Spinner : public Component {
protected:
    // Scaled by the frame time, so the speed does not depend on the frame rate: at 60 frames a
    // second each frame adds 1.5.
    void Update() override {
        transform().SetLocalRotation(transform().localRotation() + 90.0f * engine().time().deltaTime());
    }
};

// A routine that never ends: waits, nudges, waits again.
class Wobble : public Component {
protected:
    void Start() override { StartRoutine(Run()); }

private:
    // Even steps wait for one frame and odd steps for 0.05 seconds, about three frames, so both
    // kinds of wait stay in use. The loop has no exit, which keeps the number of running routines
    // steady.
    Routine Run() {
        for (int step = 0;; ++step) {
            if (step % 2 == 0) {
                co_await NextFrame();
            } else {
                co_await WaitSeconds(0.05f);
            }
            transform().SetLocalPosition(Vec2{transform().localPosition().x + 0.5f, 0});
        }
    }
};

// Fires every 0.25 seconds, once in about 15 frames, so most frames only pay for checking the
// timer.
class Ticker : public Component {
public:
    int ticks = 0;

protected:
    void Start() override {
        InvokeRepeating("Tick", 0, 0.25f, [this] { ++ticks; });
    }
};

// Owns the backend, the engine and the scene. The constructor builds the scene and runs it for 600
// frames, 10 seconds of scene time, so that Frame afterwards measures the steady state.
class Table {
public:
    Table() : engine_(backend_, Config()) {
        Scene& scene = engine_.scenes().activeScene();
        auto& world = scene.CreateRoot("World");
        int tweens = 0;
        int routines = 0;
        for (int f = 0; f < Fish; ++f) {
            auto& fish = world.CreateChild("fish");
            // Spreads the fish over seven sorting values, 0 to 6, so that creation order is not
            // the sorted order.
            fish.SetSorting(0, f % 7);
            fish.AddComponent<SpriteQuad>();
            for (int p = 1; p < PartsPerFish; ++p) {
                fish.CreateChild("part").AddComponent<SpriteQuad>();
            }
            fish.AddComponent<Spinner>();
            // -1 loops for ever; a tween that ended would lower the load during the measurement.
            engine_.tweens().LocalMove(fish, {static_cast<float>(f), 300}, 2.0f).SetLoops(-1, LoopType::Yoyo);
            ++tweens;
        }
        for (int c = 0; c < Coins; ++c) {
            auto& coin = world.CreateChild("coin");
            coin.AddComponent<SpriteQuad>();
            // The fish have already used 100 of the 300 tweens, so the first 200 coins get one and
            // the other 200 stay still.
            if (tweens < 300) {
                engine_.tweens().Scale(coin, 1.3f, 0.4f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
                ++tweens;
            }
        }
        for (int b = 0; b < Bullets; ++b) {
            auto& bullet = world.CreateChild("bullet");
            bullet.AddComponent<SpriteQuad>();
            bullet.AddComponent<Wobble>();
            ++routines;
        }
        auto& canvas = scene.CreateRoot("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.SetSorting(1, 0);
        for (int l = 0; l < Labels; ++l) {
            auto& label = canvas.CreateChild("label");
            label.transform().MakeRect();
            label.AddComponent<Label>();
            // Only the first 20 labels get a repeating timer.
            if (l < 20) {
                label.AddComponent<Ticker>();
            }
        }
        // Panels have a rectangle but no component that draws or updates; they add objects for the
        // engine to carry.
        for (int p = 0; p < Panels; ++p) {
            canvas.CreateChild("panel").transform().MakeRect();
        }
        objects_ = 2 + Fish * PartsPerFish + Coins + Bullets + Labels + Panels;
        // Stops the run when an edit to the counts or loops changes the load, since its times
        // could no longer be compared with earlier ones.
        if (objects_ != 1500 || tweens != 300 || routines != 100) {
            throw std::logic_error("the bench scene lost its shape");
        }
        // Warm: every pool, list and cache has reached its steady size.
        backend_.Step(engine_, 600, FrameSeconds);
    }
    ~Table() { std::filesystem::remove_all(Folder()); }

    void Frame() { backend_.Step(engine_, 1, FrameSeconds); }
    // There is always a last frame to read, because the constructor has already stepped the
    // engine.
    [[nodiscard]] std::size_t Quads() const { return backend_.lastFrame()->Quads().size(); }
    [[nodiscard]] std::size_t Routines() { return engine_.routines().runningCount(); }
    [[nodiscard]] std::size_t Tweens() { return engine_.tweens().activeCount(); }

private:
    static std::filesystem::path Folder() { return std::filesystem::temp_directory_path() / "engine-bench"; }
    // Static because the constructor calls it while engine_ is still being made, so it must not
    // touch members. The fixed seed keeps the engine's random numbers the same from run to run.
    static EngineConfig Config() {
        EngineConfig config;
        config.dataFolder = Folder();
        config.randomSeed = 1;
        return config;
    }

    // Must stay declared before engine_, which is constructed with it; this order also destroys
    // the engine first.
    HeadlessBackend backend_;
    Engine engine_;
    int objects_ = 0;
};

// The library may call this several times with different iteration counts, and each call builds
// and warms a new table. That happens before TimeFrames starts, so it adds neither time nor
// allocations to the result. The counters are read after the loop and show whether the load was
// still there at the end.
void TableFrame(benchmark::State& state) {
    Table table;
    TimeFrames(state, table);
    state.counters["quads"] = static_cast<double>(table.Quads());
    state.counters["tweens"] = static_cast<double>(table.Tweens());
    state.counters["routines"] = static_cast<double>(table.Routines());
}
BENCHMARK(TableFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench::engine
