#pragma once

#include "shell/widgets/Rotate.hpp"

#include <string_view>

namespace shell::widgets {

// The spinner on the picture inside a loading panel (the icon's parent). It turns as Rotate
// does while the panel is shown and closes the panel when its time runs out: ShowSeconds after
// Show unless Hide comes first, HideSeconds after Hide. When it closes the panel while the
// device has no network, it shows OfflineAlert, centred, through the popup owner
// (messaging::upward::Instance<UIController>; without one it logs the alert's text).
//
// The panel's owner activates the panel and calls Show (GM while a scene loads, the popup
// owner's ShowLoading); nobody needs to deactivate it. The time runs only while the panel is
// shown. The device's reachability comes from the engine's ScreenContext (none: reachable).
// Main thread only.
class LoadingIcon final : public Rotate {
public:
    static constexpr double ShowSeconds = 30.0;
    static constexpr double HideSeconds = 0.1;
    static constexpr std::string_view OfflineAlert = "Không có kết nối mạng, vui lòng thử lại sau";

    // The scene-file type "LoadingIcon": fields "speed" and "rotateRight".
    static void Register(platform::ui::ComponentRegistry& registry);

    void Show() { timeOut_ = ShowSeconds; }
    void Hide() { timeOut_ = HideSeconds; }

    // Seconds until the panel closes (while it is shown); 0 when none is pending.
    [[nodiscard]] double timeOut() const { return timeOut_; }

protected:
    void Update() override;

private:
    void ClosePanel();

    // In full precision, so 30 s of frames close the panel in the frame that reaches 30 s.
    double timeOut_ = 0.0;
};

} // namespace shell::widgets
