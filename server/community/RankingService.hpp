#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/Rankings.hpp"
#include "server/routing/Service.hpp"

namespace server::community {

// The rankings and histories, for a signed-in connection: "topWeek" and "topMonth" (the
// current week's or month's players by winnings, "limit" rows from page "index"),
// "topWeekRank" and "topMonthRank" (the player's own place and total), "getJackpotHistory"
// (the latest jackpot breaks) and "getBcHistory" (the player's own stays at the tables).
// Lists hold at most ListMax rows, what the screens show. The store and calendar must outlive
// the service. Main loop thread.
class RankingService final : public routing::Service {
public:
    static constexpr std::int64_t ListMax = 50;
    // Pages reach no further down a ranking than this.
    static constexpr std::int64_t DeepestPlace = 1000;

    RankingService(accounts::AccountStore& store, const Calendar& calendar);

    void AddRoutes(routing::RouteTable& routes) override;

private:
    [[nodiscard]] RankingKey Current(RankingPeriod period) const;
    [[nodiscard]] Kestrum::NodeRef Top(RankingPeriod period, const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef OwnPlace(RankingPeriod period, std::int64_t userId);
    [[nodiscard]] Kestrum::NodeRef JackpotHistory(const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef OwnHistory(std::int64_t userId);

    accounts::AccountStore& store_;
    const Calendar& calendar_;
};

} // namespace server::community
