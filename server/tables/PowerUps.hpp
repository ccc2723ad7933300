#pragma once

#include "server/items/ItemStore.hpp"
#include "server/tables/Shot.hpp"
#include "world/Player.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace server::tables {

// The power-ups of one seat. Snipe and rapid fire act through the seat's shots: a snipe is
// the locked fire ("target" set, not auto-shoot) of Config::SnipeDurationS from the first
// locked shot that comes when no snipe of the seat runs; rapid fire likewise from a shot with
// "rapidFire", for Config::FastFireDuration. The bomb is a request of its own, at duels only.
//
// A use is taken, in this order, from the seat's free uses (a duel's allowance), the
// account's stock (ItemStore, recorded), or, for snipe and rapid fire, paid from the seat's
// cash at Config::SnipeCost or Config::FastFireCost (a duel's virtual cash at a duel) when the
// cash covers the price and the shot. A use that none of them covers is not made: the shot
// flies without its lock or rapid-fire flag.
// A store failure refuses the use (logged); nothing here throws. Times are the server clock
// (Unix ms). Main loop thread only.
class PowerUps {
public:
    enum class Where { OpenTable, Duel };
    enum class BombUse { Taken, NotHere, NoneLeft, StoreFailed };

    // The store must outlive the seat.
    PowerUps(items::ItemStore& items, std::int64_t userId, Where where, items::ItemCounts freeUses);

    // Before the shot (of that price) goes into the world: its lock and rapid fire are a
    // running use, a new one (taken, or paid from the player's cash), or cleared.
    void Cover(Shot& shot, std::int64_t shotPrice, RozIz::Libs::Player& player, std::int64_t nowMs);
    // One bomb for the seat, when its table uses bombs.
    [[nodiscard]] BombUse TakeBomb();
    // The free uses not spent yet.
    [[nodiscard]] const items::ItemCounts& FreeUses() const { return free_; }
    // What the seat may still use without paying: the free uses and the account's stock
    // (bombs only where bombs are used); the stock reads 0 while the store fails.
    [[nodiscard]] items::ItemCounts Left();

private:
    // A use that runs from its first shot.
    struct Running {
        std::optional<std::int64_t> sinceMs;
        [[nodiscard]] bool Covers(std::int64_t nowMs, float durationS) const;
    };

    [[nodiscard]] bool Use(items::ItemKind kind, std::int32_t price, std::int64_t shotPrice,
                           RozIz::Libs::Player& player);
    // One of the item from the free uses or the stock.
    [[nodiscard]] std::optional<bool> TakeFreeOrStocked(items::ItemKind kind);

    std::reference_wrapper<items::ItemStore> items_;
    std::int64_t userId_;
    Where where_;
    items::ItemCounts free_;
    Running snipe_;
    Running rapidFire_;
};

} // namespace server::tables
