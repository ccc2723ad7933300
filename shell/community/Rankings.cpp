/*
 * Fills the two pages of the popup from server lists, each with its own ReplyCache. The week and
 * month lists run through the same ShowPeriod and FillPeriod, told apart by a Period that gathers
 * the parts and the cache of one of them. A showing prepares the rows, then fills them from a
 * fresh cache or asks the server, whose reply goes through the same fill before it is stored. The
 * own row is shared by both periods and rewritten as a list is filled. Replies hold only a Handle
 * to the popup, so one that arrives after the popup is gone does nothing.
 */
#include "shell/community/Rankings.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/JackpotItem.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/RankingDetailItem.hpp"
#include "shell/community/RankingTexts.hpp"
#include "shell/community/RowList.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace shell::community {

using Kestrum::NodeRef;
using platform::engine::GameObject;
using platform::engine::Handle;
using RozIz::client::CPlayer;

// One period's parts, valid only as long as the popup it came from, because cache points into that
// popup. Week and Month fill it by position, so the order of the fields must match theirs.
struct Rankings::Period {
    Handle<platform::ui::Toggle> toggle;
    Handle<GameObject> panel;
    Handle<GameObject> otherPanel;
    Handle<GameObject> parent;
    Handle<platform::ui::ScrollRect> scroll;
    ReplyCache* cache = nullptr;
    bool week = true;
};

namespace {

struct RankedPlayer {
    std::string nickname;
    std::int64_t cash = 0;
    std::string prize;
};

// "avatar" and "level" are sent too; the rows do not show them.
[[nodiscard]] RankedPlayer ReadRanked(const NodeRef& entry) {
    // A nickname or prize without text becomes empty, while cash has no fallback: one that does
    // not convert raises the JSONError that FillPeriod catches for that entry.
    return {.nickname = entry["nickname"].ToText().value_or(""),
            .cash = entry["cash"].To<std::int64_t>(),
            .prize = ranking::Unquoted(entry["prize"].ToText().value_or(""))};
}

// Bounds a reply to the rows there are: 30 entries give 30, 70 give 50.
[[nodiscard]] int RowsOf(const std::vector<NodeRef>& entries) {
    return static_cast<int>(std::min<std::size_t>(entries.size(), Rankings::RowCount));
}

void Fill(RankingDetailItem* row, std::int64_t stt, const std::string& name, std::int64_t cash,
          const std::string& prize) {
    if (row != nullptr) {
        row->setInfo(stt, name, "", 0, cash, prize, false, false);
    }
}

// The rows of a list at its first showing, else hidden for the new fill.
void PrepareRows(const Handle<GameObject>& parent, const Handle<const GameObject>& prefab) {
    GameObject* container = parent.Get();
    if (container == nullptr) {
        return;
    }
    const GameObject* row = prefab.Get();
    // Rows just made need no hiding here; without a prefab, or when Make makes none, rows of the
    // last fill may still be showing.
    if (row == nullptr || !rows::Make(*container, *row, Rankings::RowCount)) {
        rows::HideAll(*container);
    }
}

} // namespace

// The week's and the month's panel are each bound twice, once as the object to show and hide and
// once as the scroll view on it. The names "ShowRank" and "ShowJackPotHistory" lead to the WhenOn
// forms, which ignore a page toggle being switched off.
void Rankings::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<Rankings>("Rankings")
        .Custom("topItemPrefab", [](Rankings& rankings,
                                    platform::ui::FieldReader& reader) { return fields::ReadPrefab(reader, rankings.topItemPrefab); })
        .Custom("jackPotItemPrefab",
                [](Rankings& rankings, platform::ui::FieldReader& reader) {
                    return fields::ReadPrefab(reader, rankings.jackPotItemPrefab);
                })
        .Part("window/pages/toggleTop", &Rankings::toggleTop)
        .Part("window/pages/toggleHonor", &Rankings::toggleHonor)
        .Part("window/rankingPanel", &Rankings::rankingPanel)
        .Part("window/honorPanel", &Rankings::honorPanel)
        .Part("window/rankingPanel/periods/toggleTopWeek", &Rankings::toggleTopWeek)
        .Part("window/rankingPanel/periods/toggleTopMonth", &Rankings::toggleTopMonth)
        .Part("window/rankingPanel/topWeekPanel", &Rankings::topWeekPanel)
        .Part("window/rankingPanel/topMonthPanel", &Rankings::topMonthPanel)
        .Part("window/rankingPanel/topWeekPanel", &Rankings::scrollTopWeek)
        .Part("window/rankingPanel/topMonthPanel", &Rankings::scrollTopMonth)
        .Part("window/rankingPanel/topWeekPanel/Viewport/topWeekParent", &Rankings::topWeekParent)
        .Part("window/rankingPanel/topMonthPanel/Viewport/topMonthParent", &Rankings::topMonthParent)
        .Part("window/rankingPanel/myRank", &Rankings::myRank)
        .Part("window/honorPanel/list/Viewport/jackPotHistoryParent", &Rankings::jackPotHistoryParent)
        .Method("ShowTop", &Rankings::ShowTop)
        .Method("ShowRank", &Rankings::ShowRankWhenOn)
        .Method("ShowJackPotHistory", &Rankings::ShowJackPotHistoryWhenOn)
        .Method("ShowTopWeek", &Rankings::ShowTopWeek)
        .Method("ShowTopMonth", &Rankings::ShowTopMonth);
}

