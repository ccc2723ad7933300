// Fish-table, dice-game, slot, mini-game and card-room requests.
#include "messaging/RequestBody.hpp"
#include "messaging/RouteUtils.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"

namespace RozIz::Libs {

void RozIzClient::GetBestServer(std::int32_t blindIndex, IntCallback cb) {
    Send("bestServer", Body({{"blindIndex", blindIndex}, {"ws", std::int32_t{useWs_ ? 1 : 0}}}),
         IntReply("best", std::move(cb)));
}

void RozIzClient::GetBestServer(std::int64_t startCash, IntCallback cb) {
    GetBestServer(Config::GetTableBlindIndexForPlayer(startCash), std::move(cb));
}

void RozIzClient::ShootRandom(std::int32_t type) {
    const Player* self = world_ != nullptr && !myName_.empty() ? world_->getPlayer(myName_) : nullptr;
    if (self == nullptr) {
        return;
    }
    const double r = world_->Random().NextDouble();
    // Within 30 degrees either side of the seat's diagonal.
    double base = -0.785;
    switch (self->PosIndex) {
    case 0:
        base = 0.785;
        break;
    case 1:
        base = 2.355;
        break;
    case 2:
        base = -2.355;
        break;
    default:
        break;
    }
    const double rad = static_cast<float>(r * 60 - 30) * 3.14 / 180 + base;
    shootMsg_->Add("rad", static_cast<float>(rad));
    shootMsg_->Add("type", type);
    if (client_ != nullptr) {
        client_->Notify("shoot", shootMsg_);
    }
}

void RozIzClient::Chat(std::string_view message, Callback cb) {
    Send("chat", Body({{"msg", message}}), NoArgReply(std::move(cb)));
}

void RozIzClient::QuitGame(NodeCallback cb) { Send("quit", EmptyObject(), WholeReply(std::move(cb))); }

void RozIzClient::UseBomb(std::int32_t type, NodeCallback cb) {
    Send("useBombItem", Body({{"type", type}}), WholeReply(std::move(cb)));
}

void RozIzClient::InviteSolo(NodeCallback cb) { Send("soloInvite", EmptyObject(), WholeReply(std::move(cb))); }

void RozIzClient::OpenTX(NodeCallback cb) { Send("openTx", EmptyObject(), WholeReply(std::move(cb))); }
void RozIzClient::CloseTX(NodeCallback cb) { Send("closeTx", EmptyObject(), WholeReply(std::move(cb))); }

void RozIzClient::ChatTX(std::string_view msg, NodeCallback cb) {
    Send("chatTx", Body({{"msg", msg}}), WholeReply(std::move(cb)));
}

void RozIzClient::ChatTXHistory(NodeCallback list) { Send("chatTxHistory", NoBody, DataArrayReply(std::move(list))); }
void RozIzClient::GetTaiXiuState(NodeCallback cb) { Send("tx1", NoBody, WholeReply(std::move(cb))); }

void RozIzClient::BetTaiXiu(std::uint8_t slot, std::int64_t cashBet, NodeCallback cb) {
    Send("tx2", Body({{"Slot", slot}, {"CashBet", cashBet}}), WholeReply(std::move(cb)));
}

void RozIzClient::GetTaiXiuHistory(NodeCallback cb) { Send("tx3", NoBody, WholeReply(std::move(cb))); }
void RozIzClient::GetTaiXiuGraph(NodeCallback cb) { Send("tx4", NoBody, WholeReply(std::move(cb))); }
void RozIzClient::GetTaiXiuHonor(NodeCallback cb) { Send("tx5", NoBody, WholeReply(std::move(cb))); }

void RozIzClient::GetSlotGlory(std::string_view name, NodeCallback cb) {
    Send("SL0", Body({{"name", name}}), WholeReply(std::move(cb)));
}

void RozIzClient::GetSlotJackpot(std::string_view name, std::int64_t bet, NodeCallback cb) {
    Send("SL1", Body({{"name", name}, {"Blind", bet}}), WholeReply(std::move(cb)));
}

void RozIzClient::SpinSlot(std::string_view name, const std::vector<std::uint8_t>& lines, std::int64_t blind,
                           NodeCallback cb) {
    Send("SL2", Body({{"name", name}, {"Lines", Kestrum::JSON::ListToJson(lines)}, {"Blind", blind}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::GetSlotHistory(std::string_view name, NodeCallback cb) {
    Send("SL3", Body({{"name", name}}), WholeReply(std::move(cb)));
}

void RozIzClient::GetPrevStateSlot(std::string_view name, NodeCallback cb) {
    Send("SL4", Body({{"name", name}}), WholeReply(std::move(cb)));
}

void RozIzClient::GetMiniPokerGlory(NodeCallback cb) { Send("MPK0", NoBody, WholeReply(std::move(cb))); }
void RozIzClient::GetMiniPokerJackpot(std::int64_t blind, NodeCallback cb) {
    Send("MPK1", Body({{"Blind", blind}}), WholeReply(std::move(cb)));
}
void RozIzClient::SpinMiniPoker(std::int64_t blind, NodeCallback cb) {
    Send("MPK2", Body({{"Blind", blind}}), WholeReply(std::move(cb)));
}
void RozIzClient::GetMiniPokerHistory(NodeCallback cb) { Send("MPK3", NoBody, WholeReply(std::move(cb))); }

void RozIzClient::GetMiniSlot2SubGlory(NodeCallback cb) { Send("SL3s0", NoBody, WholeReply(std::move(cb))); }
void RozIzClient::GetMiniSlot2SubJackpot(std::int64_t blind, NodeCallback cb) {
    Send("SL3s1", Body({{"Blind", blind}}), WholeReply(std::move(cb)));
}
void RozIzClient::SpinMiniSlot2Sub(std::int64_t blind, NodeCallback cb) {
    Send("SL3s2", Body({{"Blind", blind}}), WholeReply(std::move(cb)));
}
void RozIzClient::GetMiniSlot2SubHistory(NodeCallback cb) { Send("SL3s3", NoBody, WholeReply(std::move(cb))); }

void RozIzClient::GetMiniSlotGlory(NodeCallback cb) { Send("SL330", NoBody, WholeReply(std::move(cb))); }
void RozIzClient::GetMiniSlotJackpot(std::int64_t blind, NodeCallback cb) {
    Send("SL331", Body({{"Blind", blind}}), WholeReply(std::move(cb)));
}
void RozIzClient::SpinMiniSlot(std::int64_t blind, const std::vector<std::uint8_t>& lines, NodeCallback cb) {
    Send("SL332", Body({{"Blind", blind}, {"Lines", Kestrum::JSON::ListToJson(lines)}}), WholeReply(std::move(cb)));
}
void RozIzClient::GetMiniSlotHistory(NodeCallback cb) { Send("SL333", NoBody, WholeReply(std::move(cb))); }

void RozIzClient::ListRoom(client::GameId game, std::int32_t rank, NodeCallback cb) {
    Send(client::RouteUtils::ToIntStr(client::Routes::ListRoom),
         Body({{"gid", static_cast<std::int32_t>(game)}, {"rank", rank}}), WholeReply(std::move(cb)));
}

void RozIzClient::JoinTable(client::GameId game, std::int64_t roomId, std::string_view pass, bool toView,
                            NodeCallback cb) {
    Send(client::RouteUtils::ToIntStr(client::Routes::JoinRoom),
         Body({{"gid", static_cast<std::int32_t>(game)}, {"rid", roomId}, {"password", pass}, {"toView", toView}}),
         WholeReply(std::move(cb)));
}

} // namespace RozIz::Libs
