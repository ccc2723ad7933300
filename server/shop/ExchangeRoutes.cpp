/*
 * Answers the exchange screen by turning its JSON fields into calls on the exchange book and the
 * results into replies. A request that changes coins goes through fixed steps: read the fields,
 * ask MayChangeBalance, change the book, log, push the change to the account's other connections,
 * reply. The push comes after the book has committed, so no connection hears of a change that was
 * refused. The user id is taken from the session, not from the request.
 */
#include "server/shop/ExchangeRoutes.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/routing/RouterErrors.hpp"
#include "server/shop/ShopErrors.hpp"
#include "server/shop/ShopLog.hpp"
#include "server/shop/ShopTime.hpp"

#include <string>

namespace server::shop {

using accounts::BalanceStatus;
using accounts::Replies;
using accounts::RequestFields;
using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;

void ExchangeRoutes::AddTo(routing::RouteTable& routes) {
    // The handlers keep a pointer to this object, so it has to live as long as the route table may
    // call them.
    routes.AddRequest("cashOut", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef& data) { return CashOut(client, data); });
    routes.AddRequest("cashOutHistory", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return CashOutHistory(client); });
    routes.AddRequest("cancelCashOut", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef& data) { return CancelCashOut(client, data); });
}

NodeRef ExchangeRoutes::CashOut(const ClientSession& client, const NodeRef& data) {
    const auto price = RequestFields::Long(data, "cash");
    const auto telcoName = RequestFields::Text(data, "telco");
    const auto telco = telcoName ? TelcoNamed(*telcoName) : std::nullopt;
    // The screen sends the price it showed for a card, not the card: the card is the one of
    // the telco's amounts at that price.
    const auto amount = telco && price ? context_.Settings().offers.ExchangeAmount(*telco, *price) : std::nullopt;
    // A missing field, an unknown telco and a price that matches none of the telco's cards all
    // arrive here as an empty amount.
    if (!amount) {
        return Replies::Failure(errors::CashOut::Invalid);
    }
    const std::int64_t userId = client.account.userId;
    // Asked before Hold, as the debit is committed by the time Hold returns.
    if (!context_.MayChangeBalance(userId, "cashOut")) {
        return Replies::Failure(errors::CashOut::AtTable);
    }
    const ExchangeHold held = context_.Exchanges().Hold(userId, *telco, *amount, *price, context_.Now());
    switch (held.status) {
    case BalanceStatus::Ok:
        break;
    case BalanceStatus::Insufficient:
        return Replies::Failure(errors::CashOut::Insufficient);
    default:
        return Replies::Failure(routing::errors::Internal);
    }
    Log("user " + std::to_string(userId) + " exchange " + std::to_string(held.id) + " (" +
        std::string(TelcoName(*telco)) + " " + std::to_string(*amount) + "): " + std::to_string(*price) + " held");
    // The exchanging screen takes the price off itself; the account's other connections do not.
    context_.Notices().ToOtherConnections(
        client, {.userId = userId, .newCash = held.balance, .changeCash = -*price, .reason = reasons::Exchange});
    return Replies::Success();
}

NodeRef ExchangeRoutes::CashOutHistory(const ClientSession& client) {
    auto rows = JSONArray::Make();
    for (const ExchangeRow& row : context_.Exchanges().History(client.account.userId, context_.Settings().listLimit)) {
        auto item = JSONObject::Make();
        item->Add("TimeCashout", Replies::Text(ShopTime::Text(row.createdMs)));
        item->Add("ItemId", Replies::Text(row.telco + " " + std::to_string(row.amount)));
        item->Add("Price", row.price);
        // The card's serial and number go out in full here; History selects by user id, so the
        // rows are those of the signed-in account.
        item->Add("Seri", Replies::Text(row.serial));
        item->Add("NumberCard", Replies::Text(row.cardNumber));
        item->Add("Status", static_cast<std::int32_t>(row.status));
        // The id sent here is what "cancelCashOut" expects back as "transId", together with the
        // row's price.
        item->Add("TransId", row.id);
        rows->Add(NodeRef(item));
    }
    NodeRef reply = Replies::Success();
    reply->Add("data", NodeRef(rows));
    return reply;
}

NodeRef ExchangeRoutes::CancelCashOut(const ClientSession& client, const NodeRef& data) {
    const auto id = RequestFields::Long(data, "transId");
    const auto price = RequestFields::Long(data, "price");
    // Only presence is tested here; whether the pair fits a pending exchange of this account is
    // decided by Cancel's UPDATE.
    if (!id || !price) {
        return Replies::Failure(errors::CancelCashOut::Invalid);
    }
    const std::int64_t userId = client.account.userId;
    if (!context_.MayChangeBalance(userId, "cancelCashOut")) {
        return Replies::Failure(errors::CancelCashOut::AtTable);
    }
    const ExchangeCancel cancelled = context_.Exchanges().Cancel(userId, *id, *price, context_.Now());
    // Refused covers an unknown id, another account's exchange, a wrong price and an exchange
    // already closed, without telling them apart.
    switch (cancelled.status) {
    case ExchangeCancelStatus::Refused:
        return Replies::Failure(errors::CancelCashOut::Refused);
    case ExchangeCancelStatus::CreditRefused:
        return Replies::Failure(errors::CancelCashOut::CreditRefused);
    case ExchangeCancelStatus::Refunded:
        break;
    }
    // Reached only with the refund committed, so the price logged is the amount credited.
    Log("user " + std::to_string(userId) + " exchange " + std::to_string(*id) +
        " cancelled: " + std::to_string(*price) + " returned");
    // Positive here, where CashOut sends the price negated: an exchange of 30000 goes out as
    // -30000 when held and as 30000 when cancelled.
    context_.Notices().ToOtherConnections(
        client,
        {.userId = userId, .newCash = cancelled.balance, .changeCash = *price, .reason = reasons::ExchangeCancelled});
    NodeRef reply = Replies::Success();
    reply->Add("cash", cancelled.balance);
    return reply;
}

} // namespace server::shop