Rankings::Period Rankings::Week() {
    return {toggleTopWeek, topWeekPanel, topMonthPanel, topWeekParent, scrollTopWeek, &cacheTopWeek, true};
}

Rankings::Period Rankings::Month() {
    return {toggleTopMonth, topMonthPanel, topWeekPanel, topMonthParent, scrollTopMonth, &cacheTopMonth, false};
}

void Rankings::ShowTop(bool active) {
    if (!OpenWhen(active)) {
        return;
    }
    if (auto* toggle = toggleTop.Get()) {
        toggle->SetIsOn(true);
    }
}

void Rankings::ShowRankWhenOn(bool isOn) {
    if (isOn) {
        ShowRank();
    }
}

void Rankings::ShowJackPotHistoryWhenOn(bool isOn) {
    if (isOn) {
        ShowJackPotHistory();
    }
}

void Rankings::ShowRank() {
    parts::SetShown(rankingPanel, true);
    parts::SetShown(honorPanel, false);
    platform::ui::Toggle* week = toggleTopWeek.Get();
    if (week == nullptr) {
        return;
    }
    // A toggle that is already on has no change to report, so the list is shown directly;
    // otherwise switching it on brings ShowTopWeek through the toggle's own operation.
    if (week->isOn()) {
        ShowTopWeek();
    } else {
        week->SetIsOn(true);
    }
}

void Rankings::ShowTopWeek() { ShowPeriod(Week()); }

void Rankings::ShowTopMonth() { ShowPeriod(Month()); }

void Rankings::FillTopWeek(const NodeRef& data) { FillPeriod(Week(), data); }

void Rankings::FillTopMonth(const NodeRef& data) { FillPeriod(Month(), data); }

void Rankings::ShowPeriod(const Period& period) {
    const platform::ui::Toggle* toggle = period.toggle.Get();
    // A call for the period whose toggle is off ends here, so only the chosen list touches the
    // panels and the server.
    if (toggle == nullptr || !toggle->isOn()) {
        return;
    }
    PrepareRows(period.parent, topItemPrefab);
    parts::SetShown(period.panel, true);
    parts::SetShown(period.otherPanel, false);
    ShowLoading();
    if (period.cache->FreshFor(CacheLimit)) {
        FillPeriod(period, period.cache->reply());
        return;
    }
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    // Captures the flag and not the Period, whose cache pointer would dangle once the popup is
    // destroyed. Filling comes before storing, so a reply whose fill throws is not kept.
    auto reply = [self = Handle<Rankings>(*this), week = period.week](const NodeRef& list) {
        if (Rankings* live = self.Get()) {
            const Period current = week ? live->Week() : live->Month();
            live->FillPeriod(current, list);
            current.cache->Store(list);
        }
    };
    if (period.week) {
        server->GetTopWeek(RowCount, 0, reply);
    } else {
        server->GetTopMonth(RowCount, 0, reply);
    }
}

