// The table-session requests whose replies the facade handles itself: "ping", "state", "play".
#include "messaging/RequestBody.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/upward/GM.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/log/Guarded.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"
#include "world/Numeric.hpp"
#include "world/TimeUtil.hpp"

#include <cmath>
#include <limits>

namespace RozIz::Libs {

using client::CPlayer;
using client::RoomType;
using Kestrum::NodeRef;
using messaging::upward::GamePlayController;
using messaging::upward::Instance;
using shell::session::BroadcastReceiver;
using TableObject = GamePlayController::TableObject;

namespace {

// Server clocks are hostile input: differences saturate instead of overflowing.
[[nodiscard]] std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return result;
}

[[nodiscard]] std::int32_t RoundDown(float seconds) {
    return numeric::TruncateSaturating<std::int32_t>(std::floor(static_cast<double>(seconds)));
}
[[nodiscard]] std::int32_t CutToInt(float seconds) { return numeric::TruncateSaturating<std::int32_t>(seconds); }

// A duel joined or re-joined: resume a running one, or (re)start the start countdown.
void ResumeDuel(GamePlayController& table, float soloDuration) {
    const std::int32_t remainTime = CPlayer::remainTime;
    const std::int32_t fullDuel = CutToInt(soloDuration);
    if (soloDuration > static_cast<float>(remainTime)) {
        if (remainTime >= 1) {
            table.SetUpRemainTimeSolo(remainTime);
            table.SetUpListPlayerSolo();
            table.SetActive(TableObject::remainTimeObj, true);
            table.setSoloplaying(true);
        } else {
            table.SetUpRemainTimeSolo(fullDuel);
            table.StartCountDown();
            table.SetActive(TableObject::countDownStartObj, true);
            table.SetActive(TableObject::scorePanel, true);
        }
    } else {
        table.SetUpRemainTimeSolo(fullDuel);
        table.StartCountDown();
        table.SetActive(TableObject::countDownStartObj, true);
    }
    table.SetActive(TableObject::btnInviteSolo, false);
    table.SetActive(TableObject::waitingText, false);
    table.SetActive(TableObject::btnQuitGame, false);
    table.SetActive(TableObject::scorePanel, true);
}

// The duel controls after a snapshot; only in a duel room with a live table.
void ApplyDuelControls() {
    const auto table = Instance<GamePlayController>::Get();
    if (table == nullptr || CPlayer::roomType != RoomType::Solo) {
        return;
    }
    table->SetActive(TableObject::btnBomb, CPlayer::bombCount > 0);
    table->SetActive(TableObject::btnQuitGame, !table->soloplaying());
    if (table->CountPlayer() >= 2 && !table->soloplaying()) {
        ResumeDuel(*table, Config::SOLO_DURATION);
    }
}

} // namespace

void RozIzClient::Ping(Callback cb) {
    const std::int64_t start = TimeUtil::TimeStamp();
    Send("ping", NoBody, [this, start, cb = std::move(cb)](const NodeRef& reply) {
        OnPingReply(start, reply);
        if (cb) {
            cb();
        }
    });
}

void RozIzClient::OnPingReply(std::int64_t start, const NodeRef& reply) {
    const std::int64_t now = TimeUtil::TimeStamp();
    const std::int64_t serverTime = reply["time"]->AsLong();
    // Half the round trip is one sample of the one-way delay; the offset uses the mean.
    TimeUtil::SetDelayMs(SaturatingSub(now, start) / 2);
    TimeUtil::SetClientServerTimeDifferentMs(SaturatingSub(SaturatingSub(serverTime, start), TimeUtil::DelayMs()));
}

void RozIzClient::SyncState(Callback cb) {
    Send("state", NoBody, [this, cb = std::move(cb)](const NodeRef& reply) { OnStateReply(reply, cb); });
}

void RozIzClient::OnStateReply(const NodeRef& reply, const Callback& cb) {
    // Held for the reply: a listener of the bus or the callback may replace this facade, and
    // nothing of `this` is touched after the first of them.
    const std::shared_ptr<GameRozIz> world = world_;
    if (world == nullptr) {
        return; // a snapshot needs the table's world
    }
    // All four are read before the first is stored: a counter that does not read ends the
    // reply with the session record as it was.
    const std::int32_t rfCount = reply["rf"]->AsInt();
    const std::int32_t snCount = reply["sn"]->AsInt();
    const std::int32_t remainTime = RoundDown(reply["remainTime"]->AsFloat());
    const std::int32_t bombCount = reply["bomb"]->AsInt();
    CPlayer::rfCount = rfCount;
    CPlayer::snCount = snCount;
    CPlayer::remainTime = remainTime;
    CPlayer::bombCount = bombCount;
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_SN);
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_RF);
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_BOMB);
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_REMAINTIME);
    world->ParseJson(reply);
    // The callback builds the table's views.
    if (cb) {
        cb();
    }
    ApplyDuelControls();
}

void RozIzClient::PlayNow(std::string_view playerId, std::string_view password, std::int32_t index,
                          std::string_view appId, std::int32_t vcode, std::int32_t tableId, bool solo, Callback cb) {
    myName_ = std::string(playerId);
    Send("play",
         Body({{"playerId", playerId},
               {"password", password},
               {"index", index},
               {"appId", appId},
               {"vcode", vcode},
               {"tableId", tableId},
               {"solo", std::int32_t{solo ? 1 : 0}}}),
         [this, cb = std::move(cb)](const NodeRef& reply) { OnPlayReply(reply, cb); });
}

void RozIzClient::OnPlayReply(const NodeRef& reply, const Callback& cb) {
    if (!reply["ok"]->AsBool()) {
        if (const auto ui = Instance<messaging::upward::UIController>::Get()) {
            ui->ShowConfirm(messaging::upward::GM::ERROR, "Server đang bảo trì\nVui lòng thử lại sau");
        }
        return;
    }
    if (reply->HasKey("config")) {
        // A configuration that does not read changes nothing; the seat is not taken up.
        if (const auto failure = Config::ParseJson(reply["config"])) {
            platform::log::LogFailure("Reply to play", failure->Text());
            return;
        }
        Config::ConfigLoaded = true;
    }
    if (cb) {
        cb();
    }
}

} // namespace RozIz::Libs
