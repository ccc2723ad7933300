#pragma once

#include "server/routing/ClientDirectory.hpp"
#include "server/routing/ClientSession.hpp"

#include <cstdint>
#include <string_view>

namespace server::shop {

// Why a balance changed, in the words the client shows under "Lý do: ".
namespace reasons {
inline constexpr std::string_view CardTopUp = "Nạp thẻ";
inline constexpr std::string_view GiftCode = "Nhập giftcode";
inline constexpr std::string_view StorePurchase = "Nạp qua cửa hàng";
inline constexpr std::string_view Exchange = "Đổi thưởng";
inline constexpr std::string_view ExchangeCancelled = "Hủy đổi thưởng";
} // namespace reasons

struct BalanceChange {
    std::int64_t userId = 0;
    std::int64_t newCash = 0;    // the balance after the change
    std::int64_t changeCash = 0; // what the client adds to the balance it holds
    std::string_view reason;
};

// Tells an account's connections that the shop changed its balance ("reloadCash"), so the
// lobby's profile bar and the session's balance follow without a new sign-in. Only the
// account's own connections hear it: the client alerts every "reloadCash" it gets, whoever it
// names. The directory must outlive the notices. Main loop thread.
class BalanceNotices {
public:
    explicit BalanceNotices(routing::ClientDirectory& clients) : clients_(clients) {}

    // Every connection signed in as the account: none of them knows of the change.
    void ToAccount(const BalanceChange& change);
    // The account's connections but the requester, whose reply already gives it the change:
    // a push there as well would count it twice.
    void ToOtherConnections(const routing::ClientSession& requester, const BalanceChange& change);

private:
    void Push(const BalanceChange& change, const routing::ClientSession* except);

    routing::ClientDirectory& clients_;
};

} // namespace server::shop
