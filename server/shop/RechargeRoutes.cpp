/*
 * Serves the recharge screen: scratch cards, gift codes and a history joined from three sources. A
 * card passes a chain of checks, is recorded in the ledger, submitted to the processor and
 * settled, in that order; a gift code is redeemed in a single call to its book. How a credit is
 * announced differs: a card's reply holds no amount, so the push goes to the whole account, while
 * a gift code's reply carries the coins and the push skips the requester.
 */
#include "server/shop/RechargeRoutes.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/routing/RouterErrors.hpp"
#include "server/shop/CardFormat.hpp"
#include "server/shop/ShopErrors.hpp"
#include "server/shop/ShopLog.hpp"
#include "server/shop/ShopTime.hpp"

#include <array>
#include <string>

namespace server::shop {

using accounts::Replies;
using accounts::RequestFields;
using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;
using CardErrors = errors::CardIn;

namespace {

// What the recharge screen shows in its alert for a refusal with "msg".
constexpr std::string_view AmountNotTaken = "Mệnh giá thẻ không hợp lệ";
constexpr std::string_view CardRefused = "Thẻ không hợp lệ hoặc đã được sử dụng";
constexpr std::string_view LeaveTheTable = "Vui lòng rời bàn chơi trước khi nạp";

// The two refusals that have a code per telco. The table below is read through IndexOf, so its
// rows must follow the order of Telco, with Vinaphone before Mobifone.
struct TelcoCodes {
    std::int32_t off;
    std::int32_t wrongFormat;
};
// Indexed by Telco.
constexpr std::array<TelcoCodes, AllTelcos.size()> CodesOf = {{
    {CardErrors::ViettelOff, CardErrors::ViettelFormat},
    {CardErrors::VinaphoneOff, CardErrors::VinaphoneFormat},
    {CardErrors::MobifoneOff, CardErrors::MobifoneFormat},
}};

// Adds a text to the general refusal code, so the player can tell apart cases that share it.
// TakeCard also sends that code without "msg" when a field is missing.
[[nodiscard]] NodeRef RefusedWith(std::string_view message) {
    NodeRef reply = Replies::Failure(CardErrors::Refused);
    reply->Add("msg", Replies::Text(message));
    return reply;
}

[[nodiscard]] std::string_view OutcomeName(CardOutcome outcome) {
    switch (outcome) {
    case CardOutcome::Succeeded:
        return "succeeded";
    case CardOutcome::Failed:
        return "failed";
    case CardOutcome::Pending:
        break;
    }
    return "pending";
}

} // namespace

void RechargeRoutes::AddTo(routing::RouteTable& routes) {
    // Deferred, because CardIn has to send its reply itself before it pushes the credit; a reply
    // given as a return value would come after the push.
    routes.AddDeferredRequest("cardIn", Access::SignedIn,
                              [this](ClientSession& client, const NodeRef& data, const routing::PendingReply& reply) {
                                  CardIn(client, data, reply);
                              });
    routes.AddRequest("giftCode", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef& data) { return GiftCode(client, data); });
    routes.AddRequest("chargingHistory", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return ChargingHistory(client); });
}

void RechargeRoutes::CardIn(const ClientSession& client, const NodeRef& data, const routing::PendingReply& reply) {
    CardInAnswer answer = TakeCard(client, data);
    // The reply first: the screen says the card was taken, then hears what it brought.
    reply.Send(answer.reply);
    // Empty for a refusal and for a card still undecided, so neither causes a push.
    if (answer.credited) {
        context_.Notices().ToAccount(*answer.credited);
    }
}

