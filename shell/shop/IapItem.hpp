#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"

#include <cstdint>
#include <string>

namespace platform::ui {
class ComponentRegistry;
class Text;
} // namespace platform::ui

namespace shell::shop {

class IapPurchase;

// One coin pack of the store page: its coins, its price and the button that buys it through
// the shop's IapPurchase (found above the row when it wakes). Main thread only.
class IapItem final : public platform::ui::Controller {
public:
    // Registers "IapItem": the texts "cashText" and "priceText", the operation "BuyItem".
    static void Register(platform::ui::ComponentRegistry& registry);

    // The currency of the price.
    std::string dv = "VNĐ";
    std::string productId;

    // The coins grouped + the currency word; the price grouped + dv.
    void SetInfo(std::int64_t cash, std::int64_t price, const std::string& product);
    void BuyItem();

protected:
    void OnAwake() override;

private:
    platform::engine::Handle<platform::ui::Text> cashText;
    platform::engine::Handle<platform::ui::Text> priceText;
    platform::engine::Handle<IapPurchase> iapPurchase;
};

} // namespace shell::shop
