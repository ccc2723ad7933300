#include "shell/community/ProfileChecks.hpp"

#include "platform/ui/Utf16.hpp"

#include <algorithm>

namespace shell::community::profile {
namespace {

[[nodiscard]] bool LengthOutside(std::string_view text) {
    const std::size_t length = platform::ui::utf16::Length(text);
    return length < MinLength || length > MaxLength;
}

// Bytes of UTF-8 outside ASCII stand for characters that become "?": never allowed.
[[nodiscard]] bool AllOf(std::string_view text, bool (*allowed)(char)) { return std::ranges::all_of(text, allowed); }

[[nodiscard]] bool IsDigit(char c) { return c >= '0' && c <= '9'; }
[[nodiscard]] bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

std::optional<std::string_view> PasswordProblem(std::string_view oldPass, std::string_view newPass,
                                                std::string_view confirm, std::string_view nickname) {
    if (oldPass.empty()) {
        return "Vui lòng nhập mật khẩu cũ";
    }
    if (newPass.empty()) {
        return "Vui lòng nhập mật khẩu mới";
    }
    if (confirm != newPass) {
        return "Mật khẩu không trùng khớp";
    }
    if (LengthOutside(newPass)) {
        return "Mật khẩu có độ dài từ 6 - 20 ký tự";
    }
    if (newPass == nickname) {
        return "Mật khẩu không được trùng với Nickname";
    }
    return std::nullopt;
}

std::optional<std::string_view> NicknameProblem(std::string_view nickname, std::string_view userName) {
    if (nickname.empty()) {
        return "Vui lòng nhập tên hiển thị";
    }
    if (!ValidText(nickname)) {
        return "Tên hiển thị không được chứa ký tự đặc biệt và khoảng trắng";
    }
    if (nickname == userName) {
        return "Tên hiển thị trùng với tên đăng nhập, vui lòng chọn tên khác";
    }
    if (LengthOutside(nickname)) {
        return "Tên hiển thị chỉ từ 6 - 20 ký tự";
    }
    return std::nullopt;
}

bool ValidText(std::string_view text) { return AllOf(text, IsLetterOrDigit); }

bool ValidPhone(std::string_view text) { return AllOf(text, IsDigit); }

std::optional<std::string_view> NicknameRefusal(std::int32_t err) {
    switch (err) {
    case 1:
        return "Tên hiển thị không được để trống, và có độ dài từ 6 - 20 ký tự";
    case 2:
        return "Lỗi hệ thống, vui lòng thử lại sau";
    case 3:
        return "Tên hiển thị trùng với tên đăng nhập, vui lòng chọn tên khác";
    default:
        return std::nullopt;
    }
}

std::string_view PhoneCodeRefusal(std::int32_t err) {
    switch (err) {
    case 0:
        return "Có lỗi xảy ra, vui lòng thử lại sau";
    case 1:
        return "Vui lòng đợi 1 phút để lấy OTP tiếp theo";
    case 3:
        return "Bạn đã xác thực rồi";
    case 4:
        return "Số điện thoại đã được sử dụng";
    default:
        return "Lỗi không xác định";
    }
}

std::optional<std::string_view> PinRefusal(std::int32_t err) {
    switch (err) {
    case 3:
        return "Bạn đã xác thực rồi";
    case 4:
        return "Số điện thoại đã được sử dụng";
    default:
        return std::nullopt;
    }
}

} // namespace shell::community::profile
