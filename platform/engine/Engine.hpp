#pragma once

#include "platform/engine/Application.hpp"
#include "platform/engine/Backend.hpp"
#include "platform/engine/DrawList.hpp"
#include "platform/engine/DrawPass.hpp"
#include "platform/engine/FrameHooks.hpp"
#include "platform/engine/FrameTime.hpp"
#include "platform/engine/Lifecycle.hpp"
#include "platform/engine/PlayerPrefs.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/RoutineScheduler.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/SpriteCatalog.hpp"
#include "platform/engine/TimerQueue.hpp"
#include "platform/engine/Tweens.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::engine {

struct EngineConfig {
    // The data folder's name under the user's data home.
    std::string appName = "roziz";
    std::string identifier;
    std::string version;
    // Replaces the data folder (tests use a temporary one).
    std::optional<std::filesystem::path> dataFolder;
    // The root of every random draw; a fresh seed from the system when absent.
    std::optional<std::uint64_t> randomSeed;
};

// The running program: the scenes and everything that moves them, driven one frame at a time
// against a backend. Each frame, in this fixed order:
//
//   input events (engine first: resize, quit, focus; then each FrameHooks::OnInput)
//   → Start queue → FixedUpdate steps due → Update → routines → timers → tweens
//   → LateUpdate → destroy queue (OnDestroy, release) → scene loads → FrameHooks::OnLayout
//   → draw list → present
//
// After a frame in which Quit was asked, the engine shuts down: OnQuit on every woken
// component, then the scenes are disabled and destroyed (the persistent one last), then the
// stored settings are saved. Destroying the engine shuts it down the same way. The engine
// outlives every object made with it. Main thread only.
class Engine {
public:
    explicit Engine(Backend& backend, EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    [[nodiscard]] FrameTime& time() { return time_; }
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] Application& application() { return application_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    [[nodiscard]] Tweens& tweens() { return tweens_; }
    [[nodiscard]] PlayerPrefs& prefs() { return prefs_; }
    [[nodiscard]] SpriteCatalog& sprites() { return sprites_; }
    [[nodiscard]] const FontMetrics& fonts() const { return backend_.fonts(); }
    [[nodiscard]] Backend& backend() { return backend_; }
    [[nodiscard]] RoutineScheduler& routines() { return routines_; }
    [[nodiscard]] TimerQueue& timers() { return timers_; }
    [[nodiscard]] Lifecycle& lifecycle() { return lifecycle_; }

    // Not owned; remove before the hooks go. Called in the order added.
    void AddHooks(FrameHooks& hooks);
    void RemoveHooks(FrameHooks& hooks);

    // From world space to screen pixels for everything outside a draw group (the camera).
    void SetWorldView(const Affine2& view) { worldView_ = view; }
    [[nodiscard]] const Affine2& worldView() const { return worldView_; }
    // The last frame built, and the order its units were drawn in.
    [[nodiscard]] const DrawList& drawList() const { return drawList_; }
    [[nodiscard]] std::span<const DrawPass::Unit> drawUnits() const { return drawPass_.units(); }

    // One frame that lasted realSeconds.
    void RunFrame(double realSeconds);
    // One frame as long as the backend's clock says since the last Tick.
    void Tick();
    // Ticks until the program quits.
    void Run();
    [[nodiscard]] bool isRunning() const { return !shutDown_; }
    // What quitting does; later calls do nothing.
    void Shutdown();

private:
    void HandleInput();
    void Apply(const InputEvent& event);

    Backend& backend_;
    FrameTime time_;
    Random random_;
    Application application_;
    PlayerPrefs prefs_;
    SpriteCatalog sprites_;
    RoutineScheduler routines_;
    TimerQueue timers_;
    Tweens tweens_;
    Lifecycle lifecycle_;
    SceneManager scenes_;
    DrawPass drawPass_;
    DrawList drawList_;
    std::vector<FrameHooks*> hooks_;
    std::vector<InputEvent> events_;
    Affine2 worldView_;
    std::optional<double> lastTick_;
    bool shutDown_ = false;
};

} // namespace platform::engine
