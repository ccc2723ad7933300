#pragma once

#include "messaging/json/JSONNode.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace testkit {

// Sign-in replies of a hostile server, each a well-formed reply with one part that does not
// read, the kinds seen to end a client: numbers past 64 bits and 40-digit texts in "meta",
// "Infinity", "NaN" and empty texts in "config", seats that are not objects, a word for
// "userId", an integer for "ok". Most carry parts that do read as well, so a reader that
// applies part of a reply shows it.
struct HostileSignIn {
    std::string name;
    Kestrum::NodeRef reply;
    // "ok" is not the boolean true: a refusal, nothing is read.
    bool refused = false;
};

// A sign-in reply that reads whole: the player "camap" (id 42, 5000 coins, level 2) with a
// "meta" that turns the top-up off and a "config" of one key.
[[nodiscard]] Kestrum::NodeRef GoodSignIn();
// The good reply with each member of the JSON object `overrides` put in its place.
[[nodiscard]] Kestrum::NodeRef GoodSignInWith(std::string_view overrides);
[[nodiscard]] std::vector<HostileSignIn> HostileSignIns();

} // namespace testkit
