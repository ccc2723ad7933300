#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/EventHandlers.hpp"

#include <string>
#include <string_view>

namespace platform::ui {
class ComponentRegistry;
class Image;
} // namespace platform::ui

namespace shell::lobby {

// One slide of the lobby's event banner: the image on its object shows the banner's picture once it has
// come (the scene's picture until then), and a click opens the event's page. Main thread only.
class SlideImage final : public platform::engine::Component, public platform::ui::PointerClickHandler {
public:
    // The scene-file type "SlideImage" (no fields).
    static void Register(platform::ui::ComponentRegistry& registry);

    // Remembers the page and starts loading the picture at urlImage (ImageLoader); the slide
    // must be active.
    void SetInfo(std::string urlImage, std::string endUrl);
    [[nodiscard]] const std::string& endUrl() const { return endUrl_; }

    // Opens the page through the popup owner's link opener (http and https only); an empty
    // page does nothing.
    void OnPointerClick(const platform::ui::PointerEventData& data) override;

private:
    std::string endUrl_;
};

} // namespace shell::lobby
