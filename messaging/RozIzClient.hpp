#pragma once

#include "messaging/FacadeWiring.hpp"
#include "messaging/NetworkClient.hpp"
#include "messaging/ReplyShapes.hpp"
#include "shell/session/CPlayer.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RozIz::Libs {

class GameRozIz;

// The one object through which every screen talks to the game server. It owns its transport
// (made at construction, connecting at once, disposed with the facade), turns each server
// operation into a method with typed arguments, hands each reply to the caller's callback in
// one of five shapes (ReplyShapes.hpp), routes every push to the push dispatcher, and steps the
// table world attached to it.
//
// Every request method takes its callback last, returns at once, and never calls back when
// the transport is not connected (or is gone): the request is dropped, with no time-out or
// retry. Bodies keep their keys in the documented order, which is the order on the wire.
// Main thread only; every callback runs inside Update.
class RozIzClient {
public:
    // Counts the facades made in the process.
    static inline int idCount = 0;

    // Connects through the process-wide wiring (FacadeWiring::Installed()).
    RozIzClient(bool useWs, std::string_view ip, int port);
    // Connects through the given wiring: tests pass a fake transport, the program the real one.
    RozIzClient(bool useWs, std::string_view ip, int port, FacadeWiring wiring);
    RozIzClient(const RozIzClient&) = delete;
    RozIzClient& operator=(const RozIzClient&) = delete;
    // Disposes the transport: no callback of this facade runs afterwards.
    ~RozIzClient();

    [[nodiscard]] int Id() const { return id_; }
    [[nodiscard]] bool useWs() const { return useWs_; }
    // The user name last sent as "playerId" in "play".
    [[nodiscard]] const std::string& MyName() const { return myName_; }
    void setMyName(std::string name) { myName_ = std::move(name); }

    // A transport exists and reports a connected peer.
    [[nodiscard]] bool Connected() const;
    // Polls the transport (replies and pushes run here, in arrival order), then steps the
    // attached world by the wall-clock time since its previous step. Safe when a callback
    // disposes or destroys this facade: the rest of the frame's messages are then dropped.
    void Update();
    // Stops the transport and drops it; the attached world stays.
    void Dispose();

    // The table client attaches a fresh world for each table connection; it is never
    // detached. The first step covers the time since attaching.
    void AttachWorld(std::shared_ptr<GameRozIz> world);
    [[nodiscard]] const std::shared_ptr<GameRozIz>& rozizClient() const { return world_; }

    // The transport's disconnect notice: while signed in, the "Error" confirm "Mất kết nối!".
    void OnDisconnected();
    // Every push: handed with the attached world to PushDispatch (a push without a route is
    // ignored). Throws Kestrum::JSONError for a body whose fields do not read, before any
    // effect; the transport's guard logs it.
    void OnPush(const std::optional<std::string>& route, const Kestrum::NodeRef& msg);

    // Table session: clock synchronisation and the table snapshot.
    void Ping(Callback cb = {});
    void SyncState(Callback cb = {});

    // Account.
    void QuickLogin(std::string_view deviceId, std::string_view platform, std::string_view language,
                    std::string_view appId, std::int32_t vcode, std::string_view cp, NodeCallback cb);
    void LoginFacebook(std::string_view facebookID, std::string_view fullname, std::string_view avatar,
                       std::string_view deviceId, std::string_view platform, std::string_view language,
                       std::string_view appId, std::int32_t vcode, std::string_view cp, NodeCallback cb);
    void Login(std::string_view username, std::string_view password, std::string_view deviceId, std::string_view appId,
               std::int32_t vcode, NodeCallback cb);
    void Register(std::string_view username, std::string_view password, std::string_view deviceId,
                  std::string_view platform, std::string_view language, std::string_view appId, std::int32_t vcode,
                  std::string_view cp, NodeCallback cb);
    void CheckVersion(std::int32_t versionCode, NodeCallback cb);
    void GetCapcha(NodeCallback cb);
    void UpdateNickname(std::string_view nickname, NodeCallback cb);
    void UpdateProfile(std::string_view phone, std::string_view avatar, NodeCallback cb);
    void GetProfile(std::int64_t userId, NodeCallback cb);
    void ChangePass(std::string_view oldPass, std::string_view newPass, NodeCallback cb);
    void VerifyPhone(std::string_view phone, NodeCallback cb);
    void VerifyPin(std::string_view phone, std::string_view pin, NodeCallback cb);
    void ReportUser(std::int64_t userId, std::string_view deviceId, std::string_view appId, std::int32_t versionCode,
                    std::string_view reason, NodeCallback cb);
    void SendFeedback(std::string_view text, NodeCallback cb);

