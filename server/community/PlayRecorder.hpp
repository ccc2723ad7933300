#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/CommunitySettings.hpp"
#include "server/tables/TableRecorder.hpp"

namespace server::community {

// What the tables tell the community: a stay that ends goes into the player's game history
// and adds its result to the player's week and month totals (one transaction); a jackpot
// break goes into the jackpot list, any win of at least bigWinMin into the big-win list.
// A failure is logged and dropped: the table goes on. Main loop thread.
class PlayRecorder {
public:
    PlayRecorder(accounts::AccountStore& store, const Calendar& calendar, const CommunitySettings& settings);

    void OnStay(const tables::TableStay& stay);
    void OnPayout(const tables::TablePayout& payout);

    // The tables' hooks onto this recorder, which must outlive them.
    [[nodiscard]] tables::TableRecorder Hooks();

private:
    accounts::AccountStore& store_;
    const Calendar& calendar_;
    const CommunitySettings& settings_;
};

} // namespace server::community
