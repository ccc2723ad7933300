#pragma once

#include <string>
#include <string_view>

namespace RozIz::Libs {
class RozIzClient;
}

namespace shell::shop {

// What the shop's popups ask of the popup owner (UIController) and of the persistent manager
// (GM). Each call does nothing when the one asked is not there. Main thread only.
class Feedback final {
public:
    Feedback() = delete;

    static constexpr float ToastSeconds = 3.0f;

    // A centred alert.
    static void Alert(const std::string& text);
    static void Toast(const std::string& text);
    static void Confirm(std::string_view type, const std::string& message);
    static void HideConfirm();
    static void ShowLoading();
    static void HideLoading();

    // The manager's game-server client; null before it first connected. A request made
    // without one goes nowhere, like one made while the connection is down.
    [[nodiscard]] static RozIz::Libs::RozIzClient* Server();
};

} // namespace shell::shop
