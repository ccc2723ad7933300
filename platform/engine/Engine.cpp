/*
 * Drives the program frame by frame: RunFrame advances time, applies input, steps the lifecycle,
 * routines, timers and tweens, then builds and presents the draw list. Run repeats Tick, which
 * measures the frame's length, until Shutdown sets the flag that ends the loop. A quit request is
 * looked at only at the end of a frame, so that frame is still presented before the teardown.
 */
#include "platform/engine/Engine.hpp"

#include "platform/engine/Files.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace platform::engine {
namespace {

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

Application::Identity IdentityOf(const EngineConfig& config) {
    // A configured folder wins outright; files::DataFolder, with its override and environment
    // lookup, is then not called.
    return {.identifier = config.identifier,
            .version = config.version,
            .dataFolder = config.dataFolder ? *config.dataFolder : files::DataFolder(config.appName)};
}

// A window size from an event; garbage reads as no size.
std::optional<int> Pixels(float value) {
    constexpr float Largest = 1 << 15;
    // The range is checked before the cast because converting a float outside the range of int is
    // undefined. 0.5 gives no size, 1080.7 gives 1080, and 32768 is the largest value accepted.
    if (!std::isfinite(value) || value < 1.0f || value > Largest) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

// The members depend on one another: prefs_ takes its path from application_, and the routines,
// timers and tweens take time_. C++ initialises them in the order the class declares them, so a
// reordering there must keep these first.
Engine::Engine(Backend& backend, EngineConfig config)
    : backend_(backend),
      time_(backend.clock()),
      random_(config.randomSeed ? *config.randomSeed : FreshSeed()),
      application_(IdentityOf(config), backend.initialWidth(), backend.initialHeight()),
      prefs_(application_.dataFolder() / "settings.txt"),
      routines_(time_),
      timers_(time_),
      tweens_(time_),
      lifecycle_(*this),
      scenes_(*this) {}

Engine::~Engine() { Shutdown(); }

void Engine::AddHooks(FrameHooks& hooks) {
    if (std::find(hooks_.begin(), hooks_.end(), &hooks) == hooks_.end()) {
        hooks_.push_back(&hooks);
    }
}

void Engine::RemoveHooks(FrameHooks& hooks) {
    // A tombstone: the hooks may be removed while they are being called.
    std::replace(hooks_.begin(), hooks_.end(), &hooks, static_cast<FrameHooks*>(nullptr));
}

void Engine::RunFrame(double realSeconds) {
    if (shutDown_) {
        return;
    }
    // Tombstones are swept here, before this frame's loops over hooks_ begin. Erasing inside such
    // a loop would shift the indices and skip a hook.
    std::erase(hooks_, nullptr);
    time_.BeginFrame(realSeconds);
    HandleInput();
    lifecycle_.RunStarts();
    for (int steps = time_.TakeDueFixedSteps(); steps > 0; --steps) {
        // deltaTime reports the fixed step only while this flag is set, so it must be cleared
        // again before Update runs.
        time_.SetInFixedStep(true);
        lifecycle_.RunFixedUpdate();
        time_.SetInFixedStep(false);
    }
    lifecycle_.RunUpdate();
    routines_.Step();
    timers_.Step();
    tweens_.Step();
    lifecycle_.RunLateUpdate();
    lifecycle_.FlushDestroyed();
    scenes_.RunPendingLoads();
    // Goes by index because a hook may add another, and push_back can reallocate the vector. The
    // added hook is reached in the same pass.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i] != nullptr) {
            hooks_[i]->OnLayout();
        }
    }
    // The active scene is numbered first, so at equal layer and order the persistent scene is
    // drawn above it.
    const Scene* const loaded[] = {&scenes_.activeScene(), &scenes_.persistentScene()};
    drawPass_.Build(loaded, {application_.screenWidth(), application_.screenHeight(), worldView_}, sprites_,
                    backend_.fonts(), drawList_);
    backend_.Present(drawList_);
    if (application_.quitRequested()) {
        Shutdown();
    }
}

void Engine::Tick() {
    const double now = backend_.clock().MonotonicSeconds();
    // The first tick has no earlier reading to compare with and counts as zero seconds long.
    const double elapsed = lastTick_ ? now - *lastTick_ : 0.0;
    lastTick_ = now;
    RunFrame(elapsed);
}

void Engine::Run() {
    while (isRunning()) {
        Tick();
    }
}

void Engine::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set before the teardown, so a quit handler that calls Shutdown or RunFrame returns at once.
    // The settings are saved last, which includes values stored while objects shut down.
    shutDown_ = true;
    lifecycle_.BroadcastQuit();
    scenes_.UnloadAll();
    prefs_.Save();
}

void Engine::HandleInput() {
    events_.clear();
    backend_.PollEvents(events_);
    for (const InputEvent& event : events_) {
        Apply(event);
        for (std::size_t i = 0; i < hooks_.size(); ++i) {
            if (hooks_[i] != nullptr) {
                hooks_[i]->OnInput(event);
            }
        }
    }
}

void Engine::Apply(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::Resized:
        // The event carries the new size in its position. If either side is unusable the whole
        // resize is dropped and the old size stays.
        if (const auto width = Pixels(event.position.x), height = Pixels(event.position.y); width && height) {
            application_.SetScreenSize(*width, *height);
        }
        break;
    case InputEvent::Kind::QuitRequested:
        application_.Quit();
        break;
    case InputEvent::Kind::FocusLost:
    case InputEvent::Kind::FocusGained: {
        const bool focused = event.kind == InputEvent::Kind::FocusGained;
        // A repeated focus event ends here, so components hear of changes only.
        if (focused == application_.isFocused()) {
            break;
        }
        application_.SetFocused(focused);
        lifecycle_.BroadcastFocus(focused);
        // Without leave to run in the background, losing focus pauses the program.
        if (!application_.runInBackground()) {
            lifecycle_.BroadcastPause(!focused);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace platform::engine
