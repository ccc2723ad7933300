#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace messaging::upward {

// What the push dispatcher uses of the persistent manager, registered in Instance<GM> for the
// life of the process; main thread only. Also the confirm types of the popup owner.
class GM {
public:
    static constexpr std::string_view QUIT_GAME = "QuitGame";
    static constexpr std::string_view FORCE_QUIT_PC = "FORCE_QUIT";
    static constexpr std::string_view OUT_OF_MONEY = "OutOfMoney";
    static constexpr std::string_view DISCONNECT_IDLE = "DisconnectIdle";
    static constexpr std::string_view ERROR = "Error";
    static constexpr std::string_view AFK = "AFK";
    static constexpr std::string_view CONFIRM_EXCHANGE = "ConfirmExchange";
    static constexpr std::string_view DELETE_ANNOUNCE = "DeleteAnnounce";
    static constexpr std::string_view ACCEPT_INVITE = "AcceptInvite";
    static constexpr std::string_view FORCEQUIT_AUTHEN = "ForceQuitAuthen";

    virtual ~GM() = default;

    // Raises the balance-change event with the new balance and the server's reason.
    virtual void ChangeBalance(std::int64_t amount, const std::string& reason) = 0;
    // The duel-invitation switch of the stored settings.
    [[nodiscard]] virtual bool GetInviteEnable() = 0;
};

} // namespace messaging::upward
