// Shots in both modes; the server's kill payout, experience, golden-frog draw and bomb.
#include "world/GameRozIz.hpp"

#include "messaging/json/JSONObject.hpp"
#include "platform/collision/SeparatingAxis.hpp"
#include "world/Numeric.hpp"
#include "world/TimeUtil.hpp"

#include <cmath>

namespace RozIz::Libs {
namespace {

// Seconds until a golden-frog win is announced, counted from the first unannounced one.
constexpr float GoldenFrogPushDelayS = 3;

// Seconds since a stamp, the difference taken in whole ms first.
[[nodiscard]] float SecondsSince(std::int64_t now, std::int64_t stamp) {
    // Subtracting after a conversion to float would lose the milliseconds of a large stamp. A
    // difference of 1500 ms gives 1.5.
    return static_cast<float>(numeric::WrappingSub(now, stamp)) / 1000;
}

// truncate(sqrt(win x 100)): win x 100 in 64 bits, the root in double.
[[nodiscard]] std::int64_t ExperienceOf(std::int64_t win) {
    // A win of 50 becomes 5000, whose root of about 70.7 is cut to 70.
    const std::int64_t scaled = numeric::WrappingMul(win, std::int64_t{100});
    return numeric::TruncateSaturating<std::int64_t>(std::sqrt(static_cast<double>(scaled)));
}

} // namespace

// The checks run before a bullet is taken or cash moves. Except for lack of cash, a refusal raises
// no event.
void GameRozIz::Shoot(Player* p, float rad, Config::BulletType type, std::int32_t targetId, bool rapidFire,
                      bool isAuto) {
    if (p == nullptr || Config::IsMaintain) {
        return;
    }
    const Vector* seat = Config::FindPlayerPos(p->PosIndex);
    if (seat == nullptr) {
        return;
    }
    const std::int64_t cost = Config::GetBulletValue(TableBlindIndex, type);
    p->IdleTimeS = 0;
    const std::int64_t now = TimeUtil::TimeStamp();
    // A manual locked shot falls into one of three spans since the last lock began. With a
    // duration of 10 s and a cooldown of 30 s, a shot at 5 s keeps its target, one at 12 s flies
    // on without a target, and one at 30 s opens a new lock.
    if (targetId != -1 && !isAuto) {
        const float sinceLock = SecondsSince(now, p->TimeUseSnipe);
        if (sinceLock >= Config::SnipeCoolDownS) {
            p->TimeUseSnipe = now;
        } else if (sinceLock > Config::SnipeDurationS) {
            targetId = -1;
        }
    }
    // The stamp moves only after the cooldown has passed, so further rapid shots do not push it
    // forward.
    if (rapidFire && SecondsSince(now, p->TimeUseRapidFire) >= Config::FastFireCoolDownS) {
        p->TimeUseRapidFire = now;
    }
    // A free shot skips the balance check and the charge, yet its bullet still carries the full
    // price as Value, so wins are reckoned as for a paid one.
    const bool freeShot = p->Item == Config::PowerUp::FreeShot;
    if (!freeShot && p->Cash < cost) {
        RaiseUpdateCash(*p, 0, CashSource::OutOfCash);
        return;
    }
    // Taken before the charge, so a player pays nothing when no bullet is to be had.
    RozIzBullet* bullet = obtainBullet();
    if (bullet == nullptr) {
        return;
    }
    // From the muzzle, GUN_LENGTH along the angle from the seat's gun.
    bullet->V.Set(Config::GUN_LENGTH, 0).Rotate(rad);
    bullet->Pos.Set(*seat).Add(bullet->V);
    bullet->V.Normalize().Mul(Config::BulletSpeed);
    bullet->Type = type;
    bullet->PlayerId = p->PlayerId;
    bullet->Value = cost;
    bullet->Power = static_cast<float>(Config::TypeToPowerOf(type));
    bullet->TargetId = targetId;
    if (!freeShot) {
        p->Profit = numeric::WrappingSub(p->Profit, cost);
        p->Cash = numeric::WrappingSub(p->Cash, cost);
    }
    if (OnShoot) {
        auto json = Kestrum::JSONObject::Make();
        json->Add("playerId", p->PlayerId);
        json->Add("rad", rad);
        json->Add("type", static_cast<std::int32_t>(type));
        // The balance after the charge; the target below is likewise the one left by the lock
        // rule, -1 if it was dropped.
        json->Add("cash", p->Cash);
        json->Add("time", now);
        json->Add("target", bullet->TargetId);
        OnShoot(json);
    }
}

void GameRozIz::Shoot(std::string_view playerId, float rad, Config::BulletType type, std::int32_t targetId,
                      bool rapidFire, bool isAuto) {
    // An unknown player comes through as null, which the main overload ignores.
    Shoot(getPlayer(playerId), rad, type, targetId, rapidFire, isAuto);
}

void GameRozIz::ShootByPeerId(std::string_view peerId, float rad, Config::BulletType type, std::int32_t targetId,
                              bool rapidFire, bool isAuto) {
    Shoot(getPlayerByPeerId(peerId), rad, type, targetId, rapidFire, isAuto);
}

void GameRozIz::RaiseUpdateCash(const Player& player, std::int64_t value, CashSource source) {
    // Without a handler the payload is not even built.
    if (OnUpdateCash) {
        OnUpdateCash(CashUpdateJson(player, value, source));
    }
}

Kestrum::NodeRef GameRozIz::CashUpdateJson(const Player& player, std::int64_t value, CashSource source) {
    auto json = Kestrum::JSONObject::Make();
    json->Add("playerId", player.PlayerId);
    json->Add("cash", player.Cash);
    // A refusal's 0 is an int on the wire, every gain a long.
    json->Add("value", source == CashSource::OutOfCash ? Kestrum::NodeRef(std::int32_t{0}) : Kestrum::NodeRef(value));
    json->Add("time", TimeUtil::TimeStamp());
    json->Add("scr", static_cast<std::int32_t>(source));
    json->Add("cashGain", player.CashGain);
    json->Add("expGain", player.ExpGain);
    return json;
}

void GameRozIz::KillFish(RozIzObject& fish, const RozIzBullet& bullet) {
    // The full health and the killing bullet's price and power decide the win; what earlier
    // bullets added does not count.
    const float health = fish.MaxHealth;
    // Health 20 and a bullet of price 100 and power 5 give 20 x 100 / 5 = 400. The experience is
    // then sqrt(40000) + 20 = 220.
    const std::int64_t win =
        numeric::TruncateSaturating<std::int64_t>(health * static_cast<float>(bullet.Value) / bullet.Power);
    if (Player* player = getPlayer(bullet.PlayerId)) {
        const std::int64_t exp =
            numeric::WrappingAdd(ExperienceOf(win), numeric::TruncateSaturating<std::int64_t>(health));
        player->Profit = numeric::WrappingAdd(player->Profit, win);
        player->Cash = numeric::WrappingAdd(player->Cash, win);
        player->Exp = numeric::WrappingAdd(player->Exp, exp);
        player->CashGain = numeric::WrappingAdd(player->CashGain, win);
        player->ExpGain = numeric::WrappingAdd(player->ExpGain, exp);
        // Needs the new experience in place, and runs before the payloads so that they show the
        // player after any level-up.
        const bool levelledUp = player->DoLevelUpIfApplicable();
        // Both payloads before either handler runs: a handler may empty the seat.
        const Kestrum::NodeRef level = levelledUp && OnLevelUp ? player->GetLvJson() : Kestrum::NodeRef();
        const Kestrum::NodeRef cash =
            OnUpdateCash ? CashUpdateJson(*player, win, CashSource::KillFish) : Kestrum::NodeRef();
        if (!level.IsAbsent()) {
            OnLevelUp(level);
        }
        // The handler is tested again because the level-up handler may have removed it.
        if (!cash.IsAbsent() && OnUpdateCash) {
            OnUpdateCash(cash);
        }
    }
    // Raised even if the shooter has left the table: the fish still dies, but nobody is credited
    // with the value.
    if (OnObjectDie) {
        auto json = Kestrum::JSONObject::Make();
        json->Add("playerId", bullet.PlayerId);
        json->Add("id", fish.ID);
        json->Add("value", win);
        json->Add("time", TimeUtil::TimeStamp());
        OnObjectDie(json);
    }
    fish.Remove();
    // During a wave the wave takes its killed fish back (through onDie).
    if (WorldState == State::Waiting || WorldState == State::Playing) {
        // ReviveHerd drops queued fish whose health is above 0. This method does not set Health
        // itself, so a caller has to bring it to 0 or below first.
        deadFish.push_back(&fish);
    }
}

void GameRozIz::PayGoldenFrog(RozIzObject& frog, const RozIzBullet& bullet, Player& player) {
    const auto draw = static_cast<float>(Random().NextDouble()) * 100;
    const auto& rates = Config::GOLDEN_FROG_WIN_RATE;
    const auto& multiples = Config::GOLDEN_FROG_WIN_MULTIPLE;
    float sum = 0;
    std::size_t slot = 0;
    // Rates are percentages laid end to end. With 50 and 30, a draw of 60 passes the first sum and
    // stops at 80, slot 1. A draw beyond the total leaves the loop without a slot.
    for (; slot < rates.size(); ++slot) {
        sum += rates[slot];
        if (draw <= sum) {
            break;
        }
    }
    // Covers a draw that won nothing as well as a slot that has a rate but no multiple.
    if (slot >= rates.size() || slot >= multiples.size()) {
        return;
    }
    const std::int64_t win =
        numeric::TruncateSaturating<std::int64_t>(multiples[slot] * static_cast<float>(bullet.Value));
    // Unlike a kill, this adds no health to the experience: a win of 250 gives 158.
    const std::int64_t exp = ExperienceOf(win);
    player.Cash = numeric::WrappingAdd(player.Cash, win);
    player.Exp = numeric::WrappingAdd(player.Exp, exp);
    player.Profit = numeric::WrappingAdd(player.Profit, win);
    player.PendingPushCash = numeric::WrappingAdd(player.PendingPushCash, win);
    player.CashGain = numeric::WrappingAdd(player.CashGain, win);
    player.ExpGain = numeric::WrappingAdd(player.ExpGain, exp);
    // The frog is neither removed nor queued here, so it can go on paying for later hits.
    frog.Value = numeric::WrappingSub(frog.Value, win);
    // Wins within the delay are announced together by the player step.
    if (player.TimeToPush <= 0) {
        player.TimeToPush = GoldenFrogPushDelayS;
    }
}

std::int64_t GameRozIz::OnBombUse(Player& p, Config::BulletType type) {
    // Set before the killing starts, so event handlers already see the item in use.
    p.Item = Config::PowerUp::ClearStage;
    p.ItemDuration = Config::PowerUpDurationS;
    // A copy: the events' handlers may empty the seat.
    const std::string playerId = p.PlayerId;
    const std::int64_t paid = KillAllFishInScreen(playerId, type);
    const Player* seated = getPlayer(playerId);
    if (seated != nullptr && OnItemUse) {
        // Built last because the profit is known only after the kills. If the player has left
        // meanwhile, no item event is raised, though the sum is still returned.
        Kestrum::NodeRef json = seated->GetItemJson();
        json->Add("profit", paid);
        OnItemUse(json);
    }
    return paid;
}

// The price is not charged here; it only scales the wins. Special fish are in another list, so
// they are not touched.
std::int64_t GameRozIz::KillAllFishInScreen(std::string_view playerId, Config::BulletType type) {
    const auto price = static_cast<float>(Config::GetBulletValue(TableBlindIndex, type));
    const auto power = static_cast<float>(Config::TypeToPowerOf(type));
    std::int64_t paid = 0;
    // Killing parks a fish but keeps it in the list, so the walk sees every fish once.
    for (RozIzObject* fish : allObjects) {
        // Dead fish are passed over, so they pay nothing and are not queued again; so are live
        // ones whose shape does not overlap the screen box.
        if (fish->Health <= 0 ||
            !platform::collision::TestPolygonAgainstShape(fish->BoundingBox, BoundingBox, collider)) {
            continue;
        }
        const float health = fish->MaxHealth;
        const std::int64_t value = power > 0 ? numeric::TruncateSaturating<std::int64_t>(health * price / power) : 0;
        // Looked up for each fish: a handler may have emptied the seat meanwhile.
        if (Player* player = getPlayer(playerId)) {
            const std::int64_t exp =
                numeric::WrappingAdd(ExperienceOf(value), numeric::TruncateSaturating<std::int64_t>(health));
            player->Profit = numeric::WrappingAdd(player->Profit, value);
            player->Cash = numeric::WrappingAdd(player->Cash, value);
            player->Exp = numeric::WrappingAdd(player->Exp, exp);
            player->CashGain = numeric::WrappingAdd(player->CashGain, value);
            player->ExpGain = numeric::WrappingAdd(player->ExpGain, exp);
            // Counts credited wins only: fish killed after the seat is emptied add nothing to the
            // sum.
            paid = numeric::WrappingAdd(paid, value);
            // The player pointer must not be used after this handler, which may have removed the
            // player.
            if (player->DoLevelUpIfApplicable() && OnLevelUp) {
                OnLevelUp(player->GetLvJson());
            }
        }
        // Marked dead before the event, so a handler that comes back into this method skips the
        // fish.
        fish->Health = -1;
        if (OnObjectDie) {
            auto json = Kestrum::JSONObject::Make();
            json->Add("playerId", std::string(playerId));
            json->Add("id", fish->ID);
            json->Add("value", value);
            json->Add("time", TimeUtil::TimeStamp());
            OnObjectDie(json);
        }
        fish->Remove();
        if (WorldState == State::Waiting || WorldState == State::Playing) {
            deadFish.push_back(fish);
        }
    }
    // One cash update covers the whole sweep, with the sum as its value, and it goes out even when
    // that sum is 0.
    if (const Player* player = getPlayer(playerId)) {
        RaiseUpdateCash(*player, paid, CashSource::KillAll);
    }
    return paid;
}

} // namespace RozIz::Libs
