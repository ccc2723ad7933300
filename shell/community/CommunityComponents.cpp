/*
 * Gathers the registration of the community's scene-file types in one call. Each type describes
 * its own fields, parts and operations in its static Register, and this function only passes the
 * registry along. A new popup or row type needs its header and its call here as well as its own
 * Register. Rows count as much as popups: FreeGold, for instance, looks for a ButtonDaily on each
 * day cell it makes from a prefab, so the two types have to be known together.
 */
#include "shell/community/CommunityComponents.hpp"

#include "shell/community/AnnouncementItem.hpp"
#include "shell/community/ButtonDaily.hpp"
#include "shell/community/ChangeNickname.hpp"
#include "shell/community/CommunityPopups.hpp"
#include "shell/community/Feedback.hpp"
#include "shell/community/FreeGold.hpp"
#include "shell/community/GameHistory.hpp"
#include "shell/community/GameHistoryPopup.hpp"
#include "shell/community/JackpotItem.hpp"
#include "shell/community/Mailbox.hpp"
#include "shell/community/PhoneVerification.hpp"
#include "shell/community/PopupClickSound.hpp"
#include "shell/community/Profile.hpp"
#include "shell/community/RankingDetailItem.hpp"
#include "shell/community/Rankings.hpp"
#include "shell/community/RoomController.hpp"
#include "shell/community/RoomItem.hpp"
#include "shell/community/UpdateAvatar.hpp"

namespace shell::community {

void RegisterCommunityComponents(platform::ui::ComponentRegistry& registry) {
    CommunityPopups::Register(registry);
    PopupClickSound::Register(registry);
    Mailbox::Register(registry);
    AnnouncementItem::Register(registry);
    Feedback::Register(registry);
    Rankings::Register(registry);
    RankingDetailItem::Register(registry);
    JackpotItem::Register(registry);
    GameHistoryPopup::Register(registry);
    GameHistory::Register(registry);
    Profile::Register(registry);
    UpdateAvatar::Register(registry);
    ChangeNickname::Register(registry);
    PhoneVerification::Register(registry);
    FreeGold::Register(registry);
    ButtonDaily::Register(registry);
    RoomController::Register(registry);
    RoomItem::Register(registry);
}

} // namespace shell::community
