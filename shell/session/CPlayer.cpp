/*
 * Clears the signed-in identity held in CPlayer's static fields and maps languages, platforms and
 * blind indexes to fixed texts.
 */
#include "shell/session/CPlayer.hpp"

namespace RozIz::client {

std::string_view ToString(Language language) {
    switch (language) {
    case Language::en:
        return "en";
    case Language::th:
        return "th";
    // Leaves the switch for the shared return, so a value outside the enumerators also gives "vi".
    case Language::vi:
        break;
    }
    return "vi";
}

void CPlayer::Reset() {
    // An id of 0 is what makes isLogin() return false.
    id = 0;
    balance = 0;
    level = 0;
    rankId = 0;
    password.clear();
    nickName.clear();
    userName.clear();
    avatar.clear();
    phoneNumber.clear();
    gameId = GameId::NONE;
}

std::string_view CPlayer::getPlatform() {
#if defined(__ANDROID__)
    return "android";
#elif defined(__APPLE__) && defined(__IPHONE_OS_VERSION_MIN_REQUIRED)
    return "iphone";
#else
    return "windows";
#endif
}

std::string_view CPlayer::getRoomName(std::int32_t blindIndex) {
    switch (blindIndex) {
    case 2:
        return "Đại gia";
    case 3:
        return "Triệu phú";
    default:
        return "Ngư dân";
    }
}

} // namespace RozIz::client
