/*
 * Sends blocking web requests through one shared, replaceable client and turns failures into empty
 * results instead of error details. Login builds its JSON body by hand, posts it and parses the
 * reply; Get passes an address straight through. Both fetch the client at the moment of sending,
 * so a replacement takes effect from the next request.
 */
#include "messaging/QuorApi.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/web/CurlWebClient.hpp"

namespace RozIz::Libs {
namespace {

// Returned by reference so that SetWebClient and the lazy creation below write the same slot.
std::shared_ptr<platform::web::WebClient>& Client() {
    static std::shared_ptr<platform::web::WebClient> client;
    return client;
}

// The default client is made on the first request that finds the slot empty. The reference does
// not keep the client alive, so the slot must not be replaced while a Send is running.
platform::web::WebClient& CurrentClient() {
    if (Client() == nullptr) {
        Client() = std::make_shared<platform::web::CurlWebClient>();
    }
    return *Client();
}

// A JSON string as any web server reads it. The node library's text form does not serve:
// it writes \' \0 \a and \v, which standard readers refuse.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += '"';
    for (const char c : text) {
        // Plain char may be signed: the UTF-8 byte 0xC3 would then be negative and pass for a
        // control character. As unsigned it is 195 and is copied unchanged.
        const auto code = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (code < 0x20) {
                out += "\\u00";
                out += Hex[code >> 4];
                out += Hex[code & 0x0F];
            } else {
                out += c;
            }
            break;
        }
    }
    out += '"';
}

// Written by hand: typed by content, a password of digits would be written as a number.
std::string LoginBody(std::string_view userName, std::string_view password) {
    std::string body = "{\"username\":";
    AppendJsonString(body, userName);
    body += ",\"password\":";
    AppendJsonString(body, password);
    body += "}";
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
    // Host and port are read on each call, so changed settings apply to the next login.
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
