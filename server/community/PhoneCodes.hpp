#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server::community {

// The one-time code a player asked for: the number it was sent to, only a keyed digest of the
// code, when it was sent, until when it holds and the tries it has left.
struct PhoneCode {
    std::string phone{};
    std::vector<unsigned char> digest{};
    std::int64_t sentMs = 0;
    std::int64_t expiresMs = 0;
    std::int32_t triesLeft = 0;
};

// One pending code per account. Runs inside the caller's transaction; failures throw SqliteError.
class PhoneCodes final {
public:
    PhoneCodes() = delete;

    [[nodiscard]] static std::optional<PhoneCode> Of(accounts::AccountStore::Transaction& transaction,
                                                     std::int64_t userId);
    // Replaces the account's code.
    static void Put(accounts::AccountStore::Transaction& transaction, std::int64_t userId, const PhoneCode& code);
    static void SetTriesLeft(accounts::AccountStore::Transaction& transaction, std::int64_t userId, std::int32_t tries);
    static void Remove(accounts::AccountStore::Transaction& transaction, std::int64_t userId);
};

} // namespace server::community
