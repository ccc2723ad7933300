#pragma once

#include <string>
#include <string_view>

namespace messaging::upward {

// What the facade and its push dispatcher use of the popup owner, registered in
// Instance<UIController> for the life of the process; main thread only.
class UIController {
public:
    virtual ~UIController() = default;

    // The confirm dialog of a type of GM's confirm types (GM::ERROR, ...).
    virtual void ShowConfirm(std::string_view type, const std::string& message) = 0;
    virtual void Alert(const std::string& text, bool center) = 0;
    // The toast and the slot banner read colour tags; a peer's text inside them comes
    // escaped (shell/session/RichText.hpp).
    virtual void ShowToast(const std::string& text, float seconds) = 0;
    // After 2 s, the text as a toast for 3 s.
    virtual void JackpotSlot(const std::string& text) = 0;
    // afkTime = 0: the idle timer of an open table starts again.
    virtual void ResetAfkTime() = 0;
};

} // namespace messaging::upward
