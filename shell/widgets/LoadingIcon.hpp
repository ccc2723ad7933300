#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/ComponentRegistry.hpp"

#include <string_view>

namespace shell::widgets {

// The spinner on the picture inside a loading panel (the icon's parent). It turns while the
// panel is shown and closes the panel when its time runs out: 30 s after Show unless Hide
// comes first, 0.1 s after Hide. When it closes the panel while the device has no network,
// it shows OfflineAlert, centred, through the popup owner (when there is one).
//
// The panel's owner activates the panel and calls Show; nobody needs to deactivate it. The
// device's reachability comes from the engine's ScreenContext (none: reachable). Main thread
// only.
class LoadingIcon final : public platform::engine::Component {
public:
    static constexpr double ShowSeconds = 30.0;
    static constexpr double HideSeconds = 0.1;
    static constexpr std::string_view OfflineAlert = "Không có kết nối mạng, vui lòng thử lại sau";

    // The scene-file type "LoadingIcon": fields "speed" and "rotateRight".
    static void Register(platform::ui::ComponentRegistry& registry);

    // Degrees per second; clockwise (the angle falling) with rotateRight. Scene settings.
    float speed = 360.0f;
    bool rotateRight = true;

    void Show() { timeOut_ = ShowSeconds; }
    void Hide() { timeOut_ = HideSeconds; }

    // Seconds until the panel closes (while it is shown); 0 or less when none is pending.
    [[nodiscard]] double timeOut() const { return timeOut_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ClosePanel();

    float angle_ = 0.0f;
    // In full precision, so 30 s of frames close the panel in the frame that reaches 30 s.
    double timeOut_ = 0.0;
};

} // namespace shell::widgets
