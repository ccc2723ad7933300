#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/web/WebClient.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace RozIz::Libs {

// A stand-alone login against the web lobby, over TLS, with the credentials in the request
// body (never in the address). Blocks the calling thread; nothing of the client calls it.
class QuorApi {
public:
    QuorApi() = delete;

    // The web lobby's address: settings.
    static inline std::string host = "127.0.0.1";
    static inline int port = 8088;

    // The reply document, or absent when the user name or password is empty (no traffic then),
    // on any web failure, or when the reply does not parse.
    [[nodiscard]] static Kestrum::NodeRef Login(std::string_view userName, std::string_view password);
    // The body of a plain GET, or nullopt on any failure.
    [[nodiscard]] static std::optional<std::string> Get(std::string_view address);

    // Replaces the web client (tests); null restores the libcurl one.
    static void SetWebClient(std::shared_ptr<platform::web::WebClient> client);
};

} // namespace RozIz::Libs
