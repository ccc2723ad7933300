#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace platform::ui {
class ComponentRegistry;
class Image;
class Text;
} // namespace platform::ui

namespace shell::community {

// One row of the week and month rankings, and the player's own row: the rank (a medal for the
// top three, "-" when not ranked, "999+" from 1000), the name, the winnings and the reward.
// Main thread only.
class RankingDetailItem final : public platform::ui::Controller {
public:
    // The scene-file type "RankingDetailItem": "top3" (the three medals), "bgSprite" (the two
    // backgrounds); parts "bg", "sttText", "top3Image", "playerName", "winMoneyText",
    // "rewardText".
    static void Register(platform::ui::ComponentRegistry& registry);

    std::array<std::string, 3> top3;
    std::array<std::string, 2> bgSprite;

    // avatar, level, isReward and isPast are not shown.
    void setInfo(std::int64_t stt, const std::string& name, const std::string& avatar, std::int32_t level,
                 std::int64_t winMoney, const std::string& rewardMoney, bool isReward, bool isPast);

private:
    platform::engine::Handle<platform::ui::Image> bg;
    platform::engine::Handle<platform::ui::Text> sttText;
    platform::engine::Handle<platform::ui::Image> top3Image;
    platform::engine::Handle<platform::ui::Text> playerName;
    platform::engine::Handle<platform::ui::Text> winMoneyText;
    platform::engine::Handle<platform::ui::Text> rewardText;
};

} // namespace shell::community
