// WorldLiteNet: the road to a seat. Scene start, the best port, the move to it, "ping",
// "play", "state" and its clock test, the snapshot taken in and the ping loop.
#include "messaging/RozIzClient.hpp"
#include "messaging/upward/GM.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/log/Log.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/ResumeRecord.hpp"
#include "table/SessionRules.hpp"
#include "table/ShotRules.hpp"
#include "table/WorldLiteNet.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <limits>
#include <utility>

namespace RozIz::client {
namespace {

using Libs::Config;
using Libs::RozIzClient;
using Libs::TimeUtil;
using platform::engine::WaitSeconds;

[[nodiscard]] bool InDuel() { return CPlayer::roomType == RoomType::Solo; }

} // namespace

// Begins the join: every later step runs from a reply or a routine, through OnBestServer,
// PingThenPlay, Play, OnPlayed and OnSnapshot. Without a connection it stops after the local
// setup.
void WorldLiteNet::Start() {
    if (!live_) {
        return;
    }
    CPlayer::currentGun = static_cast<std::int32_t>(Config::BulletType::Bullet1);
    GM* gm = GM::instance.Get();
    // A duel starts on the duel port. Other rooms start on the port that OnSnapshot stored in
    // CPlayer at the last join, if there was one.
    Port = InDuel() && gm != nullptr ? gm->portSolo : CPlayer::port;
    fire.SetRate(Config::FIRE_RATE);
    if (auto* scene = gameObject().scene()) {
        clickPoint = Handle<GameObject>(scene->CreateRoot(std::string(ClickPointName)));
    }
    RozIzClient* client = Client();
    if (client == nullptr) {
        platform::log::Debug("WorldLiteNet: no connection to the game server: the table cannot join");
        return;
    }
    // Replies come only from a poll, which cannot run before the world is hooked below.
    const Handle<WorldLiteNet> self(*this);
    // The reply can arrive after this object is gone, so the callback holds a handle and drops the
    // reply when the handle gives null.
    client->GetBestServer(gm->TableIndex(), [self](std::int32_t best) {
        if (auto* live = self.Get()) {
            live->OnBestServer(best);
        }
    });
    TakeWorld(*client, true);
}

// Called for the first connection and again after a move to another port, because the client made
// by ReplaceClient needs its world attached and hooked too. logAge only decides whether the
// snapshot's age is logged.
void WorldLiteNet::TakeWorld(RozIzClient& client, bool logAge) {
    // A client that already has a world keeps it; otherwise a new one is made for the current room
    // type.
    if (client.rozizClient() == nullptr) {
        client.AttachWorld(
            std::make_shared<Libs::GameRozIz>(-1, static_cast<Libs::TableRoomType>(CPlayer::roomType)));
    }
    const auto& sea = client.rozizClient();
    AttachWorld(sea);
    const Handle<WorldLiteNet> self(*this);
    sea->OnBulletHitClient = [self](std::int32_t bulletId, std::int32_t fishId) {
        if (auto* live = self.Get()) {
            live->OnBulletHit(bulletId, fishId);
        }
    };
    // Gives false for an age that RefusesSnapshot accepts. Otherwise it shows the clock error,
    // sets snapshotRefused_ for OnSnapshot to act on, and gives true. The popup does not depend on
    // this object still being there.
    sea->OnTimeDifferent = [self, logAge](float ageSeconds) {
        if (logAge) {
            platform::log::Debug("time: " + table::FloatText(ageSeconds));
        }
        if (!table::RefusesSnapshot(ageSeconds)) {
            return false;
        }
        if (const auto popups = messaging::upward::Instance<messaging::upward::UIController>::Get()) {
            popups->ShowConfirm(messaging::upward::GM::ERROR, std::string(ClockSkewText));
        }
        if (auto* live = self.Get()) {
            live->snapshotRefused_ = true;
        }
        return true;
    };
}

// Either keeps the open connection or moves to another port; both ways lead to PingThenPlay.
void WorldLiteNet::OnBestServer(std::int32_t best) {
    GM* gm = GM::instance.Get();
    RozIzClient* client = Client();
    if (gm == nullptr || client == nullptr) {
        return;
    }
    if (Port == table::ComparedPort(CPlayer::roomType, best)) {
        PingThenPlay(*client, true);
        return;
    }
    // Port has to be set before the routine starts, because forceConnectAndPlay reads it for the
    // new connection. The old client is disposed of first.
    Port = table::PortToMoveTo(CPlayer::roomType, best, gm->portSolo);
    client->Dispose();
    StartRoutine(forceConnectAndPlay(gm->cip));
}

// The address is taken by value so that it lives in the routine's frame; a reference could dangle
// once the routine has waited.
platform::engine::Routine WorldLiteNet::forceConnectAndPlay(std::string address) {
    GM* gm = GM::instance.Get();
    if (gm == nullptr) {
        co_return;
    }
    gm->ReplaceClient(address, Port);
    // The client is fetched anew on each pass, since it may be replaced or go away during the
    // wait. The loop ends by itself only when the client is connected or there is none.
    for (;;) {
        RozIzClient* client = Client();
        if (client == nullptr) {
            co_return;
        }
        if (client->Connected()) {
            // The hooks go on before the ping, so they are in place when the play and state
            // replies arrive on the new connection.
            TakeWorld(*client, false);
            PingThenPlay(*client, false);
            co_return;
        }
        co_await WaitSeconds{ReconnectCheckSeconds};
    }
}

// Sends the play request only once the ping has been answered. samePort is just handed on through
// Play to OnPlayed, where it decides a log line.
void WorldLiteNet::PingThenPlay(RozIzClient& client, bool samePort) {
    const Handle<WorldLiteNet> self(*this);
    client.Ping([self, samePort] {
        if (auto* live = self.Get()) {
            live->Play(samePort);
        }
    });
}

void WorldLiteNet::Play(bool samePort) {
    // This runs from a reply, so the manager and the client are looked up again instead of being
    // kept from the earlier step.
    GM* gm = GM::instance.Get();
    RozIzClient* client = Client();
    if (gm == nullptr || client == nullptr) {
        return;
    }
    const Handle<WorldLiteNet> self(*this);
    client->PlayNow(CPlayer::userName, CPlayer::password, gm->TableIndex(), CPlayer::GetAppId(), CPlayer::VERSION_CODE,
                    gm->GetPrevTableId(), InDuel(), [self, samePort] {
                        if (auto* live = self.Get()) {
                            live->OnPlayed(samePort);
                        }
                    });
}

void WorldLiteNet::OnPlayed(bool samePort) {
    GM* gm = GM::instance.Get();
    RozIzClient* client = Client();
    if (gm == nullptr || client == nullptr) {
        return;
    }
    if (samePort) {
        platform::log::Debug("Register player in table id: " + std::to_string(gm->GetPrevTableId()));
    }
    const Handle<WorldLiteNet> self(*this);
    // Asks for the table's state only after the play request was answered; the answer continues in
    // OnSnapshot.
    client->SyncState([self] {
        if (auto* live = self.Get()) {
            live->OnSnapshot();
        }
    });
    // A repeated join would otherwise leave the earlier loop running beside the new one, and pings
    // would go out twice as often.
    StopRoutine(pingLoop_);
    pingLoop_ = StartRoutine(pingTimeProcedure());
}

// Builds the world's views, then records the joined table. The record is written before the
// refusal is looked at, so a refused join is also written as joined and then as left when the quit
// reply comes.
void WorldLiteNet::OnSnapshot() {
    buildWorld();
    const auto sea = world();
    GM* gm = GM::instance.Get();
    if (sea == nullptr || gm == nullptr) {
        return;
    }
    CPlayer::tableIndex = sea->TableBlindIndex;
    // Port may have changed in OnBestServer; storing it lets the next Start outside a duel begin
    // on this table's port.
    CPlayer::port = Port;
    table::WriteJoinedTable(*gm, sea->Id(), Port, InDuel(), CPlayer::tableIndex);
    // The flag is read and cleared in one step, so one refusal ends one join and does not carry
    // over to a later snapshot.
    if (std::exchange(snapshotRefused_, false)) {
        EndRefusedJoin();
        return;
    }
    // The scene's first ask went out before the move to the table's port and its answer
    // left with the old connection: ask again on the table's own.
    if (auto* table = GamePlayController::instance.Get()) {
        if (auto* label = table->jackpot.Get()) {
            label->ShowJackPot();
        }
    }
}

// The snapshot of a clock off by more than 15 minutes has no fish and no seats: rather than a
// loading panel that never goes, the table is shown and left, which leads back to the lobby
// (the summary at an open table, the lobby itself after a duel's quit).
void WorldLiteNet::EndRefusedJoin() {
    if (auto* table = GamePlayController::instance.Get()) {
        if (auto* panel = table->loadingPanel.Get()) {
            panel->SetActive(false);
        }
    }
    QuitGame();
}

// Refreshes the status label and pings at a fixed interval. It ends by itself when the client is
// missing or disconnected; OnPlayed starts it again.
platform::engine::Routine WorldLiteNet::pingTimeProcedure() {
    for (;;) {
        RozIzClient* client = Client();
        if (client == nullptr || !client->Connected()) {
            co_return;
        }
        if (auto* label = PingLb.Get()) {
            const float frame = engine().time().smoothDeltaTime();
            // A smoothed frame time of 0.02 s gives 50 frames per second; a time of zero gives
            // infinity without dividing by zero.
            const float framesPerSecond = frame > 0.0f ? 1.0f / frame : std::numeric_limits<float>::infinity();
            label->SetText(
                table::PingStatus(TimeUtil::DelayMs(), TimeUtil::ClientServerTimeDifferentMs(), Port, framesPerSecond));
        }
        // Unlike the ping in PingThenPlay this one has no callback, so it never sends another play
        // request. It goes out even when there is no label.
        client->Ping();
        co_await WaitSeconds{PingSeconds};
    }
}

} // namespace RozIz::client
