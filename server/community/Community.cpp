/*
 * Builds the community's services over one store, one calendar and one copy of the settings, then
 * brings the tables up to date.
 */
#include "server/community/Community.hpp"

#include "server/accounts/AccountStore.hpp"
#include "server/community/CommunitySchema.hpp"

namespace server::community {

// Members are built in the order the class declares them: settings_ must stay first, since
// calendar_ and others read it, and phoneVerification_ must precede phone_.
Community::Community(accounts::AccountStore& store, CommunitySettings settings)
    : settings_(std::move(settings)),
      calendar_(settings_.nowMs, settings_.utcOffsetMinutes),
      recorder_(store, calendar_, settings_),
      phoneVerification_(store, calendar_, settings_),
      home_(store, calendar_, settings_),
      mailbox_(store, calendar_, settings_),
      rankings_(store, calendar_),
      phone_(phoneVerification_),
      rewards_(store, calendar_) {
    auto transaction = store.Begin();
    CommunitySchema::Apply(transaction.Connection());
    transaction.Commit();
}

std::vector<std::reference_wrapper<routing::Service>> Community::Services() {
    // These refer to members, so they hold only while this object lives.
    return {home_, mailbox_, rankings_, phone_, rewards_};
}

} // namespace server::community
