#include "messaging/RozIzClient.hpp"

#include "messaging/BcWebSocketClient.hpp"
#include "messaging/PushDispatch.hpp"
#include "messaging/json/JSONObject.hpp"
#include "messaging/upward/GM.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "world/GameRozIz.hpp"
#include "world/TimeUtil.hpp"

namespace RozIz::Libs {

using client::CPlayer;
using Kestrum::NodeRef;
using messaging::upward::Instance;

RozIzClient::RozIzClient(bool useWs, std::string_view ip, int port)
    : RozIzClient(useWs, ip, port, FacadeWiring::Installed()) {}

RozIzClient::RozIzClient(bool useWs, std::string_view ip, int port, FacadeWiring wiring)
    : id_(idCount++), useWs_(useWs), wiring_(std::move(wiring)), shootMsg_(Kestrum::JSONObject::Make()) {
    if (useWs_) {
        client_ = std::make_shared<BcWebSocketClient>(ip, port);
    } else if (wiring_.makeTransport) {
        client_ = wiring_.makeTransport(TransportEndpoint{std::string(ip), port, wiring_.connectionKey});
    }
    if (client_ != nullptr) {
        // The transport calls these only inside its Update and never after Dispose, which the
        // destructor calls, so `this` is alive whenever they run.
        client_->OnPush = [this](const std::optional<std::string>& route, const NodeRef& data) { OnPush(route, data); };
        client_->OnDisconnect = [this] { OnDisconnected(); };
    }
}

RozIzClient::~RozIzClient() { Dispose(); }

bool RozIzClient::Connected() const { return client_ != nullptr && client_->Connected(); }

void RozIzClient::Update() {
    if (const std::shared_ptr<NetworkClient> transport = client_) {
        const std::weak_ptr<bool> alive = alive_;
        transport->Update();
        if (alive.expired()) {
            return;
        }
    }
    StepWorld();
}

void RozIzClient::StepWorld() {
    if (world_ == nullptr) {
        return;
    }
    const std::int64_t now = TimeUtil::TimeStamp();
    // Milliseconds to a 32-bit float first, then seconds.
    const auto elapsedMs = static_cast<float>(now - lastUpdate_);
    world_->Update(static_cast<float>(static_cast<double>(elapsedMs) / 1000.0));
    lastUpdate_ = now;
}

void RozIzClient::Dispose() {
    if (client_ != nullptr) {
        client_->Dispose();
        client_.reset();
    }
}

void RozIzClient::AttachWorld(std::shared_ptr<GameRozIz> world) {
    world_ = std::move(world);
    // The first step covers the time since attaching, not since 1970.
    lastUpdate_ = TimeUtil::TimeStamp();
}

void RozIzClient::OnDisconnected() {
    if (!CPlayer::isLogin()) {
        return;
    }
    if (const auto ui = Instance<messaging::upward::UIController>::Get()) {
        ui->ShowConfirm(messaging::upward::GM::ERROR, "Mất kết nối!");
    }
}

void RozIzClient::OnPush(const std::optional<std::string>& route, const NodeRef& msg) {
    if (!route) {
        return;
    }
    // Held for the push: a screen called by its handler may replace this facade.
    const std::shared_ptr<GameRozIz> world = world_;
    PushDispatch::Dispatch(world.get(), *route, msg);
}

void RozIzClient::Send(std::string_view route, const NodeRef& body, NetworkClient::ReplyCallback reply) {
    if (client_ != nullptr) {
        client_->Request(route, body, std::move(reply));
    }
}

void RozIzClient::Shoot(float rad, std::int32_t type, std::int32_t targetId, bool rapidFire, bool isAuto) {
    // Several shots a second: one body object per facade, its values rewritten in place, so
    // the key order stays that of the first shot.
    shootMsg_->Add("rad", rad);
    shootMsg_->Add("type", type);
    shootMsg_->Add("target", targetId);
    shootMsg_->Add("rapidFire", rapidFire);
    shootMsg_->Add("auto", isAuto);
    if (client_ != nullptr) {
        client_->Notify("shoot", shootMsg_);
    }
}

} // namespace RozIz::Libs
