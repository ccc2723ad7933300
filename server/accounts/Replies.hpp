#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <string_view>

namespace server::accounts {

// Small builders shared by the account replies.
class Replies final {
public:
    Replies() = delete;

    // {"ok": true, "err": 0}; "ok" travels as a BoolValue, as the client's boolean read needs.
    [[nodiscard]] static Kestrum::NodeRef Success();
    // {"ok": true, "err": 0, "data": data}.
    [[nodiscard]] static Kestrum::NodeRef Success(const Kestrum::NodeRef& data);
    // {"ok": false, "err": code}.
    [[nodiscard]] static Kestrum::NodeRef Failure(std::int32_t code);
    // A String scalar holding exactly the text. Texts the server sends are never typed by
    // guessing, so a nickname of digits or a name with a leading zero keeps its text.
    [[nodiscard]] static Kestrum::NodeRef Text(std::string_view text);
};

} // namespace server::accounts
