#pragma once

#include <string>

namespace platform::services {

// One product of the phone store's catalogue, as registered by id at initialisation.
struct StoreProduct {
    // The id the program registered (the game server's "productId").
    std::string definitionId;
    // The store's own id for it.
    std::string storeSpecificId;
    bool availableToPurchase = false;
    // After a completed purchase: a JSON object whose "Payload" member is JSON text with the
    // members "json" (the store's signed purchase data) and "signature". Else empty.
    std::string receipt;
};

} // namespace platform::services
