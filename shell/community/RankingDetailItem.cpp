#include "shell/community/RankingDetailItem.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/RankingTexts.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/session/StringUtil.hpp"

namespace shell::community {

void RankingDetailItem::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<RankingDetailItem>("RankingDetailItem")
        .Custom("top3", [](RankingDetailItem& row,
                           platform::ui::FieldReader& reader) { return fields::ReadSprites(reader, row.top3); })
        .Custom("bgSprite", [](RankingDetailItem& row,
                               platform::ui::FieldReader& reader) { return fields::ReadSprites(reader, row.bgSprite); })
        .Part("bg", &RankingDetailItem::bg)
        .Part("sttText", &RankingDetailItem::sttText)
        .Part("top3Image", &RankingDetailItem::top3Image)
        .Part("playerName", &RankingDetailItem::playerName)
        .Part("winMoneyText", &RankingDetailItem::winMoneyText)
        .Part("rewardText", &RankingDetailItem::rewardText);
}

void RankingDetailItem::setInfo(std::int64_t stt, const std::string& name, const std::string& /*avatar*/,
                                std::int32_t /*level*/, std::int64_t winMoney, const std::string& rewardMoney,
                                bool /*isReward*/, bool /*isPast*/) {
    parts::SetParityBackground(bg, bgSprite, stt);
    const bool medal = stt >= 1 && stt <= 3;
    if (auto* image = top3Image.Get()) {
        image->gameObject().SetActive(medal);
        if (medal) {
            image->SetSprite(top3[static_cast<std::size_t>(stt - 1)]);
        }
    }
    parts::SetText(sttText, medal ? std::string() : ranking::SttText(stt));
    parts::SetText(playerName, name);
    parts::SetText(winMoneyText, RozIz::client::StringUtil::FormatNumber(winMoney));
    parts::SetText(rewardText, ranking::RewardText(rewardMoney));
}

} // namespace shell::community
