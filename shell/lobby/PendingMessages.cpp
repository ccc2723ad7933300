#include "shell/lobby/PendingMessages.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/NumberText.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"

#include <optional>

namespace shell::lobby {
namespace {

using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::client::StringUtil;

[[nodiscard]] std::optional<std::int64_t> WholeNumber(const NodeRef& value) {
    const auto parsed = Kestrum::NumberText::ParseInt64(value.ToText().value_or(""));
    if (parsed.status != Kestrum::NumberText::ParseStatus::Ok) {
        return std::nullopt;
    }
    return parsed.value;
}

[[nodiscard]] std::string CashChange(const NodeRef& data) {
    const auto cash = data["Cash"].To<std::int64_t>();
    const std::string reason = data["Reason"].ToText().value_or("");
    std::string text =
        cash <= 0 ? "Tài khoản của bạn bị trừ <color=yellow>" : "Tài khoản của bạn được cộng <color=yellow>";
    text += StringUtil::FormatNumber(cash) + "</color> " + CPlayer::MONEY + " bởi Admin";
    if (!reason.empty()) {
        text += "\nLý do: " + reason;
    }
    return text;
}

// "Bạn đã đoạt top " and the place counted from 1.
[[nodiscard]] std::string Place(const NodeRef& data) {
    return "Bạn đã đoạt top " + std::to_string(std::int64_t{data["Rank"].To<std::int32_t>()} + 1);
}

[[nodiscard]] std::string Prize(const NodeRef& data) {
    if (!data->HasKey("Prize")) {
        return {};
    }
    const NodeRef prize = data["Prize"];
    std::string text = "Phần thưởng bạn nhận được là: <color=yellow>";
    if (const auto amount = WholeNumber(prize)) {
        return text + StringUtil::FormatNumber(*amount) + "</color> " + CPlayer::MONEY;
    }
    return text + prize.ToText().value_or("") + "</color>";
}

[[nodiscard]] std::string TopPeriod(const NodeRef& data, MessageType type) {
    return Place(data) + " của " + (type == MessageType::CashChangeByTopWeek ? "Tuần" : "Tháng") + "\n" + Prize(data);
}

[[nodiscard]] std::string TopCashIn(const NodeRef& data) {
    const char* event =
        WholeNumber(data["Prize"]) ? " của sự kiện đua top nạp thẻ \n" : " của sự kiện đua top nạp thẻ\n";
    return Place(data) + event + Prize(data);
}

} // namespace

std::vector<std::string> PendingMessages::Texts(const NodeRef& list) {
    std::vector<std::string> texts;
    for (const NodeRef& item : list->Childs()) {
        try {
            texts.push_back(Text(Kestrum::JSON::Parse(item.ToText().value_or(""))));
        } catch (const Kestrum::JSONError& error) {
            platform::log::Debug(std::string("lobby: a kept message that does not read: ") + error.what());
        }
    }
    return texts;
}

std::string PendingMessages::Text(const NodeRef& message) {
    const NodeRef data = message["data"];
    switch (static_cast<MessageType>(message["type"].To<std::int32_t>())) {
    case MessageType::CashChangeByAdmin:
        return CashChange(data);
    case MessageType::CashChangeByTopWeek:
        return TopPeriod(data, MessageType::CashChangeByTopWeek);
    case MessageType::CashChangeByTopMonth:
        return TopPeriod(data, MessageType::CashChangeByTopMonth);
    case MessageType::CashChangeByTopCashIn:
        return TopCashIn(data);
    case MessageType::Raw:
        break;
    }
    return data.ToText().value_or("");
}

} // namespace shell::lobby
