#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace shell::shop {

// What the recharge popup and the store purchases tell the player. Pure functions.
class RechargeTexts final {
public:
    RechargeTexts() = delete;

    static constexpr std::string_view CardNumberMissing = "Vui lòng nhập mã thẻ";
    static constexpr std::string_view SerialMissing = "Vui lòng nhập số seri";
    static constexpr std::string_view CardTaken =
        "Thẻ đã được hệ thống tiếp nhận, quý khách vui lòng đợi để hệ thống xử lý!";
    static constexpr std::string_view GiftCodeMissing = "Vui lòng nhập giftcode";
    static constexpr std::string_view GiftCodeWrongCaptcha = "Sai mã xác nhận, vui lòng thử lại";
    static constexpr std::string_view GiftCodeUnknown = "Giftcode không tồn tại hoặc đã được sử dụng";
    static constexpr std::string_view CatalogueFailed = "Có lỗi xảy ra, vui lòng thử lại sau";
    static constexpr std::string_view PurchaseVerifyFailed = "Nạp thất bại, vui lòng thử lại";
    // Shown on the store page when the device has no phone store.
    static constexpr std::string_view StoreUnavailable = "Cửa hàng ứng dụng không khả dụng trên thiết bị này";

    // The history's status words of a card top-up: 0 none, 1 done, 100 pending, else failed.
    static constexpr std::string_view StatusDone = "Thành công";
    [[nodiscard]] static std::string_view CardStatus(std::int32_t status);

    // The alert of a refused "cardIn" reply, by its "err" (and, for -1 and -102, its "msg").
    // Throws Kestrum::JSONError when "err" or "msg" does not read.
    [[nodiscard]] static std::string CardRefused(const Kestrum::NodeRef& reply);
    // A refused "giftCode" reply's alert, by its "err".
    [[nodiscard]] static std::string_view GiftCodeRefused(std::int32_t err);
    // "Bạn đã được cộng " + the amount grouped + " vào tài khoản".
    [[nodiscard]] static std::string GiftCodeCredited(std::int64_t amount);
    // "Bạn được cộng " + the amount grouped + " " + the currency word + " vào tài khoản".
    [[nodiscard]] static std::string PurchaseCredited(std::int64_t amount);
    // "Nạp thất bại vui lòng thử lại: " + the store's name of the reason.
    [[nodiscard]] static std::string PurchaseFailed(std::string_view reason);
    // A history row's details: the time, telco and amount, serial and card number.
    [[nodiscard]] static std::string HistoryDetail(std::string_view time, std::string_view telco,
                                                   std::string_view amount, std::string_view seri,
                                                   std::string_view cardNumber);
};

} // namespace shell::shop