    // Shop.
    void CardIn(std::string_view telco, std::string_view seri, std::string_view number, std::int32_t cash,
                std::string_view provider, std::int32_t platform, NodeCallback cb);
    void CashOut(std::string_view telco, std::int64_t cash, NodeCallback cb);
    void CancelCashOut(std::int64_t transId, std::int64_t price, NodeCallback cb);
    void ChargingHistory(NodeCallback cb);
    void CashOutHistory(NodeCallback cb);
    void CashHistory(NodeCallback cb);
    void getIapItems(std::string_view appId, std::int64_t versionCode, NodeCallback cb);
    void iapGoogle(std::string_view signedData, std::string_view signature, std::string_view appId,
                   std::int64_t versionCode, std::string_view receipt, NodeCallback cb);
    void IapApple(std::string_view productId, std::string_view receipt, std::string_view appId,
                  std::int64_t versionCode, NodeCallback cb);
    void GiftCode(std::string_view code, NodeCallback cb);

    // Community: rankings, jackpots, histories, mailbox, events, rewards. Callbacks named
    // "list" get "data" as an array, "data" the "data" member, the others the whole reply.
    void GetTopWeek(std::int32_t limit, std::int32_t index, NodeCallback list);
    void GetTopMonth(std::int32_t limit, std::int32_t index, NodeCallback list);
    void GetRankWeek(NodeCallback data);
    void GetRankMonth(NodeCallback data);
    void GetTopPrizes(bool isWeek, NodeCallback list);
    void GetTopCashIn(std::int32_t limit, NodeCallback cb);
    void GetTopCash(std::int32_t limit, NodeCallback list);
    void GetTopLevel(std::int32_t limit, NodeCallback list);
    // Sent under "cash"; the callback gets the reply's "data" as an int.
    void GetRankCash(std::int64_t fromCash, IntCallback cb);
    void GetRankLevel(std::int32_t level, IntCallback cb);
    void GetJackpot(NodeCallback data);
    void GetJackpotHistory(std::int32_t limit, NodeCallback list);
    void GetHistory(NodeCallback cb);
    void GetAnnouncement(NodeCallback cb);
    void ReadAnnounce(std::int32_t id, NodeCallback cb);
    void DelAnnouce(std::int32_t id, NodeCallback cb);
    void GetAnnounces(std::uint8_t cate, NodeCallback list);
    void GetEvents(NodeCallback list);
    void GetMessages(NodeCallback list);
    void GetPendingMessages(NodeCallback list);
    void GetFreeGoldList(NodeCallback cb);
    void GetDailyItem(NodeCallback cb);
    void GetDailyStatus(NodeCallback cb);
    void GetLastTimeViewAds(std::int32_t type, NodeCallback cb);
    void FinishViewAds(std::int32_t type, NodeCallback cb);

