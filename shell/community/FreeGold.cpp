/*
 * Runs the free-gold popup: a check-in calendar with milestone chests on one page and video ads on
 * the other. Opening it shows the calendar, builds the day cells if needed and asks the server for
 * the status and the milestone list; each reply fills its own part of the page. A check-in then
 * updates the same cells, slider and chests from its own reply, without a new status request.
 * Callbacks hold a handle to the popup and do nothing to it once it is gone. The ad waits are kept
 * in seconds and counted down by UpdateAds.
 */
#include "shell/community/FreeGold.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/community/ButtonDaily.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/DailyCalendar.hpp"
#include "shell/community/DeviceDate.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/community/VideoWait.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "world/Config.hpp"

namespace shell::community {

using Kestrum::NodeRef;
using platform::engine::GameObject;
using platform::engine::Handle;
using RozIz::client::CPlayer;
using shell::session::BroadcastReceiver;

namespace {

using RozIz::Libs::Config;

// The sum is named only when there is one. With add 5000, rf 2 and sn 1 the text lists all three;
// with add 0 it lists just the two item counts.
[[nodiscard]] std::string CheckInText(std::int64_t add, std::int32_t rf, std::int32_t sn) {
    if (add > 0) {
        return "Chúc mừng bạn đã báo danh thành công, bạn nhận được " + RozIz::client::StringUtil::FormatNumber(add) +
               " " + CPlayer::MONEY + ", item bắn nhanh " + std::to_string(rf) + ", item ngắm bắn " + std::to_string(sn);
    }
    return "Chúc mừng bạn đã báo danh thành công, bạn nhận được " + std::to_string(rf) + " item bắn nhanh, " +
           std::to_string(sn) + " item ngắm bắn";
}

// Gives null when the container is gone, the child is missing or it carries no ButtonDaily, so
// callers can skip a cell without further tests. The index is 0-based: day 1 is child 0.
[[nodiscard]] ButtonDaily* Cell(const Handle<GameObject>& parent, int index) {
    const GameObject* container = parent.Get();
    const GameObject* cell = container != nullptr ? container->GetChild(index) : nullptr;
    return cell != nullptr ? cell->Get<ButtonDaily>() : nullptr;
}

} // namespace

// The scene names "ShowDailyAttendance" and "ShowListAds" lead to the WhenOn variants, since a
// toggle's binding hands over its state as a bool.
void FreeGold::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<FreeGold>("FreeGold")
        .Custom("btnDayPrefab", [](FreeGold& gold,
                                   platform::ui::FieldReader& reader) { return fields::ReadPrefab(reader, gold.btnDayPrefab); })
        .Custom("itemProgressDailyPrefab",
                [](FreeGold& gold, platform::ui::FieldReader& reader) {
                    return fields::ReadPrefab(reader, gold.itemProgressDailyPrefab);
                })
        .Custom("chestSliderOpen",
                [](FreeGold& gold, platform::ui::FieldReader& reader) { return reader.ReadSprite(gold.chestSliderOpen); })
        .Field("adType", &FreeGold::adType)
        .Part("window/pages/toggleDaily", &FreeGold::toggleDaily)
        .Part("window/dailyPanel", &FreeGold::dailyPanel)
        .Part("window/adsPanel", &FreeGold::adsPanel)
        .Part("window/dailyPanel/daysParent", &FreeGold::daysParent)
        .Part("window/dailyPanel/btnBaodanh", &FreeGold::btnBaodanh)
        .Part("window/dailyPanel/progress/dailyProgressSlider", &FreeGold::dailyProgressSlider)
        .Part("window/dailyPanel/progress/progressDailyParent", &FreeGold::progressDailyParent)
        .Method("ShowFree", &FreeGold::ShowFree)
        .Method("ShowDailyAttendance", &FreeGold::ShowDailyAttendanceWhenOn)
        .Method("ShowListAds", &FreeGold::ShowListAdsWhenOn)
        .Method("Attendance", &FreeGold::Attendance)
        .Method("VideoFinished", &FreeGold::VideoFinished)
        .Method("UpdateAds", &FreeGold::UpdateAds);
}

void FreeGold::ShowFree(bool active) {
    if (!OpenWhen(active)) {
        return;
    }
    // Switching the toggle on runs the page through its binding; one already on would not
    // tell, and the calendar would stay as it was at an earlier opening.
    if (auto* toggle = toggleDaily.Get(); toggle != nullptr && !toggle->isOn()) {
        toggle->SetIsOn(true);
    } else {
        ShowDailyAttendance();
    }
    // Asked at each opening, whichever way the calendar page was reached.
    GetLastTimeViewAd();
}

// The call for a toggle going off is ignored: the page being switched on hides the other panel
// itself.
void FreeGold::ShowDailyAttendanceWhenOn(bool isOn) {
    if (isOn) {
        ShowDailyAttendance();
    }
}

void FreeGold::ShowListAdsWhenOn(bool isOn) {
    if (isOn) {
        ShowListAds();
    }
}

