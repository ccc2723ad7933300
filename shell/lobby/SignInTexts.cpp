#include "shell/lobby/SignInTexts.hpp"

#include "shell/session/CPlayer.hpp"

namespace shell::lobby {
namespace {

[[nodiscard]] std::string Bounds(std::string_view before, int minChar, int maxChar) {
    return std::string(before) + std::to_string(minChar) + "-" + std::to_string(maxChar) + " ký tự";
}

[[nodiscard]] bool IsLocked(std::int32_t err) { return err == 2 || err == -10; }
[[nodiscard]] bool IsOtherDevice(std::int32_t err) { return err == 404 || err == -2; }

} // namespace

std::string SignInTexts::BadUserName(int minChar, int maxChar) {
    return Bounds("Tên đăng nhập không được chứa các ký tự đặc biệt và phải có độ dài ", minChar, maxChar);
}

std::string SignInTexts::BadPassword(int minChar, int maxChar) {
    return Bounds("Mật khẩu không được chứa các ký tự đặc biệt và phải có độ dài ", minChar, maxChar);
}

std::string SignInTexts::DailyBonus(std::string_view bonus) {
    return "Bạn đã được cộng " + std::string(bonus) + " " + RozIz::client::CPlayer::MONEY +
           " hàng ngày, chúc bạn chơi game vui vẻ";
}

std::string_view SignInTexts::LoginError(std::int32_t err) {
    if (IsLocked(err) || err == 102) {
        return Locked;
    }
    return IsOtherDevice(err) ? OtherDevice : WrongCredentials;
}

// In this order: -10 is not below -10, so it reaches the locked text.
std::string_view SignInTexts::RegisterError(std::int32_t err) {
    if (err == -15) {
        return FreeAccountsGone;
    }
    if (err == -11) {
        return TooManyOnDevice;
    }
    if (err < -10) {
        return NameTaken;
    }
    if (IsLocked(err)) {
        return Locked;
    }
    return err == -1 ? RefusedAccount : NameTaken;
}

std::optional<std::string_view> SignInTexts::QuickLoginError(std::int32_t err) {
    if (IsLocked(err)) {
        return Locked;
    }
    if (IsOtherDevice(err)) {
        return OtherDevice;
    }
    return std::nullopt;
}

} // namespace shell::lobby
