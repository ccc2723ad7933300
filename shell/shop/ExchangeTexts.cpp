/*
 * Builds the Vietnamese wording for exchanging coins for phone cards: the offer labels, the
 * confirmation question, refusals, the cancellation notice and the history rows. The functions
 * keep no state and do not call one another; they take plain numbers and text, or in one case the
 * server's reply, and hand back finished text. Amounts are formatted by StringUtil, and the
 * currency word is taken from CPlayer::MONEY at the time of the call.
 */
#include "shell/shop/ExchangeTexts.hpp"

#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"

namespace shell::shop {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::StringUtil;

} // namespace

std::string ExchangeTexts::CardAmount(std::int64_t vnd) { return StringUtil::FormatNumber(vnd) + " VND"; }

std::string ExchangeTexts::CardPrice(std::int64_t gold) {
    return StringUtil::abbreviateNumber(static_cast<double>(gold), 2) + " GOLD";
}

std::string ExchangeTexts::Confirm(std::int64_t gold, std::string_view telco, std::int64_t vnd) {
    return "Xác nhận dùng " + StringUtil::FormatNumber(gold) + " " + CPlayer::MONEY + " để đổi vật phẩm " +
           std::string(telco) + " " + StringUtil::FormatNumber(vnd) + "?";
}

std::optional<std::string> ExchangeTexts::Refused(const Kestrum::NodeRef& reply) {
    // "err" is read first and "require" only under code 11, so the other refusals do not depend on
    // that member being there.
    switch (reply["err"].To<std::int32_t>()) {
    case 1:
        return std::string(BalanceTooLow);
    case 2:
        return "Lỗi hệ thống, vui lòng thử lại sau";
    case 11:
        return "Số dư tài khoản hiện tại không đủ. Số dư tài khoản sau khi mở phải còn lại tối thiểu là " +
               StringUtil::FormatNumber(reply["require"].To<std::int64_t>()) + " " + CPlayer::MONEY;
    case 12:
        return "Bạn đã bị khoá tính năng đổi sò, vui lòng liên hệ với BQT để được giải quyết";
    case 13:
        return "Hôm nay bạn đã mở hết, vui lòng quay lại vào ngày mai";
    // An unlisted code, 0 included, gives no text, so a new server code stays silent until it gets
    // a case here.
    default:
        return std::nullopt;
    }
}

std::string ExchangeTexts::Cancelled(std::int64_t price) {
    return "Hủy đổi thưởng thành công, bạn được hoàn lại " + StringUtil::FormatNumber(price) + " " + CPlayer::MONEY;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view ExchangeTexts::Status(std::int32_t status) {
    switch (status) {
    case 0:
        return "Chờ duyệt";
    case 1:
        return "Thành công";
    case 2:
        return "Hủy \n Được hoàn tiền";
    case 3:
        return "Hủy";
    // Also taken for negative and unknown values; HistoryExchange offers its cancel button for
    // these as it does for 0.
    default:
        return "Đang xử lý";
    }
}

std::string ExchangeTexts::Card(std::string_view telcoUpper, std::string_view prize, std::string_view seri,
                                std::string_view pin) {
    return "Thẻ cào " + std::string(telcoUpper) + " " + std::string(prize) + " \n Seri: " + std::string(seri) +
           " \n Mã thẻ: " + std::string(pin);
}

} // namespace shell::shop
