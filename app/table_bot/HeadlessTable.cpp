/*
 * Receives the table's events in place of a drawn table and keeps the bot's score. Register puts
 * one object into both the controller's and the connection driver's place, so both kinds of calls
 * share its state. Events carry a seat, which is compared with CPlayer::posIndex to pick out the
 * bot's own; kills count only after ActivePlayer has seen that seat become active.
 */
#include "app/table_bot/HeadlessTable.hpp"

#include "messaging/upward/Instance.hpp"
#include "shell/session/CPlayer.hpp"

namespace tablebot {

using messaging::upward::Instance;
using RozIz::client::CPlayer;

HeadlessTable::HeadlessTable(Report report, std::function<std::int32_t()> countPlayers)
    : report_(std::move(report)), countPlayers_(std::move(countPlayers)) {}

bool HeadlessTable::Register(const std::shared_ptr<HeadlessTable>& table) {
    return Instance<messaging::upward::GamePlayController>::Register(table) &&
           Instance<messaging::upward::WorldLiteNet>::Register(table);
}

bool HeadlessTable::AddFishDie(std::int32_t, messaging::upward::FishDie death) {
    if (seated_ && death.getPlayerIndex() == CPlayer::posIndex) {
        ++kills_;
        won_ += death.getValue();
    }
    return true;
}

void HeadlessTable::ActivePlayer(std::int32_t seat, std::int64_t balance, std::int32_t, const std::string&,
                                 const std::string& nickname, bool active) {
    // Only the first activation of the bot's own seat is reported; a repeated one matches none of
    // the branches and passes silently.
    if (active && seat == CPlayer::posIndex && !seated_) {
        seated_ = true;
        report_("seat " + std::to_string(seat) + ", balance " + std::to_string(balance));
    } else if (active && seat != CPlayer::posIndex) {
        report_("seat " + std::to_string(seat) + " taken (" + nickname + ")");
    } else if (!active) {
        report_("seat " + std::to_string(seat) + " left (" + nickname + ")");
    }
}

void HeadlessTable::ChangeBalance(std::int32_t seat, std::int64_t balance) {
    if (seat == CPlayer::posIndex) {
        CPlayer::balance = balance;
    }
}

void HeadlessTable::NewWave() { report_("a new wave"); }

void HeadlessTable::AddPlayerActive(std::int32_t seat, const std::string& playerId) {
    // An occupied seat keeps its first player id; another is stored only after RemovePlayerActive
    // has freed the seat.
    playersActive_.try_emplace(seat, playerId);
}

void HeadlessTable::RemovePlayerActive(std::int32_t seat) { playersActive_.erase(seat); }

void HeadlessTable::CheckToast(const std::string& message) { report_(message); }

} // namespace tablebot
