#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/CommunitySettings.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server::community {

enum class CodeRequestStatus { Sent, Invalid, TooSoon, AlreadyVerified, PhoneTaken };
struct CodeRequest {
    CodeRequestStatus status = CodeRequestStatus::Invalid;
    std::string code{}; // the six digits to send, when Sent
};

enum class PinStatus { Verified, Invalid, WrongCode, NoCode, TooManyTries, AlreadyVerified, PhoneTaken };
struct PinCheck {
    PinStatus status = PinStatus::Invalid;
    std::int64_t balance = 0; // when Verified
};

// Verifying a player's telephone number with a one-time code: six random digits, of which only
// a digest keyed with a secret of this process is stored (a restart voids the codes out), that
// expire after phoneCodeLifetimeMs and allow phoneCodeTries tries, the right one included; a
// new code replaces the old one, at most one per phoneCodeSpacingMs. The number must be free
// (no other account verified it) and the account must have none yet; once verified it is the
// account's "phone". Sending the code is the caller's. Main loop thread.
class PhoneVerification {
public:
    PhoneVerification(accounts::AccountStore& store, const Calendar& calendar, const CommunitySettings& settings);

    [[nodiscard]] CodeRequest Request(std::int64_t userId, std::string_view phone);
    // The code must be for this number. A wrong code uses a try; a malformed one does not.
    [[nodiscard]] PinCheck Confirm(std::int64_t userId, std::string_view phone, std::string_view pin);

private:
    // The checks and changes of Request and Confirm inside their transaction, which commits
    // whatever they answer (a wrong code uses a try).
    [[nodiscard]] CodeRequest RequestIn(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                        std::string_view phone, std::int64_t now);
    [[nodiscard]] PinCheck ConfirmIn(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                                     std::string_view phone, std::string_view pin, std::int64_t now);
    [[nodiscard]] std::vector<unsigned char> DigestOf(std::string_view phone, std::string_view code) const;

    accounts::AccountStore& store_;
    const Calendar& calendar_;
    const CommunitySettings& settings_;
    std::array<unsigned char, 32> key_{};
};

} // namespace server::community
