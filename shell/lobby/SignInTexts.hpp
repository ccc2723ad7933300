#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell::lobby {

// What the sign-in forms tell the player: the fixed texts of the input checks and of the
// server's refusals, by request. Pure.
class SignInTexts final {
public:
    SignInTexts() = delete;

    static constexpr std::string_view NoNetwork = "Không có kết nối mạng, vui lòng kiểm tra đường truyền";
    static constexpr std::string_view EmptyUserName = "Vui lòng nhập tên đăng nhập";
    static constexpr std::string_view EmptyPassword = "Vui lòng nhập mật khẩu";
    static constexpr std::string_view PasswordMismatch = "Mật khẩu không trùng khớp";
    static constexpr std::string_view SameNameAndPassword = "Tên đăng nhập và mật khẩu không được trùng nhau";
    static constexpr std::string_view Locked = "Tài khoản của bạn đã bị khóa";
    static constexpr std::string_view OtherDevice =
        "Tài khoản này đang được đăng nhập trên một thiết bị khác, vui lòng thử lại sau";
    static constexpr std::string_view WrongCredentials = "Sai tên đăng nhập hoặc mật khẩu";
    static constexpr std::string_view FreeAccountsGone = "Số tài khoản đăng ký miễn phí hôm nay đã hết";
    static constexpr std::string_view TooManyOnDevice = "Bạn đã đăng ký quá nhiều tài khoản trên một thiết bị";
    static constexpr std::string_view NameTaken = "Tên đăng nhập đã tồn tại";
    static constexpr std::string_view RefusedAccount =
        "Tên đăng nhập, mật khẩu không được trùng nhau, không chứa "
        "các ký tự đặc biệt và phải có độ dài từ 5-32 ký tự";
    static constexpr std::string_view OutdatedVersion = "Phiên bản của bạn đã lỗi thời, vui lòng cập nhật bản mới";

    // The pattern refusals, with the form's length bounds written in.
    [[nodiscard]] static std::string BadUserName(int minChar, int maxChar);
    [[nodiscard]] static std::string BadPassword(int minChar, int maxChar);
    // The daily bonus toast; bonus is the reply's value as its text.
    [[nodiscard]] static std::string DailyBonus(std::string_view bonus);

    // The refusal of "login" or "register" by its "err"; every code has a text.
    [[nodiscard]] static std::string_view LoginError(std::int32_t err);
    [[nodiscard]] static std::string_view RegisterError(std::int32_t err);
    // The refusal of "quickLogin"; the codes without a text show nothing.
    [[nodiscard]] static std::optional<std::string_view> QuickLoginError(std::int32_t err);
};

} // namespace shell::lobby
