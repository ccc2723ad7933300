/*
 * Fills a fixed pool of rows from a server reply that arrives later. Opening shows the loading
 * sign, readies the rows and sends the request; the reply then comes back through a handle to
 * FillGameHistory, which hides the rows again and shows one for each stay it can read. Nothing is
 * kept between openings except the row objects.
 */
#include "shell/community/GameHistoryPopup.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/GameHistory.hpp"
#include "shell/community/RowList.hpp"
#include "shell/community/SceneFields.hpp"

#include <algorithm>
#include <vector>

namespace shell::community {

using Kestrum::NodeRef;
using platform::engine::GameObject;

void GameHistoryPopup::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<GameHistoryPopup>("GameHistoryPopup")
        .Custom("gameHistoryPrefab",
                [](GameHistoryPopup& popup, platform::ui::FieldReader& reader) {
                    return fields::ReadPrefab(reader, popup.gameHistoryPrefab);
                })
        .Part("window/list/Viewport/gameHistoryParent", &GameHistoryPopup::gameHistoryParent)
        .Method("ShowGameHistory", &GameHistoryPopup::ShowGameHistory);
}

void GameHistoryPopup::ShowGameHistory(bool active) {
    if (!OpenWhen(active)) {
        return;
    }
    ShowLoading();
    if (GameObject* parent = gameHistoryParent.Get()) {
        const GameObject* row = gameHistoryPrefab.Get();
        // Without a prefab, or when Make returns false, the rows already present are hidden, so
        // stays from an earlier opening don't show while the new request is pending.
        if (row == nullptr || !rows::Make(*parent, *row, RowCount)) {
            rows::HideAll(*parent);
        }
    }
    LoadGameHistory();
}

void GameHistoryPopup::LoadGameHistory() {
    if (auto* server = Server()) {
        // The popup may be destroyed before the reply comes. The handle then gives null and the
        // reply is dropped.
        server->GetHistory([self = platform::engine::Handle<GameHistoryPopup>(*this)](const NodeRef& reply) {
            if (GameHistoryPopup* live = self.Get()) {
                live->FillGameHistory(reply);
            }
        });
    }
}

void GameHistoryPopup::FillGameHistory(const NodeRef& reply) {
    // This comes before the checks so that a refused reply also takes the loading sign away.
    HideLoading();
    const GameObject* parent = gameHistoryParent.Get();
    if (!IsOk(reply) || parent == nullptr) {
        return;
    }
    rows::HideAll(*parent);
    const std::vector<NodeRef> entries = reply["data"]->Childs();
    // The smaller number wins: with 50 rows, 60 entries fill 50 and 3 entries fill 3.
    const int count = static_cast<int>(std::min<std::size_t>(entries.size(), static_cast<std::size_t>(parent->childCount())));
    for (int i = 0; i < count; ++i) {
        const NodeRef& entry = entries[static_cast<std::size_t>(i)];
        // All the fields are read before the row is shown, so an entry that throws leaves its row
        // hidden and the loop goes on. Its place isn't reused: if entry 2 fails, entry 3 still
        // goes to row 3.
        try {
            const std::string time = entry["Time"].ToText().value_or("");
            const std::int32_t type = entry["Type"].To<std::int32_t>();
            const std::int32_t blind = entry["TableBlind"].To<std::int32_t>();
            const std::int64_t cash = entry["Cash"].To<std::int64_t>();
            if (auto* item = rows::Show<GameHistory>(*parent, i)) {
                item->SetInfor(i, time, type, blind, cash);
            }
        } catch (const Kestrum::JSONError& error) {
            platform::log::Debug(std::string("game history: a stay that does not read: ") + error.what());
        }
    }
}

} // namespace shell::community
