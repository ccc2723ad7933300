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
    // The queue starts anew with the dead specials, the last of the list first.
    deadFish.clear();
    for (auto special = allSpecialObjects.rbegin(); special != allSpecialObjects.rend(); ++special) {
        if ((*special)->Health <= 0) {
            deadFish.push_back(*special);
        }
    }
    if (currentWave == nullptr && !waveLibrary.empty()) {
        const auto pick = static_cast<std::size_t>(Random().Next());
        currentWave = waveLibrary[pick % waveLibrary.size()].get();
    }
    if (currentWave == nullptr) {
        // No wave to run (none built into this world): the sea comes straight back, as after
        // a wave that ended at its start. Every dead fish is queued, those killed while the
        // sea emptied included, so none is lost.
        for (RozIzObject* fish : allObjects) {
            if (fish->Health <= 0) {
                fish->Health = -1;
                scheduleToRevive(*fish, 0, -1);
            }
        }
        EndWave();
        return;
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
    hitRange_.Take(allObjects);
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
            const std::size_t hit = FirstHit(bullet, allObjects, true);
            if (hit == NoHit) {
                ++i;
                continue;
            }
            HitNormalFish(*allObjects[hit], bullet);
            hitRange_.Retake(hit, *allObjects[hit]);
        }
        freeBullet(bullet);
        --count;
    }
}

std::size_t GameRozIz::FirstHit(const RozIzBullet& bullet, const std::vector<RozIzObject*>& fish, bool liveOnly) const {
    for (std::size_t i = 0; i < fish.size(); ++i) {
        // The cheap test first: it reads no fish.
        if (!hitRange_.MayTouch(bullet, i)) {
            continue;
        }
        const RozIzObject& candidate = *fish[i];
        if ((!liveOnly || candidate.Health > 0) && bullet.TestHit(candidate)) {
            return i;
        }
    }
    return NoHit;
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
    hitRange_.Take(allSpecialObjects);
    std::size_t count = activeBullets.size();
    std::size_t i = 0;
    while (i < count && i < activeBullets.size()) {
        RozIzBullet& bullet = *activeBullets[i];
        // The server tests every special, alive or not; the phone only live ones.
        const std::size_t hit = FirstHit(bullet, allSpecialObjects, !IsServer);
        if (hit == NoHit) {
            ++i;
            continue;
        }
        HitSpecialFish(*allSpecialObjects[hit], bullet);
        hitRange_.Retake(hit, *allSpecialObjects[hit]);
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
