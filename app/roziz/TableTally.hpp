#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace roziz {

// What the table told the signed-in player (CPlayer::userName) about their own play, counted
// from the pushes as they arrive: shots the server took ("OnShoot"), kills ("OnObjectDie")
// and what they won (the kills' values, and the golden frogs' wins and jackpot breaks that
// "OnUpdateCash" announces). Pushes about other players, and fields that do not read, count
// nothing. Main thread only.
class TableTally {
public:
    void Hear(const std::optional<std::string>& route, const Kestrum::NodeRef& body);

    [[nodiscard]] int shots() const { return shots_; }
    [[nodiscard]] int kills() const { return kills_; }
    [[nodiscard]] std::int64_t won() const { return won_; }

private:
    int shots_ = 0;
    int kills_ = 0;
    std::int64_t won_ = 0;
};

} // namespace roziz
