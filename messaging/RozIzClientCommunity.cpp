// Community requests: rankings, jackpots, histories, the mailbox, events and rewards.
#include "messaging/RequestBody.hpp"
#include "messaging/RozIzClient.hpp"

namespace RozIz::Libs {

void RozIzClient::GetTopWeek(std::int32_t limit, std::int32_t index, NodeCallback list) {
    Send("topWeek", Body({{"limit", limit}, {"index", index}}), DataArrayReply(std::move(list)));
}

void RozIzClient::GetTopMonth(std::int32_t limit, std::int32_t index, NodeCallback list) {
    Send("topMonth", Body({{"limit", limit}, {"index", index}}), DataArrayReply(std::move(list)));
}

void RozIzClient::GetRankWeek(NodeCallback data) { Send("topWeekRank", NoBody, DataReply(std::move(data))); }
void RozIzClient::GetRankMonth(NodeCallback data) { Send("topMonthRank", NoBody, DataReply(std::move(data))); }

void RozIzClient::GetTopPrizes(bool isWeek, NodeCallback list) {
    Send("getTopPrizes", Body({{"isWeek", isWeek}}), DataArrayReply(std::move(list)));
}

void RozIzClient::GetTopCashIn(std::int32_t limit, NodeCallback cb) {
    Send("topeventcashin", Body({{"limit", limit}}), WholeReply(std::move(cb)));
}

void RozIzClient::GetTopCash(std::int32_t limit, NodeCallback list) {
    Send("topCash", Body({{"limit", limit}}), DataArrayReply(std::move(list)));
}

void RozIzClient::GetTopLevel(std::int32_t limit, NodeCallback list) {
    Send("topLevel", Body({{"limit", limit}}), DataArrayReply(std::move(list)));
}

void RozIzClient::GetRankCash(std::int64_t fromCash, IntCallback cb) {
    Send("rankCash", Body({{"cash", fromCash}}), IntReply("data", std::move(cb)));
}

void RozIzClient::GetRankLevel(std::int32_t level, IntCallback cb) {
    Send("rankLevel", Body({{"level", level}}), IntReply("data", std::move(cb)));
}

void RozIzClient::GetJackpot(NodeCallback data) { Send("getJackpot", NoBody, DataReply(std::move(data))); }

void RozIzClient::GetJackpotHistory(std::int32_t limit, NodeCallback list) {
    Send("getJackpotHistory", Body({{"limit", limit}}), DataArrayReply(std::move(list)));
}

void RozIzClient::GetHistory(NodeCallback cb) { Send("getBcHistory", EmptyObject(), WholeReply(std::move(cb))); }
void RozIzClient::GetAnnouncement(NodeCallback cb) {
    Send("getAnnouncement", EmptyObject(), WholeReply(std::move(cb)));
}

void RozIzClient::ReadAnnounce(std::int32_t id, NodeCallback cb) {
    Send("readAnnouncement", Body({{"Id", id}}), WholeReply(std::move(cb)));
}

void RozIzClient::DelAnnouce(std::int32_t id, NodeCallback cb) {
    Send("delAnnouncement", Body({{"Id", id}}), WholeReply(std::move(cb)));
}

void RozIzClient::GetAnnounces(std::uint8_t cate, NodeCallback list) {
    Send("getAnnounces", Body({{"cate", cate}}), DataArrayReply(std::move(list)));
}

void RozIzClient::GetEvents(NodeCallback list) { Send("getEvents", NoBody, DataArrayReply(std::move(list))); }
void RozIzClient::GetMessages(NodeCallback list) { Send("getMessages", NoBody, DataArrayReply(std::move(list))); }
void RozIzClient::GetPendingMessages(NodeCallback list) {
    Send("getPendingMessages", NoBody, DataArrayReply(std::move(list)));
}

void RozIzClient::GetFreeGoldList(NodeCallback cb) {
    Send("getFreeGoldList", EmptyObject(), WholeReply(std::move(cb)));
}
void RozIzClient::GetDailyItem(NodeCallback cb) { Send("getDailyItems", EmptyObject(), WholeReply(std::move(cb))); }
void RozIzClient::GetDailyStatus(NodeCallback cb) { Send("getDailyStatus", EmptyObject(), WholeReply(std::move(cb))); }

void RozIzClient::GetLastTimeViewAds(std::int32_t type, NodeCallback cb) {
    Send("lastTimeViewAds", Body({{"type", type}}), WholeReply(std::move(cb)));
}

void RozIzClient::FinishViewAds(std::int32_t type, NodeCallback cb) {
    Send("viewAds", Body({{"type", type}}), WholeReply(std::move(cb)));
}

} // namespace RozIz::Libs
