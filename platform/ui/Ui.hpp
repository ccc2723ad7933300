#pragma once

#include "platform/engine/FrameHooks.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/Roster.hpp"
#include "platform/ui/Viewport.hpp"

#include <memory>
#include <vector>

namespace platform::engine {
class Engine;
class GameObject;
}

namespace platform::ui {

class AudioOutput;
class Canvas;
class Clipboard;
class ComponentRegistry;
class LayoutController;
class RaycastTarget;
class SceneFiles;
class SpriteRenderer;

// The UI layer of one engine: it follows the window (viewport, canvases, the world camera),
// routes input to widgets, lays out rects, and holds what widgets reach for: the audio output,
// the clipboard, the component registry and the scene files. Make it right after the engine and
// before any scene loads; it registers its frame hooks and lets components find it through
// Of(engine). It must die before the engine.
//
// In the frame: input events are routed in the input step (first thing); widgets that move by
// themselves (scroll views gliding, caret blink, animators, particles) advance in their
// LateUpdate; the layout step (after the destroy queue and scene loads, before the draw list)
// refreshes canvases and the camera, runs the layout controllers, then works out sprite
// visibility. Main thread only.
class Ui final : public engine::FrameHooks {
public:
    // audio and clipboard are not owned; no clipboard means one in memory.
    Ui(engine::Engine& engine, AudioOutput& audio, Clipboard* clipboard = nullptr);
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;
    ~Ui() override;

    // The Ui of an engine; null when it has none.
    [[nodiscard]] static Ui* Of(const engine::Engine& engine);

    [[nodiscard]] engine::Engine& engine() { return engine_; }
    [[nodiscard]] const Viewport& viewport() const { return viewport_; }
    [[nodiscard]] EventSystem& events() { return events_; }
    [[nodiscard]] AudioOutput& audio() { return audio_; }
    [[nodiscard]] Clipboard& clipboard() { return *clipboard_; }
    [[nodiscard]] ComponentRegistry& components() { return *components_; }
    [[nodiscard]] SceneFiles& files() { return *files_; }

    // The outermost canvas whose subtree holds object; null for a world object.
    [[nodiscard]] Canvas* CanvasOf(const engine::GameObject& object) const;
    // From the object's local space to screen pixels, as the draw pass maps it.
    [[nodiscard]] Affine2 LocalToScreen(const engine::GameObject& object) const;
    [[nodiscard]] Vec2 ScreenToLocal(const engine::GameObject& object, Vec2 screen) const {
        return LocalToScreen(object).Inverse().Apply(screen);
    }

    // What components add themselves to.
    [[nodiscard]] Roster<Canvas>& canvases() { return canvases_; }
    [[nodiscard]] Roster<const RaycastTarget>& raycastTargets() { return raycastTargets_; }
    [[nodiscard]] Roster<LayoutController>& layoutControllers() { return layoutControllers_; }
    [[nodiscard]] Roster<SpriteRenderer>& spriteRenderers() { return spriteRenderers_; }

    void OnInput(const engine::InputEvent& event) override;
    void OnLayout() override;

private:
    void FollowScreen();
    void RunLayout();

    engine::Engine& engine_;
    AudioOutput& audio_;
    std::unique_ptr<Clipboard> ownClipboard_;
    Clipboard* clipboard_;
    Viewport viewport_;
    EventSystem events_;
    std::unique_ptr<ComponentRegistry> components_;
    std::unique_ptr<SceneFiles> files_;
    Roster<Canvas> canvases_;
    Roster<const RaycastTarget> raycastTargets_;
    Roster<LayoutController> layoutControllers_;
    Roster<SpriteRenderer> spriteRenderers_;
    // Scratch of the layout step: controllers with their depth in the tree.
    std::vector<std::pair<int, LayoutController*>> layoutOrder_;
};

} // namespace platform::ui
