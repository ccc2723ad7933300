/*
 * Answers the card room requests: listing the rooms of a game and rank, and joining or watching
 * one room. Both check the request's fields first and then read the room table in a short store
 * transaction. Joining a locked room goes on to a worker thread for the password check, and its
 * reply is sent from the completion. Until then the client's id stays in checking_, which limits
 * each client to one check at a time.
 */
#include "server/cardrooms/CardRoomService.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/cardrooms/CardRoomSchema.hpp"
#include "server/cardrooms/CardRooms.hpp"

#include <limits>
#include <string>

namespace server::cardrooms {

using accounts::RequestFields;
using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;

namespace {

// These bounds repeat the CHECK constraints on gameId and rank in the schema, so a change to one
// needs the other.
constexpr std::int64_t GameIds = 7; // the client's GameId values 1 to 7
constexpr std::int64_t Ranks = 100;

[[nodiscard]] NodeRef Answer(std::int32_t code) {
    auto reply = JSONObject::Make();
    reply->Add("code", code);
    return reply;
}

// Both ends are included, and an absent value stays absent, so callers test once for missing and
// out of range. The cast loses nothing as long as the bounds themselves fit in 32 bits.
[[nodiscard]] std::optional<std::int32_t> InRange(const std::optional<std::int64_t>& value, std::int64_t low,
                                                  std::int64_t high) {
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

} // namespace

CardRoomService::CardRoomService(accounts::AccountStore& store, accounts::WorkerPool& passwordWorkers)
    : store_(store), passwordWorkers_(passwordWorkers) {
    // The table is brought up to date here, before AddRoutes can register a handler that queries
    // it.
    auto transaction = store_.Begin();
    CardRoomSchema::Apply(transaction.Connection());
    transaction.Commit();
}

// "rs102" is deferred because its answer may have to wait for a worker, while "rs103" returns its
// reply directly. The handlers capture this, so the service must outlive their use.
void CardRoomService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("rs103", Access::SignedIn, [this](ClientSession&, const NodeRef& data) { return List(data); });
    routes.AddDeferredRequest("rs102", Access::SignedIn,
                              [this](ClientSession& client, const NodeRef& data, const routing::PendingReply& reply) {
                                  Join(client, data, reply);
                              });
}

NodeRef CardRoomService::List(const NodeRef& data) {
    const auto game = InRange(RequestFields::Long(data, "gid"), 1, GameIds);
    const auto rank = InRange(RequestFields::Long(data, "rank"), 0, Ranks);
    if (!game || !rank) {
        return Answer(Code::Invalid);
    }
    auto transaction = store_.Begin();
    const auto rooms = CardRooms::List(transaction, *game, *rank, ListMax);
    // Ends the transaction before the reply is built, so it lasts no longer than the query.
    transaction.Commit();
    auto items = JSONArray::Make();
    for (const CardRoom& room : rooms) {
        auto item = JSONObject::Make();
        item->Add("id", static_cast<std::int32_t>(room.id));
        item->Add("blind", room.blind);
        item->Add("name", accounts::Replies::Text(room.name));
        item->Add("numberOfPlayer", std::int32_t{0});
        item->Add("maxPlayer", room.maxPlayer);
        item->Add("isLock", room.passwordHash.has_value());
        items->Add(NodeRef(item));
    }
    NodeRef reply = Answer(Code::Ok);
    reply->Add("data", NodeRef(items));
    return reply;
}

void CardRoomService::Join(const ClientSession& client, const NodeRef& data, const routing::PendingReply& reply) {
    const auto game = InRange(RequestFields::Long(data, "gid"), 1, GameIds);
    const auto roomId = RequestFields::Long(data, "rid");
    // A missing key gets a default, an empty password or false, while a key with an unusable value
    // gives nullopt and is answered as Invalid below. A "toView" of 2 is therefore refused, not
    // read as false.
    const auto password = data->HasKey("password") ? RequestFields::Text(data, "password") : std::string();
    const auto toView = data->HasKey("toView") ? RequestFields::Flag(data, "toView") : false;
    if (!game || !roomId || *roomId <= 0 || !password || !toView) {
        reply.Send(Answer(Code::Invalid));
        return;
    }
    auto transaction = store_.Begin();
    const auto room = CardRooms::Find(transaction, *game, *roomId);
    transaction.Commit();
    if (!room) {
        reply.Send(Answer(Code::NoRoom));
        return;
    }
    const std::string who = "cardrooms: user " + std::to_string(client.account.userId);
    const std::string where = " room " + std::to_string(room->id);
    const std::string joins = *toView ? " watches" : " joined";
    // An open room is answered at once, and a password sent along is ignored.
    if (!room->passwordHash) {
        platform::log::Debug(who + joins + where);
        reply.Send(Answer(Code::Ok));
        return;
    }
    // Watching a locked room needs its password as much as sitting in it.
    if (!checking_.insert(client.id).second) {
        // The insert fails when this client's earlier check has not been completed yet; that check
        // keeps its entry and will still send its own reply.
        reply.Send(Answer(Code::Busy));
        return;
    }
    // Argon2id is slow by design, so it must not run on the calling thread. Both lambdas hold
    // copies, including the client's id, because the client and room references may be gone when
    // they run.
    passwordWorkers_.Submit<bool>(
        // Stateless: the hash names its own limits.
        [hash = *room->passwordHash, typed = *password] {
            return accounts::PasswordHasher(accounts::PasswordHashLimits::Minimum()).Verify(hash, typed);
        },
        [this, id = client.id, reply, who, where, joins](std::optional<bool> verified) {
            // Runs on the thread that delivers completions, the same one that submits, so
            // checking_ needs no lock. Erasing comes before the result is looked at, so the client
            // can try again after any outcome.
            checking_.erase(id);
            // The result is empty when the check threw, and that counts as a refusal.
            if (!verified.value_or(false)) {
                platform::log::Debug(who + " refused" + where + ": wrong password");
                reply.Send(Answer(Code::WrongPassword));
                return;
            }
            platform::log::Debug(who + joins + where);
            reply.Send(Answer(Code::Ok));
        });
}

} // namespace server::cardrooms
