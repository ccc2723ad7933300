/*
 * Fills one result row: waking binds the two labels by child name, and Show writes through them,
 * so a row has to wake before it is filled. A part that is absent is skipped and the others are
 * still written.
 */
#include "table/PlayerEnd.hpp"

#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/StringUtil.hpp"

namespace RozIz::client {

void PlayerEnd::OnAwake() {
    // Rows are prefab instances: their labels are found under each row as it wakes.
    for (std::size_t i = 0; i < LabelNames.size(); ++i) {
        auto* label = gameObject().Find(LabelNames[i]);
        auto* text = label != nullptr ? label->Get<platform::ui::Text>() : nullptr;
        playerInfoText[i] = text != nullptr ? platform::engine::Handle<platform::ui::Text>(*text)
                                            : platform::engine::Handle<platform::ui::Text>();
    }
    // Set once here, before a name is written; otherwise a nickname containing bold tags would
    // appear bold instead of as typed.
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
