/*
 * Decides for each shot whether its lock and rapid fire are covered, and hands out bombs. Cover
 * first looks for a running use, then asks Use for a new one, which tries the free uses, the stock
 * and last the player's cash. TakeFreeOrStocked is shared with the bomb, which has no cash price.
 * Player cash is changed here directly, before the shot itself is paid.
 */
#include "server/tables/PowerUps.hpp"

#include "server/tables/TablesLog.hpp"
#include "world/Config.hpp"
#include "world/Numeric.hpp"

#include <cmath>
#include <exception>
#include <string>

namespace server::tables {

using items::ItemKind;
using RozIz::Libs::Config;

namespace {

[[nodiscard]] std::string_view RecordReason(PowerUps::Where where) {
    return where == PowerUps::Where::Duel ? "used at a duel" : "used at a table";
}

} // namespace

PowerUps::PowerUps(items::ItemStore& items, std::int64_t userId, Where where, items::ItemCounts freeUses)
    : items_(items), userId_(userId), where_(where), free_(freeUses) {}

bool PowerUps::Running::Covers(std::int64_t nowMs, float durationS) const {
    if (!sinceMs || nowMs < *sinceMs) {
        return false; // none yet, or the clock went back: a new use starts
    }
    // A duration that is not finite counts as 0, so no earlier use covers a shot. The end is
    // exclusive: with 10 s, a shot after 9999 ms is covered and one after 10000 ms is not.
    const double durationMs = std::isfinite(durationS) ? static_cast<double>(durationS) * 1000 : 0;
    return static_cast<double>(nowMs - *sinceMs) < durationMs;
}

void PowerUps::Cover(Shot& shot, std::int64_t shotPrice, RozIz::Libs::Player& player, std::int64_t nowMs) {
    // An auto shot keeps its target without using up a snipe. The start time is set only once a
    // use was obtained, so a refused one leaves nothing running.
    if (shot.target != -1 && !shot.isAuto && !snipe_.Covers(nowMs, Config::SnipeDurationS)) {
        if (Use(ItemKind::Snipe, Config::SnipeCost, shotPrice, player)) {
            snipe_.sinceMs = nowMs;
        } else {
            shot.target = -1;
        }
    }
    // This comes after the snipe and sees the cash it left. With cash 100, a shot of 10 and both
    // costs at 50, the snipe leaves 50; rapid fire would then leave 0, less than the shot, and is
    // refused.
    if (shot.rapidFire && !rapidFire_.Covers(nowMs, Config::FastFireDuration)) {
        if (Use(ItemKind::RapidFire, Config::FastFireCost, shotPrice, player)) {
            rapidFire_.sinceMs = nowMs;
        } else {
            shot.rapidFire = false;
        }
    }
}

bool PowerUps::Use(ItemKind kind, std::int32_t price, std::int64_t shotPrice, RozIz::Libs::Player& player) {
    const auto taken = TakeFreeOrStocked(kind);
    if (!taken) {
        return false; // the store failed: neither the stock nor the cash is touched
    }
    if (*taken) {
        return true;
    }
    // A price below 0 in the configuration is no price. A use the shot could not follow is
    // not sold.
    const std::int64_t cost = price > 0 ? price : 0;
    if (player.Cash < cost || player.Cash - cost < shotPrice) {
        return false;
    }
    player.Cash -= cost;
    // The profit follows the cash; the subtraction wraps instead of overflowing.
    player.Profit = RozIz::Libs::numeric::WrappingSub(player.Profit, cost);
    return true;
}

// True when one was taken, false when none is left, nothing when the store threw. Use goes on to
// the cash on false alone. A free use is spent without asking the store.
std::optional<bool> PowerUps::TakeFreeOrStocked(ItemKind kind) {
    std::int32_t& free = free_.Of(kind);
    if (free > 0) {
        --free;
        return true;
    }
    try {
        return items_.get().TakeOne(userId_, kind, RecordReason(where_)).has_value();
    } catch (const std::exception& failure) {
        Log(std::string(items::NameOf(kind)) + " of user " + std::to_string(userId_) +
            " not taken from the stock: " + failure.what());
        return std::nullopt;
    }
}

PowerUps::BombUse PowerUps::TakeBomb() {
    // Checked before anything is taken, so a request at an open table uses up no bomb.
    if (where_ != Where::Duel) {
        return BombUse::NotHere;
    }
    const auto taken = TakeFreeOrStocked(ItemKind::Bomb);
    if (!taken) {
        return BombUse::StoreFailed;
    }
    return *taken ? BombUse::Taken : BombUse::NoneLeft;
}

items::ItemCounts PowerUps::Left() {
    items::ItemCounts left = free_;
    try {
        const items::ItemCounts stock = items_.get().Stock(userId_);
        for (const ItemKind kind : items::AllItemKinds) {
            // Both at most MaxStock: the sum fits.
            left.Of(kind) += stock.Of(kind);
        }
    } catch (const std::exception& failure) {
        Log("stock of user " + std::to_string(userId_) + " not read: " + failure.what());
    }
    if (where_ != Where::Duel) {
        left.bomb = 0;
    }
    return left;
}

} // namespace server::tables