// Does the whole top-up but sends nothing: it returns the reply and, for a credited card, the
// change to announce. Nothing is written until Open, so a refusal before it leaves no trace of the
// card.
RechargeRoutes::CardInAnswer RechargeRoutes::TakeCard(const ClientSession& client, const NodeRef& data) {
    const auto serial = RequestFields::Text(data, "seri");
    const auto number = RequestFields::Text(data, "number");
    const auto telcoName = RequestFields::Text(data, "telco");
    const auto amount = RequestFields::Long(data, "cash");
    // "provider" and "platform" name the build that sent the card; nothing here depends on them.
    const auto telco = telcoName ? TelcoNamed(*telcoName) : std::nullopt;
    if (!serial || !number || !telco || !amount) {
        return {.reply = Replies::Failure(CardErrors::Refused)};
    }
    const TelcoCodes codes = CodesOf.at(IndexOf(*telco));
    // Asked before the format, so a telco that is switched off is reported as such whatever the
    // card looks like.
    if (!context_.Settings().offers.Of(*telco).topUp) {
        return {.reply = Replies::Failure(codes.off)};
    }
    switch (CardFormat::Check(*telco, *serial, *number)) {
    case CardFormatCheck::SameSerialAndNumber:
        return {.reply = Replies::Failure(CardErrors::SameSerialAndNumber)};
    case CardFormatCheck::WrongFormat:
        return {.reply = Replies::Failure(codes.wrongFormat)};
    case CardFormatCheck::Ok:
        break;
    }
    // The coins are fixed before the card is submitted, so an amount that is not on offer never
    // reaches the processor.
    const auto coins = context_.Settings().offers.TopUpCoins(*telco, *amount);
    if (!coins) {
        return {.reply = RefusedWith(AmountNotTaken)};
    }
    const std::int64_t userId = client.account.userId;
    // The last check before the card is recorded: once the player has left the table, the same
    // card can be sent again without counting as a duplicate.
    if (!context_.MayChangeBalance(userId, "cardIn")) {
        return {.reply = RefusedWith(LeaveTheTable)};
    }
    const ScratchCard card{.telco = *telco, .serial = *serial, .number = *number, .amount = *amount};
    const auto topUp = context_.Cards().Open(userId, card, context_.Now());
    // A card stays recorded whatever its outcome, so one that failed or is still pending is also a
    // duplicate when sent again.
    if (!topUp) {
        return {.reply = Replies::Failure(CardErrors::Duplicate)};
    }
    // Follows Open, whose row is already committed: if Submit throws, the exception passes through
    // and the top-up remains pending. The call holds the main loop until the processor answers.
    const CardOutcome outcome = processor_.Submit(card);
    const CardSettlement settled = context_.Cards().Settle(*topUp, userId, outcome, *coins, context_.Now());
    // The log text names the top-up by id, telco and amount, and leaves out the serial and number.
    const std::string what = "user " + std::to_string(userId) + " card top-up " + std::to_string(*topUp) + " (" +
                             std::string(TelcoName(*telco)) + " " + std::to_string(*amount) + "): ";
    // The processor may have accepted the card although the credit was refused, so the log keeps
    // the outcome beside the top-up id for whoever settles the row.
    if (!settled.Ok()) {
        Log(what + std::string(OutcomeName(outcome)) + ", not written: left pending");
        return {.reply = Replies::Failure(routing::errors::Internal)};
    }
    Log(what + std::string(OutcomeName(outcome)) +
        (outcome == CardOutcome::Succeeded ? ", " + std::to_string(*coins) + " credited" : std::string()));
    if (outcome == CardOutcome::Failed) {
        return {.reply = RefusedWith(CardRefused)};
    }
    // A pending card is answered with success as well but leaves this empty, since no coins have
    // moved. A card worth 50000 coins on a balance of 10000 gives newCash 60000 and changeCash
    // 50000.
    std::optional<BalanceChange> credited;
    if (outcome == CardOutcome::Succeeded) {
        credited = BalanceChange{
            .userId = userId, .newCash = settled.balance, .changeCash = *coins, .reason = reasons::CardTopUp};
    }
    return {.reply = Replies::Success(), .credited = credited};
}

NodeRef RechargeRoutes::GiftCode(const ClientSession& client, const NodeRef& data) {
    const auto code = RequestFields::Text(data, "code");
    // A missing code is answered like one that does not exist.
    if (!code) {
        return Replies::Failure(errors::GiftCode::Unknown);
    }
    const std::int64_t userId = client.account.userId;
    if (!context_.MayChangeBalance(userId, "giftCode")) {
        return Replies::Failure(errors::GiftCode::AtTable);
    }
    const GiftRedemption redeemed = context_.GiftCodes().Redeem(userId, *code, context_.Now());
    switch (redeemed.status) {
    case GiftCodeStatus::Unknown:
        return Replies::Failure(errors::GiftCode::Unknown);
    case GiftCodeStatus::UsedByAccount:
        return Replies::Failure(errors::GiftCode::UsedByAccount);
    case GiftCodeStatus::CreditRefused:
        return Replies::Failure(errors::GiftCode::CreditRefused);
    case GiftCodeStatus::Redeemed:
        break;
    }
    // The code itself is kept out of the log.
    Log("user " + std::to_string(userId) + " redeemed a gift code: " + std::to_string(redeemed.amount) + " credited");
    context_.Notices().ToOtherConnections(
        client,
        {.userId = userId, .newCash = redeemed.balance, .changeCash = redeemed.amount, .reason = reasons::GiftCode});
    NodeRef reply = Replies::Success();
    reply->Add("amount", redeemed.amount);
    reply->Add("cash", redeemed.balance);
    return reply;
}

NodeRef RechargeRoutes::ChargingHistory(const ClientSession& client) {
    const std::int64_t userId = client.account.userId;
    // The limit is passed to each history by itself, so with 20 the cards and the gift codes can
    // bring 20 rows each.
    const std::size_t limit = context_.Settings().listLimit;
    auto cards = JSONArray::Make();
    for (const CardTopUpRow& row : context_.Cards().History(userId, limit)) {
        auto item = JSONObject::Make();
        item->Add("created_time", Replies::Text(ShopTime::Text(row.createdMs)));
        item->Add("card_type", Replies::Text(row.telco));
        item->Add("card_amount", row.amount);
        item->Add("status", static_cast<std::int32_t>(row.status));
        cards->Add(NodeRef(item));
    }
    auto gifts = JSONArray::Make();
    for (const GiftRedemptionRow& row : context_.GiftCodes().History(userId, limit)) {
        auto item = JSONObject::Make();
        item->Add("use_time", Replies::Text(ShopTime::Text(row.usedMs)));
        item->Add("gift_code", Replies::Text(row.code));
        item->Add("cash", row.cash);
        gifts->Add(NodeRef(item));
    }
    auto purchases = JSONArray::Make();
    for (const StorePurchaseRow& row : context_.Store().History(userId, limit)) {
        auto item = JSONObject::Make();
        item->Add("use_time", Replies::Text(ShopTime::Text(row.usedMs)));
        item->Add("cash", row.cash);
        purchases->Add(NodeRef(item));
    }
    // A list without rows is still added, as an empty array.
    NodeRef reply = Replies::Success();
    reply->Add("cardsIn", NodeRef(cards));
    reply->Add("giftCode", NodeRef(gifts));
    reply->Add("iap", NodeRef(purchases));
    return reply;
}

} // namespace server::shop
