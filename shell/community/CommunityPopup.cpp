/*
 * Wakes a popup: window first, then the subclass's setup, then hiding.
 */
#include "shell/community/CommunityPopup.hpp"

namespace shell::community {

void CommunityPopup::OnAwake() {
    window_ = shell::popups::PopupWindow(gameObject());
    OnPopupAwake();
    window_.HideAtOnce();
}

} // namespace shell::community
