#include "server/shop/BalanceNotices.hpp"

#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"

#include <vector>

namespace server::shop {

void BalanceNotices::ToAccount(const BalanceChange& change) { Push(change, nullptr); }

void BalanceNotices::ToOtherConnections(const routing::ClientSession& requester, const BalanceChange& change) {
    Push(change, &requester);
}

void BalanceNotices::Push(const BalanceChange& change, const routing::ClientSession* except) {
    if (change.changeCash == 0) {
        return;
    }
    std::vector<const routing::ClientSession*> listeners;
    clients_.ForEach([&](routing::ClientSession& session) {
        if (&session != except && session.SignedIn() && session.account.userId == change.userId) {
            listeners.push_back(&session);
        }
    });
    if (listeners.empty()) {
        return;
    }
    auto body = Kestrum::JSONObject::Make();
    body->Add("userid", change.userId);
    body->Add("newCash", change.newCash);
    body->Add("changeCash", change.changeCash);
    body->Add("reason", accounts::Replies::Text(change.reason));
    const Kestrum::NodeRef push(body);
    for (const routing::ClientSession* session : listeners) {
        session->Push("reloadCash", push);
    }
}

} // namespace server::shop
