#include "table/PlayerEnd.hpp"

#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/StringUtil.hpp"

namespace RozIz::client {

void PlayerEnd::OnAwake() {
    if (auto* name = playerInfoText[0].Get()) {
        name->SetSupportRichText(false);
    }
}

void PlayerEnd::Show(std::string_view nickname, std::string_view avatar, std::int64_t cashGain, bool /*win*/,
                     std::int64_t /*prize*/, bool /*draw*/) {
    if (auto* name = playerInfoText[0].Get()) {
        name->SetText(nickname);
    }
    if (auto* gain = playerInfoText[1].Get()) {
        gain->SetText(StringUtil::FormatNumber(cashGain));
    }
    auto* loader = shell::pictures::ImageLoader::instance.Get();
    if (auto* image = avatarImage.Get(); image != nullptr && loader != nullptr) {
        loader->LoadAvatarFromUrl(*image, avatar);
    }
}

} // namespace RozIz::client
