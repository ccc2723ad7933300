#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "shell/community/CommunityPopup.hpp"

#include <cstdint>

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::community {

// The player's own game history at the fish tables ("getBcHistory", asked at every opening,
// no cache), a pool of RowCount rows (GameHistory) made at the first opening. The table opens
// it. Main thread only.
class GameHistoryPopup final : public CommunityPopup {
public:
    static inline platform::engine::InstanceSlot<GameHistoryPopup> instance;

    static constexpr std::int32_t RowCount = 50;

    // The scene-file type "GameHistoryPopup": "gameHistoryPrefab"; part
    // "window/list/Viewport/gameHistoryParent"; operation "ShowGameHistory" (bool).
    static void Register(platform::ui::ComponentRegistry& registry);

    platform::engine::Handle<const platform::engine::GameObject> gameHistoryPrefab;

    void Show(bool active) override { ShowGameHistory(active); }
    // Opens it with its rows hidden and asks for the history, or closes it.
    void ShowGameHistory(bool active);
    // Asks the server for the history.
    void LoadGameHistory();
    // A "getBcHistory" reply on the rows; "ok" not true leaves them hidden.
    void FillGameHistory(const Kestrum::NodeRef& reply);

protected:
    void OnPopupAwake() override { instance.ClaimFirst(*this); }

private:
    platform::engine::Handle<platform::engine::GameObject> gameHistoryParent;
};

} // namespace shell::community
