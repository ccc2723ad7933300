/*
 * Converts one agent between its fields and a JSON object with six short keys. ParseJson and
 * ToJson must name the same keys, or a written agent does not read back.
 */
#include "messaging/Distributor.hpp"

#include "messaging/json/JSONObject.hpp"

namespace RozIz::WebService {

using Kestrum::NodeRef;

Distributor::Distributor(std::int64_t id, std::string name, std::string phoneNumber, std::string address,
                         std::string fbUrl, std::uint8_t level)
    : id_(id),
      name_(std::move(name)),
      phoneNumber_(std::move(phoneNumber)),
      address_(std::move(address)),
      fbUrl_(std::move(fbUrl)),
      level_(level) {}

// A throw at "lv" leaves the five fields before it already overwritten; LobbyConfig::Read parses
// into a local Distributor, which is lost with the throw.
void Distributor::ParseJson(const NodeRef& data) {
    id_ = data["id"]->AsLong();
    name_ = data["name"].ToText();
    phoneNumber_ = data["phone"].ToText();
    address_ = data["add"].ToText();
    fbUrl_ = data["fb"].ToText();
    level_ = data["lv"]->AsByte();
}

NodeRef Distributor::ToJson() const {
    auto object = Kestrum::JSONObject::Make();
    object->Add("id", id_);
    object->Add("name", name_);
    object->Add("phone", phoneNumber_);
    object->Add("add", address_);
    object->Add("fb", fbUrl_);
    object->Add("lv", level_);
    return object;
}

} // namespace RozIz::WebService
