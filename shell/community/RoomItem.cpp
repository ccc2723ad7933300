/*
 * Draws one room on a reused row and turns the row's button into a join. The browser calls
 * SetInfor and then SetLocked for a listed room; JoinTable later works from the id, pass and
 * isLock they left and goes through the live RoomController.
 */
#include "shell/community/RoomItem.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/RoomController.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/session/StringUtil.hpp"

namespace shell::community {

void RoomItem::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<RoomItem>("RoomItem")
        .Custom("statusColor", [](RoomItem& row,
                                  platform::ui::FieldReader& reader) { return fields::ReadColors(reader, row.statusColor); })
        .Custom("playerIcon", [](RoomItem& row,
                                 platform::ui::FieldReader& reader) { return fields::ReadSprites(reader, row.playerIcon); })
        .Part("idText", &RoomItem::idText)
        .Part("typeText", &RoomItem::typeText)
        .Part("nameText", &RoomItem::nameText)
        .Part("blindText", &RoomItem::blindText)
        .Part("statusImage", &RoomItem::statusImage)
        .Part("players", &RoomItem::players)
        .Part("lockIcon", &RoomItem::lockIcon)
        .Method("JoinTable", &RoomItem::JoinTable);
}

void RoomItem::SetInfor(std::int32_t newId, const std::string& type, const std::string& name, std::int64_t blind,
                        std::int32_t numOfPlayer, std::int32_t maxPlayer, const std::string& newPass) {
    id = newId;
    pass = newPass;
    parts::SetText(idText, std::to_string(newId));
    parts::SetText(typeText, type);
    parts::SetText(nameText, name);
    if (auto* status = statusImage.Get()) {
        // Index 0 is a full room and index 1 one with a free seat: 4 of 4 gives 0, 3 of 4 gives 1.
        status->SetColor(statusColor[numOfPlayer != maxPlayer ? 1 : 0]);
    }
    parts::SetText(blindText, RozIz::client::StringUtil::FormatNumber(blind));
    // ShowPlayer only switches icons on, so without this a row that had shown 4 seats would keep
    // all 4 for a room of 2.
    HideAllPlayer();
    ShowPlayer(numOfPlayer, maxPlayer);
}

void RoomItem::SetLocked(bool locked) {
    isLock = locked;
    parts::SetShown(lockIcon, locked);
}

void RoomItem::HideAllPlayer() {
    if (const platform::engine::GameObject* seats = players.Get()) {
        for (int i = 0; i < seats->childCount(); ++i) {
            seats->GetChild(i)->SetActive(false);
        }
    }
}

void RoomItem::ShowPlayer(std::int32_t numOfPlayer, std::int32_t maxPlayer) {
    const platform::engine::GameObject* seats = players.Get();
    if (seats == nullptr) {
        return;
    }
    // With 2 players, 4 seats and 6 icons, icons 0 and 1 show taken, 2 and 3 empty, and 4 and 5
    // stay hidden; seats beyond the icons are not drawn.
    for (int seat = 0; seat < maxPlayer && seat < seats->childCount(); ++seat) {
        platform::engine::GameObject* icon = seats->GetChild(seat);
        icon->SetActive(true);
        if (auto* image = icon->Get<platform::ui::Image>()) {
            image->SetSprite(playerIcon[seat < numOfPlayer ? 1 : 0]);
        }
    }
}

void RoomItem::JoinTable() {
    RoomController* browser = RoomController::instance.Get();
    if (browser == nullptr) {
        return;
    }
    // A locked room stops at the password panel; its join follows from RoomController::JoinLocked
    // with the typed password instead of pass.
    if (isLock) {
        browser->AskPassword(id);
    } else {
        browser->JoinTable(id, pass, false);
    }
}

} // namespace shell::community
