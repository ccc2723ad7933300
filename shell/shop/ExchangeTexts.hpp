#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell::shop {

// What the exchange popup tells the player. Pure functions.
class ExchangeTexts final {
public:
    ExchangeTexts() = delete;

    static constexpr std::string_view BalanceTooLow = "Số dư tài khoản không đủ để đổi vật phẩm này";
    static constexpr std::string_view CancelLabel = "Hủy";
    static constexpr std::string_view ViewLabel = "Xem";

    // An offer's two labels: the card amount grouped + " VND"; the price abbreviated (two
    // decimals) + " GOLD".
    [[nodiscard]] static std::string CardAmount(std::int64_t vnd);
    [[nodiscard]] static std::string CardPrice(std::int64_t gold);
    // "Xác nhận dùng {gold} {money} để đổi vật phẩm {telco} {vnd}?", both amounts grouped.
    [[nodiscard]] static std::string Confirm(std::int64_t gold, std::string_view telco, std::int64_t vnd);
    // The alert of a refused "cashOut" reply by its "err" ("require" for 11); nullopt for the
    // codes that show nothing. Throws Kestrum::JSONError when a member it needs does not read.
    [[nodiscard]] static std::optional<std::string> Refused(const Kestrum::NodeRef& reply);
    // "Hủy đổi thưởng thành công, bạn được hoàn lại " + the price grouped + the currency word.
    [[nodiscard]] static std::string Cancelled(std::int64_t price);
    // A history row's status words: 0 pending, 1 given, 2 refunded, 3 cancelled, else in hand.
    [[nodiscard]] static std::string_view Status(std::int32_t status);
    // "Thẻ cào {TELCO} {prize} \n Seri: {seri} \n Mã thẻ: {pin}" (line breaks for \n).
    [[nodiscard]] static std::string Card(std::string_view telcoUpper, std::string_view prize, std::string_view seri,
                                          std::string_view pin);
};

} // namespace shell::shop
