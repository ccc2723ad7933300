// Shop requests: scratch cards, store receipts, gift codes and the exchange.
#include "messaging/RequestBody.hpp"
#include "messaging/RozIzClient.hpp"

namespace RozIz::Libs {

void RozIzClient::CardIn(std::string_view telco, std::string_view seri, std::string_view number, std::int32_t cash,
                         std::string_view provider, std::int32_t platform, NodeCallback cb) {
    Send("cardIn",
         Body({{"seri", seri},
               {"number", number},
               {"telco", telco},
               {"cash", cash},
               {"provider", provider},
               {"platform", platform}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::CashOut(std::string_view telco, std::int64_t cash, NodeCallback cb) {
    Send("cashOut", Body({{"cash", cash}, {"telco", telco}}), WholeReply(std::move(cb)));
}

void RozIzClient::CancelCashOut(std::int64_t transId, std::int64_t price, NodeCallback cb) {
    Send("cancelCashOut", Body({{"transId", transId}, {"price", price}}), WholeReply(std::move(cb)));
}

void RozIzClient::ChargingHistory(NodeCallback cb) { Send("chargingHistory", NoBody, WholeReply(std::move(cb))); }
void RozIzClient::CashOutHistory(NodeCallback cb) { Send("cashOutHistory", NoBody, WholeReply(std::move(cb))); }
void RozIzClient::CashHistory(NodeCallback cb) { Send("cashHistory", NoBody, WholeReply(std::move(cb))); }

void RozIzClient::getIapItems(std::string_view appId, std::int64_t versionCode, NodeCallback cb) {
    Send("getIapItem", Body({{"appId", appId}, {"versionCode", versionCode}}), WholeReply(std::move(cb)));
}

void RozIzClient::iapGoogle(std::string_view signedData, std::string_view signature, std::string_view appId,
                            std::int64_t versionCode, std::string_view receipt, NodeCallback cb) {
    Send("verifyGoogle",
         Body({{"signedData", signedData},
               {"signature", signature},
               {"appId", appId},
               {"versionCode", versionCode},
               {"receipt", receipt}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::IapApple(std::string_view productId, std::string_view receipt, std::string_view appId,
                           std::int64_t versionCode, NodeCallback cb) {
    Send("verifyApple",
         Body({{"productId", productId}, {"receipt", receipt}, {"appId", appId}, {"versionCode", versionCode}}),
         WholeReply(std::move(cb)));
}

void RozIzClient::GiftCode(std::string_view code, NodeCallback cb) {
    Send("giftCode", Body({{"code", code}}), WholeReply(std::move(cb)));
}

} // namespace RozIz::Libs
