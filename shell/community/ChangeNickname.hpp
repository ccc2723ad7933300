#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "shell/community/CommunityPopup.hpp"

namespace platform::ui {
class ComponentRegistry;
class InputField;
} // namespace platform::ui

namespace shell::community {

// The change-nickname popup the lobby opens after a sign-in without a nickname: a name of 6
// to 20 letters and digits, not the user name (checked before it is sent); once the server
// takes it, it becomes the session's nickname (ACTION_UPDATE_FULLNAME). It has no close
// button: a player without a nickname picks one. Main thread only.
class ChangeNickname final : public CommunityPopup {
public:
    static inline platform::engine::InstanceSlot<ChangeNickname> instance;

    // The scene-file type "ChangeNickname": part "window/nicknameInput"; operations
    // "ShowChangeNickName" (bool), "UpdateNickName".
    static void Register(platform::ui::ComponentRegistry& registry);

    void Show(bool active) override { ShowChangeNickName(active); }
    void ShowChangeNickName(bool active);
    void UpdateNickName();

protected:
    void OnPopupAwake() override { instance.ClaimFirst(*this); }

private:
    platform::engine::Handle<platform::ui::InputField> nicknameInput;
};

} // namespace shell::community
