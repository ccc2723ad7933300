// The world step: the client and server bodies, the state machine and the bullet walks.
#include "world/GameRozIz.hpp"

#include "messaging/json/JSONObject.hpp"
#include "platform/collision/SeparatingAxis.hpp"

#include <cmath>
#include <limits>

namespace RozIz::Libs {
namespace {

[[nodiscard]] float ClampStep(float delta) {
    if (!(delta > 0)) {
        return 0;
    }
    return delta > GameRozIz::MaxStepS ? GameRozIz::MaxStepS : delta;
}

// Out of bounces, or at no finite point (a bullet there would never bounce or hit again
// and would hold its pool place for good).
[[nodiscard]] bool IsSpent(const RozIzBullet& bullet) {
    return bullet.BoundTime <= 0 || !std::isfinite(bullet.Pos.X) || !std::isfinite(bullet.Pos.Y);
}

// The first fish of the list the bullet hits, in list order.
[[nodiscard]] RozIzObject* FirstHit(const RozIzBullet& bullet, const std::vector<RozIzObject*>& fish, bool liveOnly) {
    for (RozIzObject* candidate : fish) {
        if (liveOnly && candidate->Health <= 0) {
            continue;
        }
        if (bullet.TestHit(*candidate)) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

void GameRozIz::Update(float delta) {
    delta = ClampStep(delta);
    PendingTask::RunDue(Tasks);
    if (IsServer) {
        ServerStep(delta);
    } else {
        ClientStep(delta);
    }
}

void GameRozIz::ClientStep(float delta) {
    // The duel's specials stand still.
    MoveFish(delta, roomType_ != TableRoomType::Solo);
    StepBulletsAgainstNormalFish(delta);
    TestBulletsAgainstSpecialFish();
    TaskRun.Update();
}

void GameRozIz::ServerStep(float delta) {
    StepPlayers(delta);
    const State before = WorldState;
    if (before == State::Waiting) {
        return;
    }
    StepState(delta);
    MoveFish(delta, true);
    StepBulletsAgainstNormalFish(delta);
    TestBulletsAgainstSpecialFish();
    if (WorldState != before && OnNewState) {
        auto json = Kestrum::JSONObject::Make();
        json->Add("state", static_cast<std::int32_t>(WorldState));
        OnNewState(json);
    }
    StepRevival(delta);
    TaskRun.Update();
}

void GameRozIz::StepPlayers(float delta) {
    for (int seat = 0; seat < Seats; ++seat) {
        Player* player = PlayerAt(seat);
        if (player == nullptr) {
            continue;
        }
        player->PlayTimeS += delta;
        player->IdleTimeS += delta;
        if (player->TimeToPush > 0) {
            player->TimeToPush -= delta;
            if (player->TimeToPush <= 0) {
                // The golden-frog wins since the first unannounced one, as one event.
                const std::int64_t pending = player->PendingPushCash;
                player->PendingPushCash = 0;
                RaiseUpdateCash(*player, pending, CashSource::GoldenFrog);
                // The handler may have emptied the seat.
                player = PlayerAt(seat);
                if (player == nullptr) {
                    continue;
                }
            }
        }
        if (player->ItemDuration > 0) {
            player->ItemDuration -= delta;
            if (player->ItemDuration <= 0) {
                player->Item = Config::PowerUp::None;
            }
        }
        if (player->IdleTimeS > Config::MaxIdleTimeS) {
            // A copy: the removal hands the record (and its id) away.
            const std::string playerId = player->PlayerId;
            RemovePlayer(playerId, Config::QuitReason::TimeOut);
        }
    }
}

void GameRozIz::StepState(float delta) {
    switch (WorldState) {
    case State::Playing:
        waveLength -= delta;
        if (waveLength <= 0) {
            waveLength = Config::WAITING_WAVE_DURATION;
            WorldState = State::WaitingForNewWave;
        }
        break;
    case State::WaitingForNewWave:
        // In maintenance the timer stands and no wave begins.
        if (Config::IsMaintain) {
            break;
        }
        waveLength -= delta;
        if (waveLength <= 0 || !hasFishInScreen()) {
            waveLength = Config::PLAYING_WAVE_DURATION;
            WorldState = State::NewWave;
            setupFishForNewWave();
        }
        break;
    case State::NewWave:
        waveLength -= delta;
        if (waveLength <= 0) {
            waveLength = Config::PLAYING_WAVE_DURATION;
            WorldState = State::Playing;
        }
        break;
    case State::Waiting:
        break;
    }
    if (currentWave != nullptr) {
        currentWave->Update(delta);
        if (currentWave->IsEnd()) {
            EndWave();
        }
    }
}

void GameRozIz::EndWave() {
    currentWave = nullptr;
    waveLength = Config::PLAYING_WAVE_DURATION;
    WorldState = State::Playing;
}

bool GameRozIz::hasFishInScreen() {
    for (const RozIzObject* fish : allObjects) {
        if (platform::collision::TestPolygonAgainstShape(fish->BoundingBox, WorldBoundingBox, collider)) {
            return true;
        }
    }
    return false;
}

void GameRozIz::setupFishForNewWave() {
    if (waveLibrary.empty() && currentWave == nullptr) {
        // No wave to run (none built into this world): as a wave that ends at its start,
        // leaving the revive queue to bring the sea back.
        EndWave();
        return;
    }
    deadFish.clear();
    for (RozIzObject* special : allSpecialObjects) {
        if (special->Health <= 0) {
            deadFish.insert(deadFish.begin(), special);
        }
    }
    if (currentWave == nullptr) {
        const auto pick = static_cast<std::size_t>(Random().Next());
        currentWave = waveLibrary[pick % waveLibrary.size()].get();
    }
    currentWave->Start(*this, allObjects);
    waveLength = std::numeric_limits<float>::max();
}

void GameRozIz::MoveFish(float delta, bool withSpecials) {
    const auto step = [delta](const std::vector<RozIzObject*>& fish) {
        const std::size_t count = fish.size();
        for (std::size_t i = 0; i < count && i < fish.size(); ++i) {
            RozIzObject& one = *fish[i];
            if (one.Health <= 0) {
                continue;
            }
            one.Update(delta);
            one.CheckAreaBound();
        }
    };
    step(allObjects);
    if (withSpecials) {
        step(allSpecialObjects);
    }
}

void GameRozIz::StepBulletsAgainstNormalFish(float delta) {
    // By index with the count taken once: a returned bullet closes the list up, so the same
    // index is examined again.
    std::size_t count = activeBullets.size();
    std::size_t i = 0;
    while (i < count && i < activeBullets.size()) {
        RozIzBullet& bullet = *activeBullets[i];
        bullet.Update(delta);
        bullet.CheckBound(Config::ScreenX, Config::ScreenY, Config::ScreenW, Config::ScreenH);
        if (bullet.TargetId != -1) {
            // A lock on a dead fish is dropped; a target the world does not hold keeps it.
            const RozIzObject* target = getObj(bullet.TargetId);
            if (target != nullptr && target->Health <= 0) {
                bullet.TargetId = -1;
            }
        }
        if (!IsSpent(bullet)) {
            RozIzObject* fish = FirstHit(bullet, allObjects, true);
            if (fish == nullptr) {
                ++i;
                continue;
            }
            HitNormalFish(*fish, bullet);
        }
        freeBullet(bullet);
        --count;
    }
}

void GameRozIz::HitNormalFish(RozIzObject& fish, RozIzBullet& bullet) {
    bullet.Hit.Set(bullet.Pos);
    fish.OnHit(bullet);
    if (IsServer) {
        if (fish.Health <= 0) {
            KillFish(fish, bullet);
        }
        return;
    }
    if (OnBulletHitClient) {
        OnBulletHitClient(bullet.ID, fish.ID);
    }
    // Only the server's death push kills a fish on the phone.
    if (fish.Health <= 0) {
        fish.Health = 1;
    }
}

void GameRozIz::TestBulletsAgainstSpecialFish() {
    std::size_t count = activeBullets.size();
    std::size_t i = 0;
    while (i < count && i < activeBullets.size()) {
        RozIzBullet& bullet = *activeBullets[i];
        // The server tests every special, alive or not; the phone only live ones.
        RozIzObject* fish = FirstHit(bullet, allSpecialObjects, !IsServer);
        if (fish == nullptr) {
            ++i;
            continue;
        }
        HitSpecialFish(*fish, bullet);
        freeBullet(bullet);
        --count;
    }
}

void GameRozIz::HitSpecialFish(RozIzObject& fish, RozIzBullet& bullet) {
    bullet.Hit.Set(bullet.Pos);
    fish.OnHit(bullet);
    if (!IsServer && OnBulletHitClient) {
        OnBulletHitClient(bullet.ID, fish.ID);
    }
    // Specials never die from bullets.
    fish.Health = fish.MaxHealth;
    if (IsServer && fish.Type == Config::FishType::GoldenFrog) {
        if (Player* player = getPlayer(bullet.PlayerId)) {
            PayGoldenFrog(fish, bullet, *player);
        }
    }
}

} // namespace RozIz::Libs
