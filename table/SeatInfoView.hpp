#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace RozIz::client {

// The head-up block of one local seat (a corner of the screen): the player's information
// (nickname and avatar) and, apart from it, the balance label. Main thread only.
class SeatInfoView final : public platform::ui::Controller {
public:
    // Nicknames longer than this many characters are cut to ShortNameLength and "...".
    static constexpr std::size_t MaxNameLength = 12;
    static constexpr std::size_t ShortNameLength = 10;

    // Parts, found below the block's object when it wakes.
    platform::engine::Handle<platform::engine::GameObject> info;
    platform::engine::Handle<platform::ui::Text> playerName;
    platform::engine::Handle<platform::ui::Image> avatarImage;
    platform::engine::Handle<platform::engine::GameObject> balance;
    platform::engine::Handle<platform::ui::Text> balanceText;

    void ShowInfo(bool shown);
    void ShowBalance(bool shown);
    // The balance with grouped digits.
    void SetBalance(std::int64_t amount);
    // The nickname as the player wrote it (tags are not read), cut when long.
    void SetName(std::string_view nickname);
    // Through the shell's picture loader, when there is one.
    void SetAvatar(std::string_view avatar);

    // Counted in characters (16-bit units, as names are cut everywhere), never in bytes.
    [[nodiscard]] static std::string ShortName(std::string_view nickname);

protected:
    void OnAwake() override;
};

} // namespace RozIz::client
