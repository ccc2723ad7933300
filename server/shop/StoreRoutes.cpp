/*
 * Answers the two store requests: the product list comes straight from StoreBook, and a receipt
 * passes a chain of checks before it is credited. That chain runs from the request's fields over
 * the signature, the purchase data and the balance rule to the database, and the first failing
 * check decides the error sent back. Nothing is written before StoreBook::Credit, so a receipt
 * refused earlier does not use up its order. After a credit, the sender gets its new balance in
 * the reply and the account's other connections get a notice.
 */
#include "server/shop/StoreRoutes.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/shop/ShopErrors.hpp"
#include "server/shop/ShopLog.hpp"
#include "server/shop/StorePurchase.hpp"

#include <string>

namespace server::shop {

using accounts::Replies;
using accounts::RequestFields;
using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;
using StoreErrors = errors::Store;

namespace {

// A store's signed purchase data is a few hundred bytes; this leaves room and bounds the work.
constexpr std::size_t MaxSignedDataBytes = 8 * 1024;
// The same 2048 as StoreKey's own limit on the signature text, so raising this one alone would let
// no longer signature through.
constexpr std::size_t MaxSignatureBytes = 2 * 1024;

} // namespace

// The handlers capture this object's address, so it has to stay in place for as long as the table
// can call them.
void StoreRoutes::AddTo(routing::RouteTable& routes) {
    routes.AddRequest("getIapItem", Access::SignedIn,
                      [this](ClientSession&, const NodeRef& data) { return GetIapItem(data); });
    routes.AddRequest("verifyGoogle", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef& data) { return VerifyGoogle(client, data); });
}

NodeRef StoreRoutes::GetIapItem(const NodeRef& data) {
    // "versionCode" is the build's; every build of an application is offered the same.
    const auto appId = RequestFields::Text(data, "appId");
    if (!appId) {
        return Replies::Failure(StoreErrors::Invalid);
    }
    auto products = JSONArray::Make();
    // The catalogue is read anew for each request, so a product put there shows at the next one.
    // An application without products gets a success with an empty "data" array, not a failure.
    for (const StoreProduct& product : context_.Store().Products(*appId, context_.Settings().listLimit)) {
        auto item = JSONObject::Make();
        item->Add("appId", Replies::Text(product.appId));
        item->Add("cash", product.cash);
        item->Add("price", product.price);
        item->Add("title", Replies::Text(product.title));
        item->Add("description", Replies::Text(product.description));
        item->Add("productId", Replies::Text(product.productId));
        products->Add(NodeRef(item));
    }
    NodeRef reply = Replies::Success();
    reply->Add("data", NodeRef(products));
    return reply;
}

NodeRef StoreRoutes::VerifyGoogle(const ClientSession& client, const NodeRef& data) {
    // Only the signed data counts: "appId", "versionCode" and the whole "receipt" are the
    // client's word, and the signed data names the package and product itself.
    const auto signedData = RequestFields::Text(data, "signedData", MaxSignedDataBytes);
    const auto signature = RequestFields::Text(data, "signature", MaxSignatureBytes);
    if (!signedData || !signature) {
        return Replies::Failure(StoreErrors::Invalid);
    }
    // Tested after the fields, so a malformed request is answered as Invalid even on a server
    // without a key.
    if (!key_) {
        return Replies::Failure(StoreErrors::NoStoreKey);
    }
    const std::int64_t userId = client.account.userId;
    if (!key_->Verifies(*signedData, *signature)) {
        Log("user " + std::to_string(userId) + " sent a store receipt whose signature does not verify");
        return Replies::Failure(StoreErrors::BadSignature);
    }
    // Parsing comes after the signature check, so the JSON parser sees just text the store has
    // signed. Both steps take the same string: the ids credited are the ones the signature covers.
    const auto purchase = StorePurchase::Read(*signedData);
    if (!purchase) {
        return Replies::Failure(StoreErrors::NotPurchased);
    }
    // Must come before Credit, which records the order: an account refused here can send the same
    // receipt again later and still be credited.
    if (!context_.MayChangeBalance(userId, "verifyGoogle")) {
        return Replies::Failure(StoreErrors::AtTable);
    }
    const StoreCredit credit = context_.Store().Credit(userId, *purchase, context_.Now());
    // Every case but Credited returns, so the code after the switch can rely on amount and balance
    // being filled in.
    switch (credit.status) {
    case StoreCreditStatus::UnknownProduct:
        Log("user " + std::to_string(userId) + " sent a store receipt for a product the catalogue lacks");
        return Replies::Failure(StoreErrors::UnknownProduct);
    case StoreCreditStatus::AlreadyCredited:
        Log("user " + std::to_string(userId) + " sent a store receipt credited before");
        return Replies::Failure(StoreErrors::AlreadyCredited);
    case StoreCreditStatus::CreditRefused:
        return Replies::Failure(StoreErrors::CreditRefused);
    case StoreCreditStatus::Credited:
        break;
    }
    Log("user " + std::to_string(userId) + " store purchase credited: " + std::to_string(credit.amount));
    // The reply gives the purchasing connection its balance; the account's others hear here.
    context_.Notices().ToOtherConnections(
        client,
        {.userId = userId, .newCash = credit.balance, .changeCash = credit.amount, .reason = reasons::StorePurchase});
    // "amount" is what this purchase added and "cash" the whole balance after it: a pack of 500 on
    // a balance of 200 gives 500 and 700.
    NodeRef reply = Replies::Success();
    reply->Add("amount", credit.amount);
    reply->Add("cash", credit.balance);
    return reply;
}

} // namespace server::shop
