#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/accounts/PasswordHasher.hpp"
#include "server/accounts/WorkerPool.hpp"
#include "server/routing/PendingReply.hpp"
#include "server/routing/Service.hpp"

#include <cstdint>
#include <unordered_set>

namespace server::cardrooms {

// The card-room browser's routes, for a signed-in connection: "rs103" lists a game's rooms of
// a rank ("gid", "rank"), "rs102" joins one ("gid", "rid", "password", "toView"), checking a
// locked room's password against its hash. The card game itself is not hosted here: a join
// that succeeds seats nobody, so every room lists 0 players. Replies carry the card-game
// server's "code" (Code below) in place of "ok" and "err". A locked room's password is
// verified on the password workers (Argon2id is slow by design), one at a time per
// connection (Code::Busy meanwhile), and the reply goes once it is done. Applies the rooms'
// table at construction. The store and the workers must outlive the service. Main loop thread.
class CardRoomService final : public routing::Service {
public:
    struct Code {
        static constexpr std::int32_t Ok = 200;
        static constexpr std::int32_t Invalid = 400;       // a member missing or out of range
        static constexpr std::int32_t WrongPassword = 401; // a locked room, a password that does not verify
        static constexpr std::int32_t NoRoom = 404;        // no room of that game and id
        static constexpr std::int32_t Busy = 429;          // a password of the connection is being checked
    };
    // The most rooms one list holds.
    static constexpr std::int64_t ListMax = 50;

    // Throws what the store's transaction throws, and std::runtime_error for a table made by
    // a newer server.
    CardRoomService(accounts::AccountStore& store, accounts::WorkerPool& passwordWorkers);

    void AddRoutes(routing::RouteTable& routes) override;

private:
    [[nodiscard]] Kestrum::NodeRef List(const Kestrum::NodeRef& data);
    void Join(const routing::ClientSession& client, const Kestrum::NodeRef& data, const routing::PendingReply& reply);

    accounts::AccountStore& store_;
    accounts::WorkerPool& passwordWorkers_;
    // Connections with a room password on the workers.
    std::unordered_set<net::ClientId> checking_;
};

} // namespace server::cardrooms
