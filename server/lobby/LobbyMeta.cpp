/*
 * Builds the sign-in "meta" object in a single pass and keeps no state between calls. Card
 * switches, amounts, bonuses and rates are read from the shop offers in the settings, and a few
 * other keys from the settings' own fields; the remaining keys are fixed here. Switches go out as
 * the numbers 1 and 0.
 */
#include "server/lobby/LobbyMeta.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"

#include <array>
#include <span>

namespace server::lobby {

using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;

namespace {

constexpr std::int32_t On = 1;
constexpr std::int32_t Off = 0;

// An empty span gives an empty array, so a telco without amounts still has its key in the object.
[[nodiscard]] NodeRef Numbers(std::span<const std::int32_t> values) {
    auto array = JSONArray::Make();
    for (const std::int32_t value : values) {
        array->Add(NodeRef(value));
    }
    return array;
}

// The client's own default for the lists it keeps without reading them.
[[nodiscard]] NodeRef EightOnes() {
    static constexpr std::array<std::int32_t, 8> Ones = {1, 1, 1, 1, 1, 1, 1, 1};
    return Numbers(Ones);
}

[[nodiscard]] std::int32_t Switch(bool on) { return on ? On : Off; }

} // namespace

NodeRef LobbyMeta::Build(const LobbyMetaSettings& settings) {
    using shop::Telco;
    // A reference into settings, which the two lambdas below capture in turn; they must not
    // outlive this call.
    const shop::ShopOffers& cards = settings.cards;
    const auto topUp = [&](Telco telco) { return Switch(cards.Of(telco).topUp); };
    const auto exchange = [&](Telco telco) { return Switch(cards.Of(telco).exchange); };
    auto meta = JSONObject::Make();
    // Card top-up and exchange are on as a whole whatever the offers say; the switches per telco
    // further down carry the difference.
    meta->Add("cin", On);  // scratch-card top-up
    meta->Add("cout", On); // exchange
    meta->Add("agen", Off);
    meta->Add("gico", On); // gift codes
    meta->Add("iap", Switch(settings.storePurchases));
    meta->Add("vitel", topUp(Telco::Viettel));
    meta->Add("vina", topUp(Telco::Vinaphone));
    meta->Add("mobi", topUp(Telco::Mobifone));
    meta->Add("cir", cards.cashInRate);
    meta->Add("cor", cards.cashOutRate);
    meta->Add("ali", On);
    meta->Add("arg", On);
    // Amounts and bonuses are sent even for a telco whose switch is off, so a list with entries
    // doesn't mean that its cards are taken.
    meta->Add("vic", Numbers(cards.Of(Telco::Viettel).topUpAmounts));
    meta->Add("vnc", Numbers(cards.Of(Telco::Vinaphone).topUpAmounts));
    meta->Add("moc", Numbers(cards.Of(Telco::Mobifone).topUpAmounts));
    meta->Add("vttr", Numbers(cards.Of(Telco::Viettel).topUpBonusPercents));
    meta->Add("vnpr", Numbers(cards.Of(Telco::Vinaphone).topUpBonusPercents));
    meta->Add("vmsr", Numbers(cards.Of(Telco::Mobifone).topUpBonusPercents));
    for (const char* rates : {"vttf", "vnpf", "vmsf"}) {
        meta->Add(rates, EightOnes()); // no reader in the client
    }
    // Exchange has its own flag beside topUp: a telco that takes cards but gives none sends 1
    // under "vitel" and 0 under "covitel".
    meta->Add("covitel", exchange(Telco::Viettel));
    meta->Add("covina", exchange(Telco::Vinaphone));
    meta->Add("comobi", exchange(Telco::Mobifone));
    meta->Add("covic", Numbers(cards.Of(Telco::Viettel).exchangeAmounts));
    meta->Add("covnc", Numbers(cards.Of(Telco::Vinaphone).exchangeAmounts));
    meta->Add("comoc", Numbers(cards.Of(Telco::Mobifone).exchangeAmounts));
    meta->Add("dc", settings.dailyCash);
    meta->Add("vcg", Off); // no phone verification reward
    meta->Add("code", settings.minClientVersion);
    meta->Add("ourl", accounts::Replies::Text(settings.updateUrl));
    meta->Add("aca", On);
    // The literal's type is part of the value handed to Add: the F suffix passes a float, while
    // the std::int32_t forms below pass a 32-bit integer.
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
    // Added as an empty array rather than left out, so the key is present in every reply.
    meta->Add("dbtors", JSONArray::Make()); // no agents
    return meta;
}

} // namespace server::lobby
