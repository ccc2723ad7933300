#pragma once

#include "server/shop/CardProcessor.hpp"

namespace server::shop {

// The local server's card processor: it has no telco gateway, so it knows only test cards.
// Whatever the serial, a card number of nothing but 1s succeeds (Viettel "1111111111111"),
// one of nothing but 3s stays pending for good, and every other card fails (documented as
// nothing but 2s). See server/README.md.
class TestCardProcessor final : public CardProcessor {
public:
    [[nodiscard]] CardOutcome Submit(const ScratchCard& card) override;
};

} // namespace server::shop
