#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "shell/community/CommunityPopup.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {
class ComponentRegistry;
class Image;
class InputField;
class Text;
} // namespace platform::ui

namespace shell::community {

// The player's profile: the identity block (avatar, nickname, id, balance, phone) and three
// pages, the base information, the password change and the choice of one of AvatarCount
// built-in avatars (UpdateAvatar cells, made at the first opening from "avatarTogglePrefab"
// into the toggle group of their container). The phone verification is its own popup
// (PhoneVerification), opened from the verify button, which shows only while no phone is
// known. Inputs are checked before anything is sent (shell::community::profile); the
// passwords are never logged. Main thread only.
class Profile final : public CommunityPopup {
public:
    static inline platform::engine::InstanceSlot<Profile> instance;

    static constexpr std::int32_t AvatarCount = 8;
    static constexpr std::string_view UnverifiedPhone = "chưa xác thực";

    // The scene-file type "Profile": "avatarTogglePrefab"; parts under "window" (the identity
    // block, btnAuthen, the three pages, the avatar cells' container, the password inputs);
    // operations "ShowPopupPlayerProfile" (bool), "ShowBaseInfo", "ShowChangePass",
    // "ShowChangeAvatar", "UpdateProfile", "ChangePass", "ShowOtp" (bool).
    static void Register(platform::ui::ComponentRegistry& registry);

    platform::engine::Handle<const platform::engine::GameObject> avatarTogglePrefab;
    // The avatar chosen in this run; -1 for none. Never reset.
    std::int32_t avatarId = -1;

    void Show(bool active) override { ShowPopupPlayerProfile(active); }
    // Opens it with the session's identity on the base page, or closes it.
    void ShowPopupPlayerProfile(bool active);
    void ShowBaseInfo();
    void ShowChangePass();
    void ShowChangeAvatar();
    void ChooseAvatar(std::int32_t id) { avatarId = id; }
    // Saves the chosen avatar (none chosen: an empty avatar, the picture unchanged).
    void UpdateProfile();
    void ChangePass();
    // The phone verification popup.
    void ShowOtp(bool active);
    // The phone was verified: it shows, and the verify button goes.
    void PhoneVerified(const std::string& phone);

protected:
    void OnPopupAwake() override { instance.ClaimFirst(*this); }

private:
    void ShowPage(const platform::engine::Handle<platform::engine::GameObject>& page);
    void MakeAvatarCells();

    platform::engine::Handle<platform::ui::Image> myAvatarImage;
    platform::engine::Handle<platform::ui::Text> myName;
    platform::engine::Handle<platform::ui::Text> myBalance;
    platform::engine::Handle<platform::ui::Text> myId;
    platform::engine::Handle<platform::ui::Text> myPhone;
    platform::engine::Handle<platform::engine::GameObject> btnAuthen;
    platform::engine::Handle<platform::engine::GameObject> baseInfoPanel;
    platform::engine::Handle<platform::engine::GameObject> changePassPanel;
    platform::engine::Handle<platform::engine::GameObject> changeAvatarPanel;
    platform::engine::Handle<platform::engine::GameObject> avatarUpdateParent;
    platform::engine::Handle<platform::ui::InputField> oldPassInput;
    platform::engine::Handle<platform::ui::InputField> newPassInput;
    platform::engine::Handle<platform::ui::InputField> confirmNewPassInput;
};

} // namespace shell::community
