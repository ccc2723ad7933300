#include "server/shop/ShopContext.hpp"

#include "server/shop/ShopLog.hpp"
#include "server/shop/ShopTime.hpp"

#include <string>
#include <utility>

namespace server::shop {

ShopContext::ShopContext(accounts::AccountStore& accountStore, routing::ClientDirectory& clients,
                         BalanceHeld balanceHeld, ShopSettings settings)
    : cards_(accountStore),
      giftCodes_(accountStore),
      store_(accountStore),
      exchanges_(accountStore),
      notices_(clients),
      settings_(std::move(settings)),
      balanceHeld_(std::move(balanceHeld)) {}

std::int64_t ShopContext::Now() const { return settings_.nowMs ? settings_.nowMs() : ShopTime::NowMs(); }

bool ShopContext::MayChangeBalance(std::int64_t userId, std::string_view route) const {
    if (balanceHeld_ && balanceHeld_(userId)) {
        Log("user " + std::to_string(userId) + " " + std::string(route) + " refused: a table holds the balance");
        return false;
    }
    return true;
}

} // namespace server::shop
