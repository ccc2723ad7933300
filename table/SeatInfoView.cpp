/*
 * Pushes a player's name, picture and balance into the widgets of one seat. Each call looks its
 * handle up again and does nothing when the part is absent, so an incomplete block still works.
 */
#include "table/SeatInfoView.hpp"

#include "platform/ui/Utf16.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/StringUtil.hpp"

namespace RozIz::client {

void SeatInfoView::OnAwake() {
    // Nicknames are the players' own text: with rich text off, "<b>x</b>" shows its tags instead
    // of turning bold.
    if (auto* name = playerName.Get()) {
        name->SetSupportRichText(false);
    }
}

void SeatInfoView::ShowInfo(bool shown) {
    if (auto* block = info.Get()) {
        block->SetActive(shown);
    }
}

void SeatInfoView::ShowBalance(bool shown) {
    if (auto* block = balance.Get()) {
        block->SetActive(shown);
    }
}

void SeatInfoView::SetBalance(std::int64_t amount) {
    if (auto* label = balanceText.Get()) {
        label->SetText(StringUtil::FormatNumber(amount));
    }
}

void SeatInfoView::SetName(std::string_view nickname) {
    if (auto* label = playerName.Get()) {
        label->SetText(ShortName(nickname));
    }
}

void SeatInfoView::SetAvatar(std::string_view avatar) {
    auto* loader = shell::pictures::ImageLoader::instance.Get();
    if (auto* image = avatarImage.Get(); image != nullptr && loader != nullptr) {
        loader->LoadAvatarFromUrl(*image, avatar);
    }
}

std::string SeatInfoView::ShortName(std::string_view nickname) {
    // Twelve units stay whole; thirteen become the first ten and "...". A character outside the
    // 16-bit range counts as two.
    if (platform::ui::utf16::Length(nickname) <= MaxNameLength) {
        return std::string(nickname);
    }
    return std::string(platform::ui::utf16::Prefix(nickname, ShortNameLength)) + "...";
}

} // namespace RozIz::client
