/*
 * Chooses and builds the Vietnamese texts that the recharge pages show. Numeric codes from the
 * server are mapped to fixed sentences, with a general sentence for codes that have no entry, and
 * amounts are formatted before they are put into a message. Nothing here keeps state, so the calls
 * can come in any order.
 */
#include "shell/shop/RechargeTexts.hpp"

#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"

#include <array>
#include <utility>

namespace shell::shop {
namespace {

using RozIz::client::StringUtil;

// "err" of a refused scratch card, the server's codes 1 to 11.
constexpr std::array<std::pair<std::int32_t, std::string_view>, 11> CardErrors{{
    {1, "Hệ thống đang bảo trì vui lòng quay lại sau!"},
    {2, "Bạn đã bị khóa nạp một ngày do nhập thẻ sai ba lần liên tiếp!"},
    {3, "Bạn đã bị khóa nạp một giờ do nhập thẻ sai định dạng ba lần liên tiếp!"},
    {4, "Số seri và mã thẻ không được giống nhau!"},
    {5, "Nhà mạng viettel đang bảo trì vui lòng nạp thời gian khác!"},
    {6, "Lỗi sai định dạng thẻ viettel.\n seri 11 hoặc 14 ký tự,mã thẻ 13 hoặc 15 ký tự"},
    {7, "Nhà mạng mobifone đang bảo trì vui lòng nạp thời gian khác!"},
    {8, "Lỗi sai định dạng thẻ mobifone.\n seri 15 ký tự. mã thẻ 12 ký tự"},
    {9, "Nhà mạng vinaphone đang bảo trì vui lòng nạp thời gian khác!"},
    {10, "Lỗi sai định dạng thẻ vinaphone.\n seri 12 hoặc 14 ký tự, mã thẻ 14 ký tự"},
    {11, "Số seri va mã thẻ đã tồn tại trong hệ thống!"},
}};
// Shown for a card refusal whose code has no entry in the table above.
constexpr std::string_view CardMaintenance = "Hệ thống đang bảo trì nạp thẻ, vui lòng thử lại sau";

} // namespace

// Status 0 yields an empty text, so its row shows no words. Any number not listed, such as 2 or
// -1, reads as failed.
std::string_view RechargeTexts::CardStatus(std::int32_t status) {
    switch (status) {
    case 0:
        return "";
    case 1:
        return StatusDone;
    case 100:
        return "Chờ duyệt";
    default:
        return "Thất bại";
    }
}

// For -1 and -102 the server's own "msg" is used; if it is absent or not readable, the result is
// empty. Other codes go through the table: 4 gives the sentence about equal serial and card
// number, while 12 has no entry and gives the maintenance text.
std::string RechargeTexts::CardRefused(const Kestrum::NodeRef& reply) {
    const auto err = reply["err"].To<std::int32_t>();
    if (err == -1 || err == -102) {
        return reply->HasKey("msg") ? reply["msg"].ToText().value_or("") : std::string();
    }
    for (const auto& [code, text] : CardErrors) {
        if (code == err) {
            return std::string(text);
        }
    }
    return std::string(CardMaintenance);
}

// Only -2 and -3 point to the captcha; every other code, whatever its cause, is reported as an
// unknown gift code.
std::string_view RechargeTexts::GiftCodeRefused(std::int32_t err) {
    return err == -2 || err == -3 ? GiftCodeWrongCaptcha : GiftCodeUnknown;
}

std::string RechargeTexts::GiftCodeCredited(std::int64_t amount) {
    return "Bạn đã được cộng " + StringUtil::FormatNumber(amount) + " vào tài khoản";
}

// Names the currency after the amount, which the gift-code text does not.
std::string RechargeTexts::PurchaseCredited(std::int64_t amount) {
    return "Bạn được cộng " + StringUtil::FormatNumber(amount) + " " + RozIz::client::CPlayer::MONEY +
           " vào tài khoản";
}

std::string RechargeTexts::PurchaseFailed(std::string_view reason) {
    return "Nạp thất bại vui lòng thử lại: " + std::string(reason);
}

// All five arguments have the same type, so two swapped by mistake would still compile. The amount
// must come already formatted; only the currency is added here.
std::string RechargeTexts::HistoryDetail(std::string_view time, std::string_view telco, std::string_view amount,
                                         std::string_view seri, std::string_view cardNumber) {
    std::string text = "Đổi thành công\nThời gian: ";
    text += time;
    text += "\nNhà mạng: ";
    text += telco;
    text += ", Mệnh giá: ";
    text += amount;
    text += " VNĐ\nSeri: ";
    text += seri;
    text += "\nMã thẻ: ";
    text += cardNumber;
    return text;
}

} // namespace shell::shop
