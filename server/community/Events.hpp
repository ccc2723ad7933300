#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace server::community {

// The client's kinds of event ("EventType"); the lobby's slider shows the banners.
enum class EventType : std::int32_t { Raw = 0, Banner = 1, Ingame = 2, TopCashIn = 3 };

// One event as the operators keep it. The picture is a file name of the banners' HTTP
// address (letters, digits, ".", "_", "-"); the link is empty or an http(s) address.
struct LobbyEvent {
    std::int64_t id = 0;
    std::string title{};
    EventType type = EventType::Banner;
    bool isNew = false;
    bool isHot = false;
    std::string picture{};
    std::string link{};
    std::string info{};
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
};

// The lobby's events. Runs inside the caller's transaction; failures throw SqliteError (also
// for an event that breaks the table's rules).
class Events final {
public:
    // The most events one reply lists.
    static constexpr std::int64_t Listed = 20;

    Events() = delete;

    // Its id.
    static std::int64_t Add(accounts::AccountStore::Transaction& transaction, const LobbyEvent& event);
    // The events running at nowMs (start and end included), in the order they were added.
    [[nodiscard]] static std::vector<LobbyEvent> Running(accounts::AccountStore::Transaction& transaction,
                                                         std::int64_t nowMs);
};

} // namespace server::community
