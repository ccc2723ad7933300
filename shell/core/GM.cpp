/*
 * Runs the persistent manager's life: Awake claims the shared slot, Start settles the lobby port,
 * Update pumps the game-server client, and quitting or destruction disposes of it. Connect and
 * ReplaceClient both drop the held client before making the next, so the manager holds at most
 * one. The remaining methods write the duel resume record, relay news to listeners and answer
 * small questions about sound, network and text.
 */
#include "shell/core/GM.hpp"

#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/SoundManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/GameRozIz.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace RozIz::client {
namespace {

using platform::engine::Handle;
using platform::engine::Routine;
using platform::engine::WaitSeconds;
using Upward = messaging::upward::Instance<messaging::upward::GM>;

} // namespace

void GM::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<GM>("GM")
        .Custom(
            "lstPort",
            [](GM& gm, platform::ui::FieldReader& reader) {
                const auto& list = reader.json();
                if (!list.is_array() || list.size() > MaxLobbyPorts) {
                    return reader.Fail("a list of ports");
                }
                // Gathered aside, so a bad entry leaves the component's own list as it was.
                std::vector<int> ports;
                for (const auto& item : list) {
                    // The type test comes first because get throws on a string and would cut 80.5
                    // to 80. The range is checked at 64 bits, before the cast to int could turn
                    // 4294967297 into 1.
                    if (!item.is_number_integer() || item.get<std::int64_t>() < 1 || item.get<std::int64_t>() > 65535) {
                        return reader.Fail("a list of ports 1 to 65535");
                    }
                    ports.push_back(static_cast<int>(item.get<std::int64_t>()));
                }
                gm.lstPort = std::move(ports);
                return true;
            })
        .Field("portSolo", &GM::portSolo)
        .Ref("loadingIcon", &GM::SetLoadingIcon);
}

void GM::Awake() {
    // A copy that loses the claim leaves before it can register itself with the messaging layer.
    if (!instance.ClaimPersistent(*this)) {
        return;
    }
    Upward::Register(Shared<messaging::upward::GM>());
}

void GM::Start() {
    const auto* context = shell::context::ScreenContext::Of(engine());
    // The start-up setting wins over the scene's list; with neither, port keeps its value.
    if (context != nullptr && context->settings().lobbyPort) {
        port = *context->settings().lobbyPort;
    } else if (lstPort.empty()) {
        platform::log::Debug("GM: no lobby port to pick from");
    } else {
        port = lstPort[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(lstPort.size())))];
    }
    engine().application().SetRunInBackground(true);
}

void GM::Update() {
    if (rozizClient_ != nullptr) {
        rozizClient_->Update();
    }
}

void GM::OnQuit() {
    // Saving comes first: it reads the table's id and blind index from the client, and returns
    // without writing once the client is gone.
    SaveDuelForResume();
    DropClient();
}

void GM::OnDestroy() {
    Upward::Unregister(this);
    DropClient();
}

void GM::DropClient() {
    // The member is already null while Dispose runs, so code reached from there finds no client
    // and a nested DropClient does nothing. A second call, as when OnDestroy follows OnQuit, is
    // harmless too.
    if (auto client = std::exchange(rozizClient_, nullptr)) {
        client->Dispose();
    }
}

// Leaving in the middle of a duel: what the table needs to offer the duel again.
void GM::SaveDuelForResume() {
    if (CPlayer::roomType != RoomType::Solo || rozizClient_ == nullptr) {
        return;
    }
    const auto table = messaging::upward::Instance<messaging::upward::GamePlayController>::Get();
    const auto& world = rozizClient_->rozizClient();
    if (table == nullptr || world == nullptr) {
        return;
    }
    table->SetUpRemainTimeSolo();
    CPlayer::tableIndex = world->TableBlindIndex;
    SetPrevTableId(world->Id());
    SetPrevPort(CPlayer::port);
    SetPrevRoomType(true);
    SetPrevSceneId(CPlayer::SCENE_ROZIZ);
    SetPrevTableIndex(world->TableBlindIndex);
}

Routine GM::Connect(std::function<void()> cb) {
    cip = CPlayer::serverAddress;
    DropClient();
    // With prevPort 9000 and port 8888 this connects to 9000; with prevPort 0 it connects to 8888.
    rozizClient_ = std::make_unique<RozIz::Libs::RozIzClient>(false, cip, prevPort != 0 ? prevPort : port);
    // The manager may be destroyed while the routine sleeps, so each pass looks it up again
    // through the handle before touching a member.
    const Handle<GM> self(*this);
    for (;;) {
        const GM* live = self.Get();
        if (live == nullptr) {
            co_return;
        }
        // Reads the member afresh, so a client put in by ReplaceClient during the wait counts as
        // well.
        if (live->rozizClient_ != nullptr && live->rozizClient_->Connected()) {
            break;
        }
        co_await WaitSeconds(ConnectPollSeconds);
    }
    platform::log::Debug("Client connected");
    // Reset only once connected: a Connect started again before that still goes to prevPort. It
    // also precedes cb, which therefore sees the reset value.
    prevPort = port;
    if (cb) {
        cb();
    }
}

// Returns without waiting for the connection and leaves cip, port and prevPort alone. The
// reference is good only until the client is next dropped.
RozIz::Libs::RozIzClient& GM::ReplaceClient(std::string_view address, int clientPort) {
    DropClient();
    rozizClient_ = std::make_unique<RozIz::Libs::RozIzClient>(false, address, clientPort);
    return *rozizClient_;
}

void GM::ChangeBalance(std::int64_t amount, const std::string& reason) {
    if (balanceChange.HasListeners()) {
        balanceChange.Raise(amount, reason);
    }
}

void GM::Disconnected() {
    if (disconnect.HasListeners()) {
        disconnect.Raise();
    }
}

void GM::SoundClick() {
    if (const auto sounds = messaging::upward::Instance<messaging::upward::SoundManager>::Get()) {
        sounds->Click();
    }
}

// Plays nothing itself: cb does the work, and is skipped when no sound manager is registered.
void GM::PlaySound(const std::function<void()>& cb) {
    if (messaging::upward::Instance<messaging::upward::SoundManager>::Get() != nullptr && cb) {
        cb();
    }
}

bool GM::CheckNetworkDisconnected() const {
    const auto* context = shell::context::ScreenContext::Of(engine());
    return context != nullptr && !context->services().reachability.IsReachable();
}

bool GM::CheckisNumber(std::string_view text) {
    // A plain range test, since std::isdigit is undefined for negative char values such as UTF-8
    // bytes can give. "-5" and "1 2" fail.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string GM::GetVersionName() const { return "v" + engine().application().version(); }

} // namespace RozIz::client
