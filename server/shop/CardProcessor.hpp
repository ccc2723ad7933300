#pragma once

#include "server/shop/ScratchCard.hpp"

namespace server::shop {

enum class CardOutcome {
    Succeeded, // the card was valid and is spent: its coins are credited
    Failed,    // not a valid card (or spent already): nothing is credited
    Pending,   // the processor has not decided yet: the top-up stays pending
};

// Where scratch cards are checked and spent: a telco gateway in a deployment. The card's
// format has been checked and the card recorded before Submit; Submit must not log the
// serial or the number. Called on the main loop thread, so it must answer quickly (a slow
// gateway answers Pending). Exceptions are taken as a failure of the route (nothing credited,
// the top-up stays pending).
class CardProcessor {
public:
    CardProcessor() = default;
    CardProcessor(const CardProcessor&) = delete;
    CardProcessor& operator=(const CardProcessor&) = delete;
    virtual ~CardProcessor() = default;

    [[nodiscard]] virtual CardOutcome Submit(const ScratchCard& card) = 0;
};

} // namespace server::shop