void FreeGold::ShowDailyAttendance() {
    // Kept in a member so that the status reply is judged by the day the page was shown, even if
    // it arrives after midnight.
    openedOnDay_ = DayOfMonthOnDevice();
    parts::SetShown(dailyPanel, true);
    parts::SetShown(adsPanel, false);
    // The slider counts in days, so its range is set to 31 before a reply gives it a value.
    if (auto* slider = dailyProgressSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(daily::MonthCells));
    }
    // The cells must exist before the status reply, which looks them up by index and skips the
    // ones it does not find.
    MakeDayCells();
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    const Handle<FreeGold> self(*this);
    server->GetDailyStatus([self](const NodeRef& reply) {
        if (FreeGold* live = self.Get()) {
            live->ShowDailyStatus(reply);
        }
    });
    // Milestones of an earlier opening are dropped. If the new list is refused, the list stays
    // empty and a check-in opens no chests.
    listBonusDay.clear();
    server->GetFreeGoldList([self](const NodeRef& reply) {
        if (FreeGold* live = self.Get()) {
            live->ShowFreeGoldList(reply);
        }
    });
}

void FreeGold::MakeDayCells() {
    GameObject* parent = daysParent.Get();
    const GameObject* cell = btnDayPrefab.Get();
    // Children already present mean the cells were made at an earlier opening. They are reused, so
    // reopening does not add another 31.
    if (parent == nullptr || cell == nullptr || parent->childCount() > 0) {
        return;
    }
    for (int day = 1; day <= daily::MonthCells; ++day) {
        GameObject& made = platform::engine::Instantiate(*cell, *parent);
        // Named by its day, but the other methods find a cell by its position, so the cells must
        // stay in day order.
        made.SetName(std::to_string(day));
        if (auto* button = made.Get<ButtonDaily>()) {
            button->SetInfo(day);
        }
    }
}

// A refused reply leaves the cells, the button and the slider as they were.
void FreeGold::ShowDailyStatus(const NodeRef& reply) {
    if (!IsOk(reply)) {
        return;
    }
    const NodeRef data = reply["data"];
    dayGold = IntOr(data["dayGold"]);
    const std::vector<std::int32_t> dayItem = daily::ReadDayItems(data["dayItem"]);
    const std::vector<daily::DayState> states = daily::DayStates(dayItem, openedOnDay_);
    // There may be fewer states than cells; the cells past the last state are not touched.
    for (std::size_t i = 0; i < states.size(); ++i) {
        ButtonDaily* cell = Cell(daysParent, static_cast<int>(i));
        if (cell == nullptr) {
            continue;
        }
        switch (states[i]) {
        case daily::DayState::Miss:
            cell->Miss();
            break;
        case daily::DayState::Checked:
            cell->Checked();
            break;
        case daily::DayState::Future:
            cell->Future();
            break;
        }
    }
    if (auto* button = btnBaodanh.Get()) {
        // Once today is checked in the button is off; ShowCheckIn does the same right after a
        // successful check-in.
        button->SetInteractable(!daily::CheckedToday(dayItem, openedOnDay_));
    }
    if (auto* slider = dailyProgressSlider.Get()) {
        slider->SetValue(static_cast<float>(dayGold));
    }
}

void FreeGold::ShowFreeGoldList(const NodeRef& reply) {
    if (!IsOk(reply)) {
        return;
    }
    listBonusData = reply["data"];
    // The days are derived before the markers, which are placed and labelled from them.
    listBonusDay = daily::MilestoneDays(listBonusData);
    MakeMarkers();
}

// Markers are made once per run: later lists leave their places, labels and chests.
void FreeGold::MakeMarkers() {
    GameObject* parent = progressDailyParent.Get();
    const GameObject* marker = itemProgressDailyPrefab.Get();
    if (parent == nullptr || marker == nullptr || parent->childCount() > 0) {
        return;
    }
    // The bar's width is divided into 31 equal steps, so on a bar 310 wide the marker of day 7
    // stands at x = 70.
    const float width = parent->transform().rect().width;
    for (std::size_t i = 0; i < listBonusDay.size(); ++i) {
        const std::int32_t day = listBonusDay[i];
        GameObject& made = platform::engine::Instantiate(*marker, *parent);
        made.SetName(std::to_string(day));
        made.transform().SetAnchoredPosition(
            {width / static_cast<float>(daily::MonthCells) * static_cast<float>(day), MarkerY});
        if (auto* label = made.InChildren<platform::ui::Text>(true)) {
            // The last milestone stands for the whole month, whatever its day: days 7, 14 and 28
            // read "7n", "14n" and the WholeMonth text.
            label->SetText(i + 1 == listBonusDay.size() ? std::string(WholeMonth) : std::to_string(day) + "n");
        }
        // A milestone is reached when the count equals its day, so a count of 7 opens the chest of
        // day 7.
        if (auto* chest = made.Get<platform::ui::Image>(); chest != nullptr && dayGold >= day) {
            chest->SetSprite(chestSliderOpen);
        }
    }
}

void FreeGold::Attendance() {
    if (auto* server = Server()) {
        server->GetDailyItem([self = Handle<FreeGold>(*this)](const NodeRef& reply) {
            if (FreeGold* live = self.Get()) {
                live->ShowCheckIn(reply);
            }
        });
    }
}

