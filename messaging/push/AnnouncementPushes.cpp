// Announcements to everyone: jackpot counters and wins, the server's alerts, and the dice
// game's chat lines and results. Peer texts going into tagged labels are escaped
// (RichText::Escape), so another player's nickname or line cannot open a tag of its own.
#include "messaging/push/PushFields.hpp"
#include "messaging/push/PushHandlers.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/LobbyController.hpp"
#include "messaging/upward/TaiXiuController.hpp"
#include "messaging/upward/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/RichText.hpp"
#include "shell/session/StringUtil.hpp"

namespace RozIz::Libs::push {

using client::CPlayer;
using client::RichText;
using client::StringUtil;
using Kestrum::NodeRef;
using messaging::upward::GamePlayController;
using messaging::upward::Instance;
using messaging::upward::LobbyController;
using messaging::upward::TaiXiuController;
using messaging::upward::UIController;
using shell::session::BroadcastReceiver;

namespace {

constexpr float JackpotToastSeconds = 3;
// The dice game's chat scrolls to a new own line after this.
constexpr float ChatScrollDelaySeconds = 0.5F;

// "Chúc mừng người chơi <color=yellow> {winner}</color> đã nổ hũ{game} mức
// <color=yellow>{level}</color> nhận được <color=yellow>{amount}</color> {currency}".
[[nodiscard]] std::string JackpotWin(std::string_view game, const std::string& nickname, std::string_view level,
                                     std::int64_t value) {
    std::string text = "Chúc mừng người chơi <color=yellow> ";
    text += RichText::Escape(nickname);
    text += "</color> đã nổ hũ";
    text += game;
    text += " mức <color=yellow>";
    text += level;
    text += "</color> nhận được <color=yellow>";
    text += StringUtil::FormatNumber(value);
    text += "</color> ";
    text += CPlayer::MONEY;
    return text;
}

} // namespace

void OnUpdateJackpot(const NodeRef& body) {
    if (const auto lobby = Instance<LobbyController>::Get()) {
        lobby->UpdateJackpot(body);
    }
    if (const auto table = Instance<GamePlayController>::Get()) {
        table->UpdateJackpot(body);
    }
}

void OnBcJackpot(const NodeRef& body) {
    const std::string nickname = Text(body, "nickname");
    const std::int64_t value = Long(body, "value");
    const std::int32_t blind = Int(body, "blind");
    if (const auto ui = Instance<UIController>::Get()) {
        ui->ShowToast(JackpotWin("", nickname, CPlayer::getRoomName(blind), value), JackpotToastSeconds);
    }
}

void OnSlotJp(const NodeRef& body) {
    const std::string nickname = Text(body, "nickname");
    const std::int64_t value = Long(body, "value");
    const std::int32_t blind = Int(body, "blind");
    if (const auto ui = Instance<UIController>::Get()) {
        ui->JackpotSlot(JackpotWin(" Slot", nickname, std::to_string(blind), value));
    }
}

void OnAlert(const NodeRef& body) {
    // The server's text as it is.
    const std::string content = Text(body, "content");
    if (const auto ui = Instance<UIController>::Get()) {
        ui->Alert(content, true);
    }
}

void OnTaiXiuChat(const NodeRef& body) {
    const std::string nickname = Text(body, "nickname");
    const std::string msg = Text(body, "msg");
    const bool own = nickname == CPlayer::nickName;
    const std::string line = std::string(own ? "<color=#ffc800>" : "<color=#00b3ff>") + RichText::Escape(nickname) +
                             ":</color> " + RichText::Escape(msg);
    if (own) {
        if (const auto taiXiu = Instance<TaiXiuController>::Get()) {
            taiXiu->ScrollChat(ChatScrollDelaySeconds);
        }
    }
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_ON_CHAT_TX, line);
}

void Tx0(const NodeRef& body) {
    const std::int64_t currentCash = Long(body, "currentCash");
    const std::int64_t gainCash = Long(body, "gainCash");
    const std::int64_t refund = Long(body, "refund");
    if (const auto taiXiu = Instance<TaiXiuController>::Get()) {
        taiXiu->TX0(currentCash, gainCash, refund);
    }
}

} // namespace RozIz::Libs::push
