/*
 * Keeps one panel as large as the screen: a check compares the application's pixel size with the
 * remembered one and refits only when they differ.
 */
#include "shell/layout/FullScreenResolution.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/layout/ScreenLayout.hpp"

namespace shell::layout {

void FullScreenResolution::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<FullScreenResolution>("FullScreenResolution");
}

void FullScreenResolution::FollowScreen() {
    const auto& application = engine().application();
    if (application.screenWidth() != width_ || application.screenHeight() != height_) {
        Fit();
    }
}

void FullScreenResolution::Fit() {
    const auto& application = engine().application();
    // Remembered here so the next check finds no difference; 2400 x 1080 pixels give a panel of
    // 1920 x 868.
    width_ = application.screenWidth();
    height_ = application.screenHeight();
    transform().SetSizeDelta(FullScreenPanelSize(width_, height_));
    transform().SetAnchoredPosition({0, 0});
}

} // namespace shell::layout
