#pragma once

#include <any>
#include <functional>
#include <string_view>

namespace shell::session {

// The process-wide bus of named actions: tells whichever screen is open that a value changed.
// One listener per action name; the sender needs no screen. Payloads travel as std::any: a
// balance as std::int64_t, a count as std::int32_t, a text as std::string, none as an empty
// any. Main thread only.
class BroadcastReceiver {
public:
    using Listener = std::function<void(const std::any& payload)>;

    BroadcastReceiver() = delete;

    static constexpr std::string_view ACTION_UPDATE_CASH = "ACTION_UPDATE_CASH";
    static constexpr std::string_view ACTION_UPDATE_FULLNAME = "ACTION_UPDATE_FULLNAME";
    static constexpr std::string_view ACTION_UPDATE_AVATAR = "ACTION_UPDATE_AVATAR";
    static constexpr std::string_view ACTION_UPDATE_ANNOUNCES = "ACTION_UPDATE_ANNOUNCES";
    static constexpr std::string_view ACTION_UPDATE_SN = "ACTION_UPDATE_SN";
    static constexpr std::string_view ACTION_UPDATE_RF = "ACTION_UPDATE_RF";
    static constexpr std::string_view ACTION_UPDATE_BOMB = "ACTION_UPDATE_BOMB";
    static constexpr std::string_view ACTION_UPDATE_REMAINTIME = "ACTION_UPDATE_REMAINTIME";
    // A dice-game chat line with colour tags, the peer's texts in it escaped (RichText).
    static constexpr std::string_view ACTION_ON_CHAT_TX = "ACTION_ON_CHAT_TX";
    static constexpr std::string_view ACTION_UPDATE_CASH_TX = "ACTION_UPDATE_CASH_TX";
    static constexpr std::string_view ACTION_UPDATE_CASH_SLOT = "ACTION_UPDATE_CASH_SLOT";
    static constexpr std::string_view ACTION_UPDATE_CASH_GAME = "ACTION_UPDATE_CASH_GAME";

    // Stores the listener when the name has none; otherwise logs "Can't register broadcast."
    // and the first listener stays.
    static void Register(std::string_view action, Listener listener);
    // Removes the name's listener; logs "Broadcast not exist." when there is none.
    static void UnRegister(std::string_view action);
    // Calls the listener of exactly that name before returning; a name without one is
    // ignored. What the listener throws reaches the caller.
    static void Broadcast(std::string_view action, const std::any& payload = {});
};

} // namespace shell::session
