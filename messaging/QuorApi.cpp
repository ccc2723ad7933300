#include "messaging/QuorApi.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/web/CurlWebClient.hpp"

namespace RozIz::Libs {
namespace {

std::shared_ptr<platform::web::WebClient>& Client() {
    static std::shared_ptr<platform::web::WebClient> client;
    return client;
}

platform::web::WebClient& CurrentClient() {
    if (Client() == nullptr) {
        Client() = std::make_shared<platform::web::CurlWebClient>();
    }
    return *Client();
}

// Written by hand: typed by content, a password of digits would be written as a number.
std::string LoginBody(std::string_view userName, std::string_view password) {
    std::string body = "{\"username\":\"";
    Kestrum::JSON::AppendEscaped(body, userName);
    body += "\",\"password\":\"";
    Kestrum::JSON::AppendEscaped(body, password);
    body += "\"}";
    return body;
}

} // namespace

void QuorApi::SetWebClient(std::shared_ptr<platform::web::WebClient> client) { Client() = std::move(client); }

std::optional<std::string> QuorApi::Get(std::string_view address) {
    return CurrentClient().Send({.method = "GET", .url = std::string(address), .body = {}, .headers = {}});
}

Kestrum::NodeRef QuorApi::Login(std::string_view userName, std::string_view password) {
    if (userName.empty() || password.empty()) {
        return {};
    }
    const platform::web::WebRequest request{
        .method = "POST",
        .url = "https://" + host + ":" + std::to_string(port) + "/lobby/login",
        .body = LoginBody(userName, password),
        .headers = {"Content-Type: application/json"},
    };
    const std::optional<std::string> reply = CurrentClient().Send(request);
    if (!reply) {
        return {};
    }
    try {
        return Kestrum::JSON::Parse(*reply);
    } catch (const Kestrum::JSONError&) {
        return {};
    }
}

} // namespace RozIz::Libs
