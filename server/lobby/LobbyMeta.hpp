#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/shop/ShopOffers.hpp"

#include <cstdint>
#include <string>

namespace server::lobby {

struct LobbyMetaSettings {
    // The lowest client version code let in ("code"); the client of this build is 7.
    std::int32_t minClientVersion = 7;
    // Where an outdated client is sent to update ("ourl").
    std::string updateUrl;
    // The daily sign-in bonus the accounts give ("dc"), 0 when off.
    std::int32_t dailyCash = 0;
    // What the shop takes and gives for cards: the telco switches, amounts, bonuses, rates.
    shop::ShopOffers cards;
    // Whether the shop can verify store receipts ("iap").
    bool storePurchases = false;
};

// The "meta" object of the sign-in replies: the service switches and lists of the client's
// lobby. The shop's switches and card lists are the shop's own offers, so the screens show
// what the shop does; the local server has no agents, slot or dice games, so those switches
// are off; the fish rooms are on. See server/README.md for every key.
class LobbyMeta final {
public:
    LobbyMeta() = delete;

    // Every key the client reads, in the order the client writes its own copy.
    [[nodiscard]] static Kestrum::NodeRef Build(const LobbyMetaSettings& settings);
};

} // namespace server::lobby
