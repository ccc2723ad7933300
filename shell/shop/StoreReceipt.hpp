#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell::shop {

// What "verifyGoogle" sends of a store receipt. Never logged: it is the proof of a payment.
struct StoreReceipt {
    // The store's signed purchase data and its signature, as texts.
    std::string signedData;
    std::string signature;

    // A receipt is a JSON object whose "Payload" member is JSON text with "json" and
    // "signature". Each of those is its value when it is a text, its JSON text when it is
    // something else, and "{}" (an empty object's text) when it is missing. nullopt when the
    // receipt or its payload does not read as JSON.
    [[nodiscard]] static std::optional<StoreReceipt> Read(std::string_view receipt);
};

} // namespace shell::shop
