#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Text.hpp"

#include <cstdint>
#include <string>

namespace RozIz::client {

// The jackpot of the table's room and gun: read once with "getJackpot" (and again after each
// gun change), then counted up to the values of the server's jackpot pushes. The jackpot
// object maps keys (the lobby's room, GM::TableIndex, followed by CPlayer::currentGun: room
// 1 with gun 4 is "14") to amounts; a missing or unreadable key reads as 0. Main thread only.
class JackpotLabel final : public platform::ui::Controller {
public:
    static constexpr std::int64_t AbbreviateFinalFrom = 1000000000;
    static constexpr double AbbreviateCountingFrom = 100000000.0;
    static constexpr float UpdateSeconds = 4.0f;
    static constexpr float FakeSeconds = 1.0f;

    platform::engine::Handle<platform::ui::Text> jackpotText;
    // The amount shown last.
    std::int64_t jackPotValue = 0;

    [[nodiscard]] static std::string JackpotKey();
    // The amount at the current key; 0 when missing or not a number.
    [[nodiscard]] static std::int64_t ValueAt(const Kestrum::NodeRef& jackpots);

    // Sends "getJackpot"; its reply sets the label at once.
    void ShowJackPot();
    // The label at once: abbreviated from AbbreviateFinalFrom up, else grouped in full.
    void SetJackpot(std::int64_t value);
    // Counts from the amount shown to the push's in UpdateSeconds.
    void UpdateJackpot(const Kestrum::NodeRef& jackpots);
    void ResetJackPot();
    // A random amount on top: [10, 20) in room 1, [50, 100) in room 2, [100, 500) in others.
    void FakeJackPot();
    // Each frame the linear blend of from and to at the time counted so far, abbreviated from
    // AbbreviateCountingFrom up; the frame after the end, to abbreviated when at least
    // AbbreviateFinalFrom. After `delay` seconds when above 0.
    [[nodiscard]] platform::engine::Routine TweenTextValue(platform::engine::Handle<platform::ui::Text> label,
                                                           std::int64_t from, std::int64_t to, float seconds,
                                                           float delay);

private:
    void CountTo(std::int64_t value, float seconds);
};

} // namespace RozIz::client
