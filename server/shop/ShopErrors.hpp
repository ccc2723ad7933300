#pragma once

#include <cstdint>

// The "err" codes of the shop's routes. The recharge and exchange screens turn some codes
// into texts of their own (noted beside them); the router's codes (401, 500, 501) are in
// server/routing/RouterErrors.hpp. See server/README.md.
namespace server::shop::errors {

// "cardIn".
struct CardIn {
    // A member missing or malformed, an unknown telco, an amount the telco does not take, a
    // card the processor refused, or the balance owned by a table: the screen shows "msg"
    // (the reply carries one where the player can act on it).
    static constexpr std::int32_t Refused = -1;
    static constexpr std::int32_t SameSerialAndNumber = 4;
    // The telco takes no cards now ("... đang bảo trì") and the card's format is wrong.
    static constexpr std::int32_t ViettelOff = 5;
    static constexpr std::int32_t ViettelFormat = 6;
    static constexpr std::int32_t MobifoneOff = 7;
    static constexpr std::int32_t MobifoneFormat = 8;
    static constexpr std::int32_t VinaphoneOff = 9;
    static constexpr std::int32_t VinaphoneFormat = 10;
    // The card was sent before (by anyone).
    static constexpr std::int32_t Duplicate = 11;
};

// "giftCode": the screen shows "Giftcode không tồn tại hoặc đã được sử dụng" for all of
// these (it keeps -2 and -3 for a wrong confirmation code, which this server never asks for).
struct GiftCode {
    static constexpr std::int32_t Unknown = -1; // missing, no such code, or no use left
    static constexpr std::int32_t UsedByAccount = 1;
    static constexpr std::int32_t AtTable = 2;       // a table owns the balance
    static constexpr std::int32_t CreditRefused = 3; // the balance would overflow
};

// "verifyGoogle": the screen shows "Nạp thất bại, vui lòng thử lại" for all of these, and
// the purchase stays pending in the phone's store.
struct Store {
    static constexpr std::int32_t Invalid = -1;       // a member missing or malformed
    static constexpr std::int32_t BadSignature = 1;   // the store's key did not sign the data
    static constexpr std::int32_t NotPurchased = 2;   // the data is no completed purchase
    static constexpr std::int32_t UnknownProduct = 3; // no such product of that package
    static constexpr std::int32_t AlreadyCredited = 4;
    static constexpr std::int32_t AtTable = 5;       // a table owns the balance: sent again later
    static constexpr std::int32_t CreditRefused = 6; // the balance would overflow
    static constexpr std::int32_t NoStoreKey = 7;    // the server has no store key set
};

// "cashOut".
struct CashOut {
    // A member missing or malformed, an unknown telco, no card of the telco at that price
    // (the screen shows nothing).
    static constexpr std::int32_t Invalid = -1;
    static constexpr std::int32_t Insufficient = 1; // "Số dư tài khoản không đủ ..."
    static constexpr std::int32_t AtTable = 2;      // "Lỗi hệ thống, vui lòng thử lại sau"
};

// "cancelCashOut": the screen shows nothing for these.
struct CancelCashOut {
    static constexpr std::int32_t Invalid = -1;
    // No pending exchange of the account with that id and price: cancelled before, given,
    // or another's.
    static constexpr std::int32_t Refused = 1;
    static constexpr std::int32_t AtTable = 2;
    static constexpr std::int32_t CreditRefused = 3; // the balance would overflow
};

} // namespace server::shop::errors
