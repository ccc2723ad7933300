/*
 * Decides a test card's outcome from its number alone, without keeping any state, so the same card
 * gets the same answer each time.
 */
#include "server/shop/TestCardProcessor.hpp"

#include <algorithm>

namespace server::shop {

namespace {

// all_of is true for an empty range, so without the first test a card with no number would
// succeed.
[[nodiscard]] bool AllDigits(const std::string& number, char digit) {
    return !number.empty() && std::ranges::all_of(number, [digit](char c) { return c == digit; });
}

} // namespace

CardOutcome TestCardProcessor::Submit(const ScratchCard& card) {
    if (AllDigits(card.number, '1')) {
        return CardOutcome::Succeeded;
    }
    if (AllDigits(card.number, '3')) {
        return CardOutcome::Pending;
    }
    return CardOutcome::Failed;
}

} // namespace server::shop
