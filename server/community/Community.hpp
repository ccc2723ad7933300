#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/CommunitySettings.hpp"
#include "server/community/LobbyHomeService.hpp"
#include "server/community/MailboxService.hpp"
#include "server/community/PhoneService.hpp"
#include "server/community/PhoneVerification.hpp"
#include "server/community/PlayRecorder.hpp"
#include "server/community/RankingService.hpp"
#include "server/community/RewardService.hpp"
#include "server/tables/TableRecorder.hpp"

#include <functional>
#include <vector>

namespace server::community {

// The community part of the server: its tables in the account file, its routes (the lobby
// home, the mailbox, the rankings and histories, the phone verification, the daily rewards)
// and the recorder the tables tell of their wins and stays. The store must outlive it.
class Community {
public:
    // Brings the community's tables up to date. Throws what the store's transaction throws,
    // and std::runtime_error for tables made by a newer server.
    Community(accounts::AccountStore& store, CommunitySettings settings);

    // Every service, for the routers of the ports that serve them.
    [[nodiscard]] std::vector<std::reference_wrapper<routing::Service>> Services();
    // The tables' hooks; this must outlive the tables.
    [[nodiscard]] tables::TableRecorder TableHooks() { return recorder_.Hooks(); }

private:
    CommunitySettings settings_;
    Calendar calendar_;
    PlayRecorder recorder_;
    PhoneVerification phoneVerification_;
    LobbyHomeService home_;
    MailboxService mailbox_;
    RankingService rankings_;
    PhoneService phone_;
    RewardService rewards_;
};

} // namespace server::community