    // Fish table.
    // The callback gets the reply's "best": the port of the table server to use.
    void GetBestServer(std::int32_t blindIndex, IntCallback cb);
    // The room level the starting cash affords.
    void GetBestServer(std::int64_t startCash, IntCallback cb);
    // Remembers playerId as MyName. A refused seat ("ok" false) shows the maintenance confirm
    // and never calls back; otherwise a "config" in the reply is applied first, and one that
    // does not read is logged, changes nothing and does not call back either.
    void PlayNow(std::string_view playerId, std::string_view password, std::int32_t index, std::string_view appId,
                 std::int32_t vcode, std::int32_t tableId, bool solo, Callback cb);
    void Chat(std::string_view message, Callback cb = {});
    void QuitGame(NodeCallback cb);
    void UseBomb(std::int32_t type, NodeCallback cb);
    void InviteSolo(NodeCallback cb);
    // The notification "shoot"; rad in radians, target -1 for none. Every shot rewrites the
    // one body object of this facade in place.
    void Shoot(float rad, std::int32_t type, std::int32_t targetId, bool rapidFire, bool isAuto);
    // A shot of the own seat ("play" named it) at a random angle near the seat's diagonal; the
    // other fields keep the previous shot's values. Nothing before "play" or without a world.
    void ShootRandom(std::int32_t type);

    // Dice game.
    void OpenTX(NodeCallback cb);
    void CloseTX(NodeCallback cb);
    void ChatTX(std::string_view msg, NodeCallback cb);
    void ChatTXHistory(NodeCallback list);
    void GetTaiXiuState(NodeCallback cb);
    void BetTaiXiu(std::uint8_t slot, std::int64_t cashBet, NodeCallback cb);
    void GetTaiXiuHistory(NodeCallback cb);
    void GetTaiXiuGraph(NodeCallback cb);
    void GetTaiXiuHonor(NodeCallback cb);

    // Full-screen slot games; lines are the chosen line numbers.
    void GetSlotGlory(std::string_view name, NodeCallback cb);
    void GetSlotJackpot(std::string_view name, std::int64_t bet, NodeCallback cb);
    void SpinSlot(std::string_view name, const std::vector<std::uint8_t>& lines, std::int64_t blind, NodeCallback cb);
    void GetSlotHistory(std::string_view name, NodeCallback cb);
    void GetPrevStateSlot(std::string_view name, NodeCallback cb);

    // Mini poker and the two mini slot machines.
    void GetMiniPokerGlory(NodeCallback cb);
    void GetMiniPokerJackpot(std::int64_t blind, NodeCallback cb);
    void SpinMiniPoker(std::int64_t blind, NodeCallback cb);
    void GetMiniPokerHistory(NodeCallback cb);
    void GetMiniSlot2SubGlory(NodeCallback cb);
    void GetMiniSlot2SubJackpot(std::int64_t blind, NodeCallback cb);
    void SpinMiniSlot2Sub(std::int64_t blind, NodeCallback cb);
    void GetMiniSlot2SubHistory(NodeCallback cb);
    void GetMiniSlotGlory(NodeCallback cb);
    void GetMiniSlotJackpot(std::int64_t blind, NodeCallback cb);
    void SpinMiniSlot(std::int64_t blind, const std::vector<std::uint8_t>& lines, NodeCallback cb);
    void GetMiniSlotHistory(NodeCallback cb);

    // Card-room browser (numbered routes).
    void ListRoom(client::GameId game, std::int32_t rank, NodeCallback cb);
    void JoinTable(client::GameId game, std::int64_t roomId, std::string_view pass, bool toView, NodeCallback cb);

private:
    void Send(std::string_view route, const Kestrum::NodeRef& body, NetworkClient::ReplyCallback reply);
    void OnPingReply(std::int64_t start, const Kestrum::NodeRef& reply);
    void OnStateReply(const Kestrum::NodeRef& reply, const Callback& cb);
    void OnPlayReply(const Kestrum::NodeRef& reply, const Callback& cb);
    void StepWorld();

    int id_;
    bool useWs_;
    FacadeWiring wiring_;
    // Shared so that a transport disposed or dropped by one of its own callbacks outlives
    // the poll that is running.
    std::shared_ptr<NetworkClient> client_;
    std::string myName_;
    std::shared_ptr<GameRozIz> world_;
    std::int64_t lastUpdate_ = 0;
    Kestrum::NodeRef shootMsg_;
    // Expires with the facade: Update checks it after the poll, in which a callback may have
    // destroyed this facade.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace RozIz::Libs
