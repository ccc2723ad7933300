#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "shell/community/CommunityPopup.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class Button;
class ComponentRegistry;
class Slider;
class Toggle;
} // namespace platform::ui

namespace shell::community {

// The free-gold popup: the daily check-in calendar (daily::MonthCells ButtonDaily cells, a
// progress slider of the month's check-ins with chest markers at the milestone days) and the
// page of rewarded videos with their waiting times. The server decides every reward; the
// cells follow its status reply on the device's date. A check-in the server refuses shows
// why and leaves the calendar as it was. Cells and markers are made at the first opening and
// kept for the run. Main thread only.
class FreeGold final : public CommunityPopup {
public:
    static inline platform::engine::InstanceSlot<FreeGold> instance;

    static constexpr std::string_view AlreadyCheckedIn = "Hôm nay bạn đã báo danh rồi";
    static constexpr std::string_view WholeMonth = "Cả tháng";
    static constexpr float MarkerY = 8.0f;

    // The scene-file type "FreeGold": "btnDayPrefab", "itemProgressDailyPrefab",
    // "chestSliderOpen" (a sprite), "adType"; parts under "window" (pages/toggleDaily,
    // dailyPanel, adsPanel, the cells' container, btnBaodanh, the slider and the markers'
    // container); operations "ShowFree" (bool), "ShowDailyAttendance" and "ShowListAds" (for
    // the page toggles: bool, acting when on), "Attendance", "VideoFinished", "UpdateAds".
    static void Register(platform::ui::ComponentRegistry& registry);

    platform::engine::Handle<const platform::engine::GameObject> btnDayPrefab;
    platform::engine::Handle<const platform::engine::GameObject> itemProgressDailyPrefab;
    std::string chestSliderOpen;
    // The kind of video this client reports.
    std::int32_t adType = -1;

    // The milestone days of the last free-gold list, in its order.
    std::vector<std::int32_t> listBonusDay;
    Kestrum::NodeRef listBonusData;
    // The month's check-ins, from the last status reply.
    std::int32_t dayGold = 0;
    // Seconds until the next video of kind 0 and of kind 1; -1 when never watched.
    float timeReward = -1.0f;
    float timeBanner = -1.0f;

    void Show(bool active) override { ShowFree(active); }
    // Opens it on the check-in page (refreshed) and asks for the video times, or closes it.
    void ShowFree(bool active);
    // The check-in page: the cells, then the status and the free-gold list from the server.
    void ShowDailyAttendance();
    // Checks in.
    void Attendance();
    void ShowListAds();
    void GetLastTimeViewAd();
    // Reports a watched video (no advertisement player calls it yet).
    void VideoFinished();
    // Counts the two waiting times down by one fixed step.
    void UpdateAds();

    // The replies, as they come.
    void ShowDailyStatus(const Kestrum::NodeRef& reply);
    void ShowFreeGoldList(const Kestrum::NodeRef& reply);
    void ShowCheckIn(const Kestrum::NodeRef& reply);

protected:
    void OnPopupAwake() override { instance.ClaimFirst(*this); }

private:
    void ShowDailyAttendanceWhenOn(bool isOn);
    void ShowListAdsWhenOn(bool isOn);
    void MakeDayCells();
    void MakeMarkers();
    void OpenReachedChests(std::int32_t checkIns);

    platform::engine::Handle<platform::ui::Toggle> toggleDaily;
    platform::engine::Handle<platform::engine::GameObject> dailyPanel;
    platform::engine::Handle<platform::engine::GameObject> adsPanel;
    platform::engine::Handle<platform::engine::GameObject> daysParent;
    platform::engine::Handle<platform::ui::Button> btnBaodanh;
    platform::engine::Handle<platform::ui::Slider> dailyProgressSlider;
    platform::engine::Handle<platform::engine::GameObject> progressDailyParent;
    // The day of the month at the opening of the check-in page.
    int openedOnDay_ = 1;
};

} // namespace shell::community
