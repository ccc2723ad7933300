/*
 * Fills one jackpot row from values its caller has already read, choosing the room's name and
 * formatting the amount. Each call overwrites the bound parts, so the row can be reused.
 */
#include "shell/community/JackpotItem.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/RankingTexts.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/session/StringUtil.hpp"

namespace shell::community {

void JackpotItem::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<JackpotItem>("JackpotItem")
        .Custom("bgSprite", [](JackpotItem& row,
                               platform::ui::FieldReader& reader) { return fields::ReadSprites(reader, row.bgSprite); })
        .Part("bg", &JackpotItem::bg)
        .Part("time", &JackpotItem::time)
        .Part("name", &JackpotItem::name)
        .Part("type", &JackpotItem::type)
        .Part("cashWin", &JackpotItem::cashWin);
}

void JackpotItem::SetInfor(std::int32_t stt, const std::string& newTime, const std::string& newName,
                           std::int32_t newType, std::int64_t newCashWin) {
    parts::SetParityBackground(bg, bgSprite, stt);
    // The time is written unchanged, unlike in GameHistory, which formats the server's text; the
    // caller must pass it ready to display.
    parts::SetText(time, newTime);
    parts::SetText(name, newName);
    parts::SetText(type, ranking::JackpotRoomName(newType));
    // The plus sign is added whatever the value is, so callers are expected to pass an amount won,
    // not a loss.
    parts::SetText(cashWin, "+" + RozIz::client::StringUtil::FormatNumber(newCashWin));
}

} // namespace shell::community
