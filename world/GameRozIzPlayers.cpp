// Seats: look-ups, registration and removal.
#include "world/GameRozIz.hpp"

#include "messaging/json/JSONObject.hpp"

#include <algorithm>

namespace RozIz::Libs {

// Null stands both for a position off the table and for an empty seat.
Player* GameRozIz::PlayerAt(int seat) const {
    return seat >= 0 && seat < Seats ? players_[static_cast<std::size_t>(seat)].get() : nullptr;
}

// The result is borrowed: the seat keeps ownership, and the pointer must not be kept past the
// player's removal unless the caller of RemovePlayer holds on to the record.
Player* GameRozIz::getPlayer(std::string_view playerId) const {
    for (const auto& player : players_) {
        if (player != nullptr && player->PlayerId == playerId) {
            return player.get();
        }
    }
    return nullptr;
}

Player* GameRozIz::getPlayerByPeerId(std::string_view peerId) const {
    for (const auto& player : players_) {
        if (player != nullptr && player->PeerId == peerId) {
            return player.get();
        }
    }
    return nullptr;
}

// Reads the seats themselves rather than numberOfPlayer_, so RemovePlayer can use it to set the
// count right.
bool GameRozIz::IsEmpty() const {
    return std::all_of(players_.begin(), players_.end(), [](const auto& player) { return player == nullptr; });
}

bool GameRozIz::IsFull() const {
    return std::all_of(players_.begin(), players_.end(), [](const auto& player) { return player != nullptr; });
}

// Hands out the owning slot, so the caller can fill it. A null result means the position is off
// the table; a slot that holds null is a free seat.
std::unique_ptr<Player>* GameRozIz::SeatOf(std::int32_t posIndex) {
    return posIndex >= 0 && posIndex < Seats ? &players_[static_cast<std::size_t>(posIndex)] : nullptr;
}

// Any state other than Waiting is left alone, so a player joining in the middle of a wave does not
// reset it.
void GameRozIz::StartPlayingIfWaiting() {
    if (WorldState == State::Waiting) {
        initFish();
        WorldState = State::Playing;
    }
}

// Registering the same ID again returns the seated record unchanged; the cash passed in is then
// ignored.
Player* GameRozIz::RegisterPlayer(const std::string& playerId, std::int64_t cash) {
    if (Player* seated = getPlayer(playerId)) {
        return seated;
    }
    const auto empty = std::find(players_.begin(), players_.end(), nullptr);
    if (empty == players_.end()) {
        numberOfPlayer_ = Seats;
        return nullptr;
    }
    auto player = std::make_unique<Player>();
    player->PlayerId = playerId;
    // The lowest free seat is taken: with 0 and 1 occupied, the newcomer gets 2.
    player->PosIndex = static_cast<std::int32_t>(empty - players_.begin());
    player->Cash = cash;
    *empty = std::move(player);
    // The duel starts its fish elsewhere.
    if (roomType_ != TableRoomType::Solo) {
        StartPlayingIfWaiting();
    }
    ++numberOfPlayer_;
    return empty->get();
}

Player* GameRozIz::RegisterPlayer(const std::string& playerId, std::int32_t posIndex, const Kestrum::NodeRef& data) {
    if (Player* seated = getPlayer(playerId)) {
        return seated;
    }
    std::unique_ptr<Player>* seat = SeatOf(posIndex);
    if (seat == nullptr) {
        return nullptr;
    }
    if (*seat != nullptr) {
        // A seat held by somebody else is reported as a full table, whatever the other seats hold.
        numberOfPlayer_ = Seats;
        return nullptr;
    }
    auto player = std::make_unique<Player>();
    player->ParseJson(data);
    // Set after parsing, so the arguments win over whatever ID or position the data carries. The
    // seat is filled last, so an exception while parsing leaves it empty.
    player->PlayerId = playerId;
    player->PosIndex = posIndex;
    *seat = std::move(player);
    StartPlayingIfWaiting();
    ++numberOfPlayer_;
    return seat->get();
}

// Takes ownership in every case: a record that is refused is destroyed on return. The record's own
// PosIndex chooses the seat.
Player* GameRozIz::RegisterPlayer(std::unique_ptr<Player> player) {
    if (player == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Player>* seat = SeatOf(player->PosIndex);
    if (seat == nullptr) {
        return nullptr;
    }
    if (*seat == nullptr) {
        *seat = std::move(player);
        // Counted just for a newly filled seat; refreshing the same player's record leaves the
        // count alone.
        ++numberOfPlayer_;
    } else if ((*seat)->PlayerId == player->PlayerId) {
        // The seated record stays the same object, so pointers to it stay valid.
        **seat = std::move(*player);
    } else {
        numberOfPlayer_ = Seats;
        return nullptr;
    }
    StartPlayingIfWaiting();
    return seat->get();
}

std::unique_ptr<Player> GameRozIz::RemovePlayer(std::string_view playerId, Config::QuitReason reason) {
    for (auto& seat : players_) {
        if (seat == nullptr || seat->PlayerId != playerId) {
            continue;
        }
        // Raised while the player is still seated, so a handler can look the record up.
        if (OnLeavePlayer) {
            auto json = Kestrum::JSONObject::Make();
            json->Add("playerId", std::string(playerId));
            json->Add("reason", static_cast<std::int32_t>(reason));
            OnLeavePlayer(json);
        }
        seat->Item = Config::PowerUp::None;
        std::unique_ptr<Player> removed = std::move(seat);
        --numberOfPlayer_;
        // The seat was emptied by the move above, so this sees the table without the leaver. Back
        // in Waiting, the next registration can start play again.
        if (IsEmpty()) {
            WorldState = State::Waiting;
            numberOfPlayer_ = 0;
        }
        return removed;
    }
    return nullptr;
}

std::unique_ptr<Player> GameRozIz::RemovePlayerByPeerId(std::string_view peerId, Config::QuitReason reason) {
    const Player* player = getPlayerByPeerId(peerId);
    if (player == nullptr) {
        return nullptr;
    }
    // A copy: the record it is read from is handed away by the removal.
    const std::string playerId = player->PlayerId;
    return RemovePlayer(playerId, reason);
}

} // namespace RozIz::Libs