void FreeGold::ShowCheckIn(const NodeRef& reply) {
    // Read before the ok test because its sign matters in a refusal too: a negative value there
    // means today was already checked in. A missing value reads as 0 and leads to the general
    // error.
    const std::int64_t cash = LongOr(reply["cash"]);
    if (!IsOk(reply)) {
        // A refusal is no check-in, whatever its other members say.
        if (cash < 0) {
            Toast(std::string(AlreadyCheckedIn));
        } else {
            Alert("Đã xảy ra lỗi, vui lòng thử lại sau");
        }
        return;
    }
    const std::int64_t add = LongOr(reply["add"]);
    // A missing sum reads as 0 and still congratulates, with the items only; a negative one shows
    // no message.
    if (add >= 0) {
        Alert(CheckInText(add, IntOr(reply["rf"]), IntOr(reply["sn"])));
    }
    // Only a positive balance is broadcast, so a reply without one does not set the shown cash to
    // 0.
    if (cash > 0) {
        BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH, cash);
    } else if (cash < 0) {
        Toast(std::string(AlreadyCheckedIn));
    }
    // This number serves as the count of check-ins for the slider and the chests. The cell to mark
    // comes from the device's date instead: on the 12th it is child 11.
    const std::int32_t day = IntOr(reply["day"]);
    if (ButtonDaily* today = Cell(daysParent, DayOfMonthOnDevice() - 1)) {
        today->Checked();
    }
    if (auto* slider = dailyProgressSlider.Get()) {
        slider->SetValue(static_cast<float>(day));
    }
    if (auto* button = btnBaodanh.Get()) {
        button->SetInteractable(false);
    }
    // Needed because existing markers are not rebuilt, so a chest reached by this check-in has to
    // be opened in place.
    OpenReachedChests(day);
}

// The markers by the current milestone list, as far as both go.
void FreeGold::OpenReachedChests(std::int32_t checkIns) {
    const GameObject* parent = progressDailyParent.Get();
    if (parent == nullptr) {
        return;
    }
    // Marker j belongs to milestone j. Both bounds are needed, as the markers stay from the first
    // list while the milestones may have been replaced or cleared since.
    for (std::size_t j = 0; j < listBonusDay.size() && j < static_cast<std::size_t>(parent->childCount()); ++j) {
        auto* chest = parent->GetChild(static_cast<int>(j))->Get<platform::ui::Image>();
        // Chests are only ever opened here; one not yet reached keeps its sprite.
        if (chest != nullptr && checkIns >= listBonusDay[j]) {
            chest->SetSprite(chestSliderOpen);
        }
    }
}

// The counterpart of ShowDailyAttendance: each page shows its own panel and hides the other. This
// one sends no request, since ShowFree has already asked for the waits.
void FreeGold::ShowListAds() {
    parts::SetShown(dailyPanel, false);
    parts::SetShown(adsPanel, true);
}

void FreeGold::GetLastTimeViewAd() {
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    server->GetLastTimeViewAds(adType, [self = Handle<FreeGold>(*this)](const NodeRef& reply) {
        FreeGold* live = self.Get();
        if (live == nullptr || !IsOk(reply)) {
            return;
        }
        const NodeRef data = reply["data"];
        // A missing time goes in as -1 and so stays distinct from a real 0. Each of the two waits
        // has its own configured interval.
        live->timeReward = video::SecondsToWait(LongOr(data["time0"], -1), Config::TimeBetweenVideoAdsMs0);
        live->timeBanner = video::SecondsToWait(LongOr(data["time1"], -1), Config::TimeBetweenVideoAdsMs1);
    });
}

// The reward is announced only after the server confirms it; a refusal shows nothing and leaves
// the waits alone.
void FreeGold::VideoFinished() {
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    server->FinishViewAds(adType, [self = Handle<FreeGold>(*this)](const NodeRef& reply) {
        FreeGold* live = self.Get();
        if (live == nullptr || !IsOk(reply)) {
            return;
        }
        Alert("Bạn vừa được cộng " + std::to_string(LongOr(reply["add"])) + " " + CPlayer::MONEY);
        BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH, LongOr(reply["cash"]));
        // The wait starts again at its full length without asking the server: adType 0 restarts
        // the reward wait, any other value the banner wait.
        if (live->adType != 0) {
            live->timeBanner = video::WholeSeconds(Config::TimeBetweenVideoAdsMs1);
        } else {
            live->timeReward = video::WholeSeconds(Config::TimeBetweenVideoAdsMs0);
        }
    });
}

void FreeGold::UpdateAds() {
    // One fixed step is taken off per call, so the waits follow real seconds only if this runs
    // once per fixed step.
    const float step = engine().time().fixedDeltaTime();
    for (float* wait : {&timeReward, &timeBanner}) {
        // A wait may end slightly below 0, for example 0.01 less a step of 0.02, and then stays
        // there. Over therefore means 0 or less, not exactly 0.
        if (*wait > 0.0f) {
            *wait -= step;
        }
    }
}

} // namespace shell::community
