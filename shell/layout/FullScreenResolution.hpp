#pragma once

#include "platform/engine/Component.hpp"

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::layout {

// Sizes its own panel to cover the whole screen on the 1920-unit-wide canvas
// (FullScreenPanelSize: 1920 x (1920 / a + 4)) and places it at (0, 0): when it wakes, and
// again whenever the screen's size changes (checked when enabled and every frame). Main
// thread only.
class FullScreenResolution final : public platform::engine::Component {
public:
    // The scene-file type "FullScreenResolution" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

protected:
    void Awake() override { Fit(); }
    void OnEnable() override { FollowScreen(); }
    void Update() override { FollowScreen(); }

private:
    void FollowScreen();
    void Fit();

    // The screen size the panel was fitted to.
    int width_ = 0;
    int height_ = 0;
};

} // namespace shell::layout
