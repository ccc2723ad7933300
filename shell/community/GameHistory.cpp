/*
 * Turns one stay's raw values into the texts and background of a single row. SetInfor overwrites
 * each part it binds, so a pooled row can be filled again without being cleared first.
 */
#include "shell/community/GameHistory.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/RankingTexts.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/session/StringUtil.hpp"

namespace shell::community {

void GameHistory::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<GameHistory>("GameHistory")
        .Custom("bgSprite", [](GameHistory& row,
                               platform::ui::FieldReader& reader) { return fields::ReadSprites(reader, row.bgSprite); })
        .Part("bg", &GameHistory::bg)
        .Part("time", &GameHistory::time)
        .Part("type", &GameHistory::type)
        .Part("bet", &GameHistory::bet)
        .Part("cashWin", &GameHistory::cashWin);
}

void GameHistory::SetInfor(std::int32_t stt, const std::string& newTime, std::int32_t newType, std::int32_t tableBlind,
                           std::int64_t newCashWin) {
    using RozIz::client::StringUtil;
    // stt is the row's position counted from 0, as GameHistoryPopup passes it; the background
    // depends on it alone, not on the stay.
    parts::SetParityBackground(bg, bgSprite, stt);
    parts::SetText(time, StringUtil::FormatDateTime(newTime));
    parts::SetText(type, ranking::GameModeText(newType));
    // The same blind can read differently by mode, so newType is passed here as well.
    parts::SetText(bet, ranking::GameBetText(newType, tableBlind));
    parts::SetText(cashWin, StringUtil::FormatNumber(newCashWin));
}

} // namespace shell::community
