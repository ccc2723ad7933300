#include "shell/shop/StoreReceipt.hpp"

#include "messaging/json/JSON.hpp"

namespace shell::shop {
namespace {

using Kestrum::NodeRef;

std::string MemberText(const NodeRef& payload, std::string_view key) {
    if (!payload->HasKey(key)) {
        return Kestrum::JSONObject::Make()->ToString();
    }
    return payload[key].ToText().value_or("");
}

} // namespace

std::optional<StoreReceipt> StoreReceipt::Read(std::string_view receipt) {
    try {
        const NodeRef outer = Kestrum::JSON::Parse(receipt);
        const NodeRef payload = Kestrum::JSON::Parse(outer["Payload"].ToText().value_or(""));
        return StoreReceipt{.signedData = MemberText(payload, "json"), .signature = MemberText(payload, "signature")};
    } catch (const Kestrum::JSONError&) {
        return std::nullopt;
    }
}

} // namespace shell::shop
