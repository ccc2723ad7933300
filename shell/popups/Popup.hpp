#pragma once

namespace shell::popups {

// A popup of a later screen that the popup owner opens by name and closes at log-out (the
// shop, rankings, profile, mailbox, ...): a component that also implements this. It is found
// by the owner when the owner wakes, anywhere below the owner's object (inactive ones too),
// under its object's name; a popup elsewhere adds itself (PopupRegistry::Add). Main thread only.
class Popup {
public:
    virtual ~Popup() = default;

    // Opens (true) or closes the popup, with the popups' animation.
    virtual void Show(bool active) = 0;
    // Closes it at once, without animation.
    virtual void HideAtOnce() = 0;
};

} // namespace shell::popups
