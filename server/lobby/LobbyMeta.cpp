#include "server/lobby/LobbyMeta.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"

#include <initializer_list>

namespace server::lobby {

using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;

namespace {

constexpr std::int32_t On = 1;
constexpr std::int32_t Off = 0;

[[nodiscard]] NodeRef Numbers(std::initializer_list<std::int32_t> values) {
    auto array = JSONArray::Make();
    for (const std::int32_t value : values) {
        array->Add(NodeRef(value));
    }
    return array;
}

// The client's own defaults: the card amounts of each telco and a bonus rate of 1 per amount.
[[nodiscard]] NodeRef EightOnes() { return Numbers({1, 1, 1, 1, 1, 1, 1, 1}); }

} // namespace

NodeRef LobbyMeta::Build(const LobbyMetaSettings& settings) {
    auto meta = JSONObject::Make();
    meta->Add("cin", Off);  // no scratch-card top-up
    meta->Add("cout", Off); // no exchange
    meta->Add("agen", Off);
    meta->Add("gico", Off); // no gift codes
    meta->Add("iap", Off);  // no store purchases
    meta->Add("vitel", On);
    meta->Add("vina", On);
    meta->Add("mobi", On);
    meta->Add("cir", 1.0F);
    meta->Add("cor", 1.15F);
    meta->Add("ali", On);
    meta->Add("arg", On);
    meta->Add("vic", Numbers({10000, 50000}));
    meta->Add("vnc", Numbers({20000, 50000}));
    meta->Add("moc", Numbers({10000, 100000}));
    for (const char* rates : {"vttr", "vnpr", "vmsr", "vttf", "vnpf", "vmsf"}) {
        meta->Add(rates, EightOnes());
    }
    meta->Add("covitel", On);
    meta->Add("covina", On);
    meta->Add("comobi", On);
    meta->Add("covic", Numbers({10000, 20000, 50000}));
    meta->Add("covnc", Numbers({20000, 50000}));
    meta->Add("comoc", Numbers({10000, 50000, 100000}));
    meta->Add("dc", settings.dailyCash);
    meta->Add("vcg", Off); // no phone verification reward
    meta->Add("code", settings.minClientVersion);
    meta->Add("ourl", accounts::Replies::Text(settings.updateUrl));
    meta->Add("aca", On);
    meta->Add("mista", 600.0F);
    meta->Add("mcita", std::int32_t{100000});
    meta->Add("mitta", std::int32_t{2});
    meta->Add("asl5", Off); // no slot games yet
    meta->Add("abc", On);   // the fish rooms
    meta->Add("atx", Off);  // no dice game yet: its launcher stays hidden
    meta->Add("adid", accounts::Replies::Text(""));
    meta->Add("adapp", accounts::Replies::Text(""));
    meta->Add("mjfb", 1.0F);
    meta->Add("mjsb", 1.0F);
    meta->Add("dbtors", JSONArray::Make()); // no agents
    return meta;
}

} // namespace server::lobby
