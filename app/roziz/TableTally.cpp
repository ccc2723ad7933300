#include "app/roziz/TableTally.hpp"

#include "shell/session/CPlayer.hpp"
#include "world/CashSource.hpp"

namespace roziz {
namespace {

[[nodiscard]] bool Own(const Kestrum::NodeRef& body) {
    const auto player = body["playerId"].ToText();
    return player && !player->empty() && *player == RozIz::client::CPlayer::userName;
}

// A value sent as a number or as its text; 0 when it reads as neither or is negative.
[[nodiscard]] std::int64_t Amount(const Kestrum::NodeRef& body) {
    const auto value = body["value"].TryTo<std::int64_t>();
    return value && *value > 0 ? *value : 0;
}

// A golden frog's win or a jackpot break; a kill's cash update repeats its "OnObjectDie".
[[nodiscard]] bool IsWin(const Kestrum::NodeRef& body) {
    using RozIz::Libs::CashSource;
    const auto source = body["scr"].TryTo<std::int32_t>();
    return source == static_cast<std::int32_t>(CashSource::GoldenFrog) ||
           source == static_cast<std::int32_t>(CashSource::KillAll);
}

} // namespace

void TableTally::Hear(const std::optional<std::string>& route, const Kestrum::NodeRef& body) {
    if (!route || !Own(body)) {
        return;
    }
    if (*route == "OnShoot") {
        ++shots_;
    } else if (*route == "OnObjectDie") {
        ++kills_;
        won_ += Amount(body);
    } else if (*route == "OnUpdateCash" && IsWin(body)) {
        won_ += Amount(body);
    }
}

} // namespace roziz
