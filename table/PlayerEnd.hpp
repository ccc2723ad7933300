#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace RozIz::client {

// One row of a player's result: on the end-of-table summary and on the duel's result panel.
// Parts: the nickname and cash-gain labels (children "Name" and "Gain"), the avatar. Main thread only.
class PlayerEnd final : public platform::ui::Controller {
public:
    // [0] the nickname, [1] the cash gained: the row's children of these names.
    static constexpr std::array<std::string_view, 2> LabelNames{"Name", "Gain"};
    std::array<platform::engine::Handle<platform::ui::Text>, 2> playerInfoText;
    platform::engine::Handle<platform::ui::Image> avatarImage;

    // The nickname as written (its tags are not read), the gain grouped, the avatar through the picture
    // loader. The duel's win, prize and draw are not shown on a row.
    void Show(std::string_view nickname, std::string_view avatar, std::int64_t cashGain, bool win, std::int64_t prize,
              bool draw);

protected:
    void OnAwake() override;
};

} // namespace RozIz::client
