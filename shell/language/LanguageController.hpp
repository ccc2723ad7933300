#pragma once

#include "shell/session/CPlayer.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace shell::language {

// Texts of the language table (CSVReader::listLanguage) in the language in force,
// RozIz::client::CPlayer::LANGUAGE. Localised widgets read their text when they wake and
// subscribe to hear when the language changes. Main thread only.
class LanguageController {
public:
    using Listener = std::function<void()>;

    // Ends its listener's subscription when destroyed; a widget keeps it as a member, so a
    // destroyed widget is never called. Move-only.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

    private:
        friend class LanguageController;
        explicit Subscription(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0; // 0: none
    };

    LanguageController() = delete;

    // The key's text in the language in force; "" when the table has no row for the key or
    // the row no text for that language.
    [[nodiscard]] static std::string GetText(std::string_view key);

    // Puts the language in force and, when it differs from the one before, calls every
    // listener in the order they subscribed. A listener may subscribe or unsubscribe any
    // listener; one unsubscribed during the call is not called after that.
    static void SetLanguage(RozIz::client::Language language);

    // An empty listener gives an empty subscription.
    [[nodiscard]] static Subscription Subscribe(Listener onLanguageChanged);
};

} // namespace shell::language
