#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "shell/community/CommunityPopup.hpp"
#include "shell/community/ReplyCache.hpp"

#include <chrono>
#include <cstdint>

namespace platform::ui {
class ComponentRegistry;
class ScrollRect;
class Toggle;
} // namespace platform::ui

namespace shell::community {

class RankingDetailItem;

// The rankings popup: two pages, the week's and the month's top players with the player's own
// row (rankings page), and the last jackpot wins at the fish tables (honours page). Each list
// is a pool of RowCount rows made at its first showing; each fill hides the rows and shows one
// per entry, as far as the rows go. The lists' replies are reused while younger than
// CacheLimit (by the whole time elapsed). The own row comes from the list when the player's
// nickname is in it, else from the player's own rank ("topWeekRank", only when the list is
// full), else it shows "-". Main thread only.
class Rankings final : public CommunityPopup {
public:
    static inline platform::engine::InstanceSlot<Rankings> instance;

    static constexpr std::int32_t RowCount = 50;
    static constexpr std::chrono::milliseconds CacheLimit = std::chrono::minutes(1);

    // The scene-file type "Rankings": "topItemPrefab", "jackPotItemPrefab"; its parts under
    // "window" (pages/toggleTop, pages/toggleHonor, rankingPanel, honorPanel, the week's and
    // the month's toggle, panel, scroll view and rows, myRank, the jackpot rows); operations
    // "ShowTop" (bool), "ShowRank", "ShowJackPotHistory" (for the page toggles: bool, acting
    // when on), "ShowTopWeek", "ShowTopMonth".
    static void Register(platform::ui::ComponentRegistry& registry);

    platform::engine::Handle<const platform::engine::GameObject> topItemPrefab;
    platform::engine::Handle<const platform::engine::GameObject> jackPotItemPrefab;

    ReplyCache cacheTopWeek;
    ReplyCache cacheTopMonth;
    ReplyCache jackPotHistoryCache;

    void Show(bool active) override { ShowTop(active); }
    // Opens the popup (switching the rankings page on) or closes it.
    void ShowTop(bool active);
    // The rankings page with the week's list (switched on when it is not).
    void ShowRank();
    // One list, from the cache or the server; only while its toggle is on.
    void ShowTopWeek();
    void ShowTopMonth();
    // A list reply on the rows and the own row.
    void FillTopWeek(const Kestrum::NodeRef& data);
    void FillTopMonth(const Kestrum::NodeRef& data);
    // The honours page with the jackpot history, from the cache or the server.
    void ShowJackPotHistory();
    void GetJackpotHistory();
    void FillJackPotHistory(const Kestrum::NodeRef& data);

protected:
    void OnPopupAwake() override { instance.ClaimFirst(*this); }

private:
    struct Period;
    [[nodiscard]] Period Week();
    [[nodiscard]] Period Month();
    void ShowPeriod(const Period& period);
    void FillPeriod(const Period& period, const Kestrum::NodeRef& data);
    void AskOwnRank(const Period& period);
    void ShowRankWhenOn(bool isOn);
    void ShowJackPotHistoryWhenOn(bool isOn);

    platform::engine::Handle<platform::ui::Toggle> toggleTop;
    platform::engine::Handle<platform::ui::Toggle> toggleHonor;
    platform::engine::Handle<platform::engine::GameObject> rankingPanel;
    platform::engine::Handle<platform::engine::GameObject> honorPanel;
    platform::engine::Handle<platform::ui::Toggle> toggleTopWeek;
    platform::engine::Handle<platform::ui::Toggle> toggleTopMonth;
    platform::engine::Handle<platform::engine::GameObject> topWeekPanel;
    platform::engine::Handle<platform::engine::GameObject> topMonthPanel;
    platform::engine::Handle<platform::engine::GameObject> topWeekParent;
    platform::engine::Handle<platform::engine::GameObject> topMonthParent;
    platform::engine::Handle<platform::ui::ScrollRect> scrollTopWeek;
    platform::engine::Handle<platform::ui::ScrollRect> scrollTopMonth;
    platform::engine::Handle<RankingDetailItem> myRank;
    platform::engine::Handle<platform::engine::GameObject> jackPotHistoryParent;
};

} // namespace shell::community
