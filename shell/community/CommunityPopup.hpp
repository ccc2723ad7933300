#pragma once

#include "platform/ui/Controller.hpp"
#include "shell/popups/Popup.hpp"
#include "shell/popups/PopupWindow.hpp"

namespace shell::community {

// The base of the community's popups: a controller on the popup's panel (the dimmed backdrop)
// whose first child is the window that animates, opened and closed with the popups'
// animation. The popup owner finds it by its object's name (CommunityPopups) and closes it at
// log-out. The panel is active in the scene file, so that its controller wakes (and binds its
// parts) with the scene; it hides the panel at once when it wakes. Main thread only.
class CommunityPopup : public platform::ui::Controller, public shell::popups::Popup {
public:
    void HideAtOnce() override { window_.HideAtOnce(); }

protected:
    void OnAwake() final;
    // What OnAwake would do, once the window is known.
    virtual void OnPopupAwake() {}

    void Open() { window_.Open(); }
    void Close() { window_.Close(); }
    // Opens the window when active, closes it otherwise; returns active, so that a showing
    // method goes on to fill the window only when it opened.
    bool OpenWhen(bool active) {
        if (active) {
            Open();
        } else {
            Close();
        }
        return active;
    }

private:
    shell::popups::PopupWindow window_;
};

} // namespace shell::community
