/*
 * Construction and later resizes share one clamp, so a 0 x 720 window is held as 1 x 720.
 */
#include "platform/engine/Application.hpp"

#include <algorithm>

namespace platform::engine {

Application::Application(Identity identity, int screenWidth, int screenHeight) : identity_(std::move(identity)) {
    SetScreenSize(screenWidth, screenHeight);
}

void Application::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

} // namespace platform::engine
