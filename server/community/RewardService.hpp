#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/community/Calendar.hpp"
#include "server/routing/Service.hpp"

namespace server::community {

// The free-gold popup's routes, for a signed-in connection and its own account:
// "getDailyStatus" (the month's check-ins), "getFreeGoldList" (the reward table),
// "getDailyItems" (today's check-in: once per calendar day and account, its reward credited in
// the same transaction that records it), "lastTimeViewAds" (when each kind of rewarded video
// was last watched) and "viewAds" (a watched video: recorded, no coins, as nothing can prove a
// video was watched). The store and calendar must outlive the service. Main loop thread.
class RewardService final : public routing::Service {
public:
    // The calendar's cells, and so the reward table's positions.
    static constexpr std::int32_t MonthCells = 31;

    RewardService(accounts::AccountStore& store, const Calendar& calendar);

    void AddRoutes(routing::RouteTable& routes) override;

private:
    [[nodiscard]] Kestrum::NodeRef Status(std::int64_t userId);
    [[nodiscard]] Kestrum::NodeRef RewardTable();
    [[nodiscard]] Kestrum::NodeRef CheckIn(std::int64_t userId);
    [[nodiscard]] Kestrum::NodeRef LastViews(std::int64_t userId);
    [[nodiscard]] Kestrum::NodeRef ViewFinished(std::int64_t userId, const Kestrum::NodeRef& data);

    accounts::AccountStore& store_;
    const Calendar& calendar_;
};

} // namespace server::community