void Rankings::FillPeriod(const Period& period, const NodeRef& data) {
    HideLoading();
    const GameObject* parent = period.parent.Get();
    if (parent != nullptr) {
        // A list shorter than the last would otherwise leave old rows below it: after 50 entries,
        // a reply of 20 would keep rows 21 to 50.
        rows::HideAll(*parent);
    }
    const std::vector<NodeRef> entries = data->Childs();
    bool found = false;
    for (int k = 0; k < RowsOf(entries); ++k) {
        try {
            // The entry is read in full before its row is shown, so one that fails leaves its row
            // hidden and the later places keep their number: with index 3 unreadable, index 4
            // still shows 5.
            const RankedPlayer player = ReadRanked(entries[static_cast<std::size_t>(k)]);
            const std::int64_t stt = k + 1;
            if (player.nickname == CPlayer::nickName) {
                Fill(myRank.Get(), stt, CPlayer::nickName, player.cash, player.prize);
                found = true;
            }
            Fill(parent != nullptr ? rows::Show<RankingDetailItem>(*parent, k) : nullptr, stt, player.nickname,
                 player.cash, player.prize);
        } catch (const Kestrum::JSONError& error) {
            platform::log::Debug(std::string("rankings: a place that does not read: ") + error.what());
        }
    }
    if (!found) {
        // A list shorter than RowCount holds all the ranked players, so absence from 20 entries
        // means no rank and needs no request; for a player absent from a full 50, the rank may lie
        // further down and is asked for.
        if (entries.size() >= static_cast<std::size_t>(RowCount)) {
            AskOwnRank(period);
        } else {
            Fill(myRank.Get(), -1, CPlayer::nickName, 0, "");
        }
    }
    if (auto* scroll = period.scroll.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void Rankings::AskOwnRank(const Period& period) {
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    auto reply = [self = Handle<Rankings>(*this)](const NodeRef& data) {
        Rankings* live = self.Get();
        if (live == nullptr) {
            return;
        }
        // The reply counts ranks from 0 and the rows count from 1: a rank of 0 shows as 1 and 49
        // as 50, while -1 stays -1, the mark for not ranked.
        const std::int32_t rank = data["rank"].To<std::int32_t>();
        Fill(live->myRank.Get(), rank == -1 ? -1 : std::int64_t{rank} + 1, data["nickname"].ToText().value_or(""),
             data["cash"].To<std::int64_t>(), data["prize"].ToText().value_or(""));
    };
    if (period.week) {
        server->GetRankWeek(reply);
    } else {
        server->GetRankMonth(reply);
    }
}

void Rankings::ShowJackPotHistory() {
    parts::SetShown(rankingPanel, false);
    parts::SetShown(honorPanel, true);
    GetJackpotHistory();
}

void Rankings::GetJackpotHistory() {
    ShowLoading();
    GameObject* parent = jackPotHistoryParent.Get();
    const GameObject* row = jackPotItemPrefab.Get();
    if (parent != nullptr && row != nullptr) {
        // The result is not looked at, since FillJackPotHistory hides all the rows before it shows
        // any.
        rows::Make(*parent, *row, RowCount);
    }
    if (jackPotHistoryCache.FreshFor(CacheLimit)) {
        FillJackPotHistory(jackPotHistoryCache.reply());
        return;
    }
    if (auto* server = Server()) {
        server->GetJackpotHistory(RowCount, [self = Handle<Rankings>(*this)](const NodeRef& list) {
            if (Rankings* live = self.Get()) {
                live->FillJackPotHistory(list);
                live->jackPotHistoryCache.Store(list);
            }
        });
    }
}

void Rankings::FillJackPotHistory(const NodeRef& data) {
    HideLoading();
    const GameObject* parent = jackPotHistoryParent.Get();
    if (parent == nullptr) {
        return;
    }
    rows::HideAll(*parent);
    const std::vector<NodeRef> entries = data->Childs();
    for (int i = 0; i < RowsOf(entries); ++i) {
        const NodeRef& entry = entries[static_cast<std::size_t>(i)];
        try {
            // All fields are read before the row is shown, so a win that fails leaves its row
            // hidden instead of showing the text of an earlier fill.
            const std::string time = RozIz::client::StringUtil::FormatDateTime(entry["time"].ToText().value_or(""));
            const std::int32_t blind = entry["blind"].To<std::int32_t>();
            const std::string nickname = entry["nickname"].ToText().value_or("");
            const std::int64_t cash = entry["cash"].To<std::int64_t>();
            if (auto* item = rows::Show<JackpotItem>(*parent, i)) {
                item->SetInfor(i, time, nickname, blind, cash);
            }
        } catch (const Kestrum::JSONError& error) {
            platform::log::Debug(std::string("rankings: a jackpot win that does not read: ") + error.what());
        }
    }
}

} // namespace shell::community
