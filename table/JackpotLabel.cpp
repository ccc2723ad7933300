/*
 * Shows a jackpot amount in a text label, either at once or counted up over several frames. The
 * key is built from the room and gun at the moment an amount is read, not when it was asked for.
 * jackPotValue is the shared state: CountTo starts from it and moves it to the target straight
 * away.
 */
#include "table/JackpotLabel.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Random.hpp"
#include "shell/core/CountingText.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "table/TableClient.hpp"
#include "world/Numeric.hpp"

#include <algorithm>

namespace RozIz::client {
namespace {

using platform::engine::Handle;

[[nodiscard]] int LobbyRoom() {
    const auto* gm = GM::instance.Get();
    return gm != nullptr ? gm->TableIndex() : 0;
}

} // namespace

std::string JackpotLabel::JackpotKey() { return std::to_string(LobbyRoom()) + std::to_string(CPlayer::currentGun); }

std::int64_t JackpotLabel::ValueAt(const Kestrum::NodeRef& jackpots) {
    // Read as a double and cut toward zero, so 1250.9 gives 1250; an amount beyond the 64-bit
    // range stops at its limit.
    const auto value = jackpots[JackpotKey()].TryTo<double>();
    return Libs::numeric::TruncateSaturating<std::int64_t>(value.value_or(0.0));
}

void JackpotLabel::ShowJackPot() {
    auto* client = table::TableClient();
    if (client == nullptr) {
        return;
    }
    // The label may be gone when the reply comes, so the callback keeps a handle and looks it up
    // again.
    client->GetJackpot([self = Handle<JackpotLabel>(*this)](const Kestrum::NodeRef& data) {
        if (auto* live = self.Get()) {
            live->SetJackpot(ValueAt(data));
        }
    });
}

void JackpotLabel::SetJackpot(std::int64_t value) {
    jackPotValue = value;
    if (auto* label = jackpotText.Get()) {
        label->SetText(value >= AbbreviateFinalFrom ? StringUtil::abbreviateNumber(static_cast<double>(value), 2)
                                                    : StringUtil::FormatNumber(value));
    }
}

void JackpotLabel::UpdateJackpot(const Kestrum::NodeRef& jackpots) { CountTo(ValueAt(jackpots), UpdateSeconds); }

void JackpotLabel::ResetJackPot() {
    jackPotValue = 0;
    if (auto* label = jackpotText.Get()) {
        label->SetText("0");
    }
}

void JackpotLabel::FakeJackPot() {
    auto& random = engine().random();
    const int room = LobbyRoom();
    const int amount = room == 1 ? random.Range(10, 20) : room == 2 ? random.Range(50, 100) : random.Range(100, 500);
    CountTo(jackPotValue + amount, FakeSeconds);
}

void JackpotLabel::CountTo(std::int64_t value, float seconds) {
    // The routine gets the old amount by value before the next line replaces it; in the other
    // order from and to would be equal.
    StartRoutine(TweenTextValue(jackpotText, jackPotValue, value, seconds, 0.0f));
    jackPotValue = value;
}

platform::engine::Routine JackpotLabel::TweenTextValue(Handle<platform::ui::Text> label, std::int64_t from,
                                                       std::int64_t to, float seconds, float delay) {
    const auto& time = engine().time();
    if (delay > 0.0f) {
        co_await platform::engine::WaitSeconds{delay};
    }
    double progress = 0.0;
    while (progress < 1.0) {
        // At 0.02 s a frame a 4 s count adds 0.005 each time, about 200 frames; a length of 0
        // jumps to the end without dividing.
        progress = seconds > 0.0f ? progress + time.deltaTime() / seconds : 1.0;
        const std::int64_t shown = shell::core::BlendAmount(from, to, std::min(progress, 1.0));
        // Equal from and to end the count on its first pass.
        if (shown == to) {
            progress = 1.0;
        }
        if (auto* live = label.Get()) {
            live->SetText(shell::core::CountingText(shown, static_cast<double>(shown) >= AbbreviateCountingFrom));
        }
        co_await platform::engine::NextFrame{};
    }
    if (auto* live = label.Get(); live != nullptr && to >= AbbreviateFinalFrom) {
        live->SetText(StringUtil::abbreviateNumber(static_cast<double>(to), 2));
    }
}

} // namespace RozIz::client
