#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace RozIz::WebService {

// An agent of the service switches: "id", "name", "phone", "add", "fb", "lv". A text the
// server left out stays absent (not empty); a number it left out is 0.
class Distributor {
public:
    Distributor() = default;
    Distributor(std::int64_t id, std::string name, std::string phoneNumber, std::string address, std::string fbUrl,
                std::uint8_t level);

    [[nodiscard]] std::int64_t Id() const { return id_; }
    void SetId(std::int64_t id) { id_ = id; }
    [[nodiscard]] const std::optional<std::string>& Name() const { return name_; }
    void SetName(std::optional<std::string> name) { name_ = std::move(name); }
    [[nodiscard]] const std::optional<std::string>& PhoneNumber() const { return phoneNumber_; }
    void SetPhoneNumber(std::optional<std::string> phone) { phoneNumber_ = std::move(phone); }
    [[nodiscard]] const std::optional<std::string>& Address() const { return address_; }
    void SetAddress(std::optional<std::string> address) { address_ = std::move(address); }
    [[nodiscard]] const std::optional<std::string>& FbUrl() const { return fbUrl_; }
    void SetFbUrl(std::optional<std::string> url) { fbUrl_ = std::move(url); }
    [[nodiscard]] std::uint8_t Level() const { return level_; }
    void SetLevel(std::uint8_t level) { level_ = level; }

    // Reads every property from the agent's object; a malformed number throws the node
    // library's JSONError.
    void ParseJson(const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef ToJson() const;

private:
    std::int64_t id_ = 0;
    std::optional<std::string> name_;
    std::optional<std::string> phoneNumber_;
    std::optional<std::string> address_;
    std::optional<std::string> fbUrl_;
    std::uint8_t level_ = 0;
};

} // namespace RozIz::WebService
