/*
 * Builds every reply from one good sign-in by laying a few members over it, so each case differs
 * from the good one only in the members it names. HostileSignIns pairs those replies with a name
 * and with whether the whole reply is to be refused.
 */
#include "tests/kit/HostileSignIns.hpp"

#include "messaging/json/JSON.hpp"

namespace testkit {

using Kestrum::NodeRef;

NodeRef GoodSignIn() {
    return Kestrum::JSON::Parse(R"({"ok": true, "username": "camap", "password": "tok-1", "userId": 42,
        "avatar": "3", "cash": 5000, "nickname": "Cá Mập", "level": 2,
        "meta": {"cin": 0, "code": 1}, "config": {"SnipeCost": 25}})");
}

NodeRef GoodSignInWith(std::string_view overrides) {
    // Parsed anew on each call, so changing one reply leaves the others as they were.
    NodeRef reply = GoodSignIn();
    const NodeRef changes = Kestrum::JSON::Parse(overrides);
    // Works on top-level members only and does not merge: an override of "meta" with "cin" and
    // "dc" loses the good reply's "code". A key the good reply lacks, such as "cardin", is added.
    for (const std::string& key : changes->Keys()) {
        reply->Add(key, changes[key]);
    }
    return reply;
}

std::vector<HostileSignIn> HostileSignIns() {
    // Cases count as not refused unless they say so; the two with a wrong "ok" do.
    const auto with = [](std::string name, std::string_view overrides, bool refused = false) {
        return HostileSignIn{std::move(name), GoodSignInWith(overrides), refused};
    };
    return {
        with("meta number past 64 bits", R"({"meta": {"cin": 0, "code": 123456789012345678901234567890}})"),
        with("meta 40-digit text", R"({"meta": {"cin": 0, "dc": "1234567890123456789012345678901234567890"}})"),
        with("meta agent level past a byte", R"({"meta": {"cin": 0, "dbtors": [{"id": 1}, {"lv": 300}]}})"),
        with("config Infinity", R"({"config": {"SnipeCost": 25, "ScreenW": "Infinity"}})"),
        with("config NaN", R"({"config": {"TableStartingBlinds": [5], "FeeRate": "NaN"}})"),
        with("config empty text", R"({"config": {"SnipeCost": 25, "MAX_BOUND_TIME": ""}})"),
        with("config seats that are not objects", R"({"config": {"SnipeCost": 25, "playerPos": [{"x": 1}, 2]}})"),
        with("userId a word", R"({"userId": "abc"})"),
        with("cash past 64 bits", R"({"cash": 99999999999999999999})"),
        with("level a word", R"({"level": "high"})"),
        with("cardin past 64 bits", R"({"cardin": 99999999999999999999})"),
        with("onlineTime a word", R"({"onlineTime": "long"})"),
        with("ok an integer", R"({"ok": 1})", true),
        with("ok a word", R"({"ok": "yes"})", true),
    };
}

} // namespace testkit
