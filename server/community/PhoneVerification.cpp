/*
 * Issues and checks the one-time codes that tie a phone number to an account. Request and Confirm
 * reject malformed input first, then open one transaction, let RequestIn or ConfirmIn decide and
 * commit whatever the answer is. Both paths meet in the code row that PhoneCodes keeps per account
 * and in DigestOf, which must build the same message when a code is stored and when it is checked.
 * The key is drawn in the constructor and stays the same for the life of the object.
 */
#include "server/community/PhoneVerification.hpp"

#include "server/accounts/AccountRules.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/Sodium.hpp"
#include "server/community/PhoneCodes.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstdio>

namespace server::community {
namespace {

constexpr std::size_t CodeDigits = 6;

// Exactly six ASCII digits: "004217" passes, "4217" and "00421x" don't.
[[nodiscard]] bool IsCode(std::string_view pin) {
    return pin.size() == CodeDigits && std::ranges::all_of(pin, [](char c) { return c >= '0' && c <= '9'; });
}

// Draws evenly from 0 to 999999 and pads with zeros, so a draw of 42 becomes "000042" and IsCode
// accepts each code made here. The buffer has one byte more than the digits for the closing null.
[[nodiscard]] std::string NewCode() {
    char digits[CodeDigits + 1];
    std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(randombytes_uniform(1'000'000)));
    return digits;
}

} // namespace

PhoneVerification::PhoneVerification(accounts::AccountStore& store, const Calendar& calendar,
                                     const CommunitySettings& settings)
    : store_(store), calendar_(calendar), settings_(settings) {
    // Must come before the key is drawn: libsodium has to be initialised before its other
    // functions are used.
    accounts::EnsureSodium();
    randombytes_buf(key_.data(), key_.size());
}

std::vector<unsigned char> PhoneVerification::DigestOf(std::string_view phone, std::string_view code) const {
    // The number is part of the digest: a code is good for the number it was sent to only.
    const std::string message = std::string(phone) + ":" + std::string(code);
    std::vector<unsigned char> digest(crypto_generichash_BYTES);
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(message.data()),
                       message.size(), key_.data(), key_.size());
    return digest;
}

CodeRequest PhoneVerification::Request(std::int64_t userId, std::string_view phone) {
    if (!accounts::AccountRules::IsPhoneNumber(phone)) {
        return {.status = CodeRequestStatus::Invalid};
    }
    const std::int64_t now = calendar_.NowMs();
    auto transaction = store_.Begin();
    CodeRequest result = RequestIn(transaction, userId, phone, now);
    transaction.Commit();
    return result;
}

CodeRequest PhoneVerification::RequestIn(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                         std::string_view phone, std::int64_t now) {
    const auto account = transaction.Find(userId);
    if (!account) {
        return {.status = CodeRequestStatus::Invalid};
    }
    if (!account->phone.empty()) {
        return {.status = CodeRequestStatus::AlreadyVerified};
    }
    const auto owner = transaction.PhoneOwner(phone);
    // An owner equal to this user is no obstacle; a number held by another account is refused
    // before a code is made.
    if (owner && *owner != userId) {
        return {.status = CodeRequestStatus::PhoneTaken};
    }
    const auto pending = PhoneCodes::Of(transaction, userId);
    // The first comparison covers a clock that was set back: a sentMs in the future would
    // otherwise give a negative difference and block new codes until the clock caught up. With a
    // spacing of 60000, a code sent at 100000 blocks a request at 159999 but not one at 160000.
    if (pending && now >= pending->sentMs && now - pending->sentMs < settings_.phoneCodeSpacingMs) {
        return {.status = CodeRequestStatus::TooSoon};
    }
    std::string code = NewCode();
    // Putting the new row also restarts the expiry and the tries; the code itself leaves through
    // the result, as the row has just its digest.
    PhoneCodes::Put(transaction, userId,
                    {.phone = std::string(phone),
                     .digest = DigestOf(phone, code),
                     .sentMs = now,
                     .expiresMs = now + settings_.phoneCodeLifetimeMs,
                     .triesLeft = settings_.phoneCodeTries});
    return {.status = CodeRequestStatus::Sent, .code = std::move(code)};
}

PinCheck PhoneVerification::Confirm(std::int64_t userId, std::string_view phone, std::string_view pin) {
    if (!accounts::AccountRules::IsPhoneNumber(phone) || !IsCode(pin)) {
        return {.status = PinStatus::Invalid};
    }
    const std::int64_t now = calendar_.NowMs();
    auto transaction = store_.Begin();
    PinCheck result = ConfirmIn(transaction, userId, phone, pin, now);
    transaction.Commit();
    return result;
}

PinCheck PhoneVerification::ConfirmIn(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                      std::string_view phone, std::string_view pin, std::int64_t now) {
    const auto account = transaction.Find(userId);
    if (!account) {
        return {.status = PinStatus::Invalid};
    }
    if (!account->phone.empty()) {
        return {.status = PinStatus::AlreadyVerified};
    }
    const auto pending = PhoneCodes::Of(transaction, userId);
    // A code still holds at the very millisecond of expiresMs. Remove also runs when there is no
    // pending code.
    if (!pending || now > pending->expiresMs) {
        PhoneCodes::Remove(transaction, userId);
        return {.status = PinStatus::NoCode};
    }
    // The used-up row stays, so further attempts get this answer until the code expires or a new
    // one replaces it.
    if (pending->triesLeft <= 0) {
        return {.status = PinStatus::TooManyTries};
    }
    const auto digest = DigestOf(phone, pin);
    // A different number costs a try just as a wrong code does. The sizes are compared first
    // because sodium_memcmp reads the same length from both buffers; its running time doesn't
    // depend on where they differ.
    if (phone != pending->phone || pending->digest.size() != digest.size() ||
        sodium_memcmp(pending->digest.data(), digest.data(), digest.size()) != 0) {
        // With three tries, three wrong codes take the count from 3 to 0, and a fourth attempt is
        // refused above even with the right code.
        PhoneCodes::SetTriesLeft(transaction, userId, pending->triesLeft - 1);
        return {.status = PinStatus::WrongCode};
    }
    // Asked again because the number may have been free when the code was sent. This refusal, like
    // a failed SetPhone, leaves the code and its tries as they were.
    const auto owner = transaction.PhoneOwner(phone);
    if (owner && *owner != userId) {
        return {.status = PinStatus::PhoneTaken}; // another account verified it meanwhile
    }
    if (transaction.SetPhone(userId, phone) != accounts::UpdateStatus::Updated) {
        return {.status = PinStatus::Invalid};
    }
    // The code goes in the same transaction that sets the phone, so the two changes are committed
    // together.
    PhoneCodes::Remove(transaction, userId);
    return {.status = PinStatus::Verified, .balance = account->cash};
}

} // namespace server::community
