/*
 * Shows a numbered avatar picture and passes a tap on it to the profile. SetInfo stores the number
 * that OnPointerClick later hands over, so a tap before the first SetInfo passes the initial 0.
 */
#include "shell/community/UpdateAvatar.hpp"

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/LobbyController.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "shell/community/Profile.hpp"
#include "shell/pictures/ImageLoader.hpp"

#include <string>

namespace shell::community {

void UpdateAvatar::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<UpdateAvatar>("UpdateAvatar").Part("avatar", &UpdateAvatar::avatar);
}

void UpdateAvatar::SetInfo(std::int32_t id) {
    // Stored before the checks, so a tap still passes the right number when the picture or the
    // loader is missing; the picture is then not requested.
    avatarId = id;
    auto* loader = shell::pictures::ImageLoader::instance.Get();
    if (auto* picture = avatar.Get(); picture != nullptr && loader != nullptr) {
        loader->LoadAvatarFromUrl(*picture, std::to_string(id));
    }
}

void UpdateAvatar::OnPointerClick(const platform::ui::PointerEventData& /*data*/) {
    if (messaging::upward::Instance<messaging::upward::LobbyController>::Get() == nullptr) {
        return;
    }
    if (Profile* profile = Profile::instance.Get()) {
        profile->ChooseAvatar(avatarId);
    }
}

} // namespace shell::community
