// The lobby's home screen against a server that answers more than any screen shows: the
// lists it is sent are cut to what the lobby holds, so one reply cannot make it build objects
// and fetch pictures without end.
#include "messaging/FacadeWiring.hpp"
#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/client/ShellComponents.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/core/GM.hpp"
#include "shell/lobby/LobbyController.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/CPlayer.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/kit/services/FakeServices.hpp"
#include "tests/shell/lobby/LobbyManagers.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace shell::lobby::testing {
namespace {

using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::client::CPlayer;

// Must stay above LobbyController::MaxBanners, or the test would pass without anything being cut.
constexpr int HostileCount = 500;

// A reply of the event list with that many banners, each with a picture of its own.
NodeRef ManyBanners(int count) {
    auto events = JSONArray::Make();
    for (int i = 0; i < count; ++i) {
        auto event = JSONObject::Make();
        event->Add("EventType", std::int32_t{1});
        // The number makes each address different, so a picture fetched for one banner can't stand
        // in for another, and the shared prefix lets the test count them.
        event->Add("UrlImage", NodeRef("http://banners.test/" + std::to_string(i) + ".png"));
        event->Add("JoinEvent", NodeRef(""));
        event->Add("dateStart", NodeRef("10-06-2024"));
        event->Add("dateEnd", NodeRef("16-06-2024"));
        events->Add(NodeRef(event));
    }
    auto reply = JSONObject::Make();
    reply->Add("ok", true);
    reply->Add("data", NodeRef(events));
    return reply;
}

// Plays the server for each request: a complete guest account for quickLogin, the oversized list
// for getEvents, and for any other route a success with an empty list, so that nothing but the
// banners is out of the ordinary.
std::optional<NodeRef> Answer(const testkit::FakeNetworkClient::Sent& request) {
    if (request.route == "quickLogin") {
        auto reply = JSONObject::Make();
        reply->Add("ok", true);
        reply->Add("username", NodeRef("guest_1"));
        reply->Add("password", NodeRef("token"));
        // The test takes a CPlayer::id above zero as proof of the login, so this must be positive.
        reply->Add("userId", std::int64_t{100001});
        reply->Add("avatar", NodeRef("1"));
        reply->Add("cash", std::int64_t{100000});
        reply->Add("nickname", NodeRef("player01"));
        reply->Add("level", std::int32_t{1});
        reply->Add("meta", NodeRef(JSONObject::Make()));
        reply->Add("config", NodeRef(JSONObject::Make()));
        return NodeRef(reply);
    }
    if (request.route == "getEvents") {
        return ManyBanners(HostileCount);
    }
    auto empty = JSONObject::Make();
    empty->Add("ok", true);
    empty->Add("data", NodeRef(JSONArray::Make()));
    return NodeRef(empty);
}

// The order of the members matters. The fake transport is wired in before the driver exists, and
// the services and the screen context are ready before the constructor's body loads a scene.
// Destruction runs backwards, so the driver is gone before the earlier wiring returns.
class LobbyHostileRepliesTest : public ::testing::Test {
protected:
    LobbyHostileRepliesTest() {
        driver.LoadSprites();
        driver.audio().AddClip("button", 0.1);
        driver.audio().AddClip("music_lobby", 30.0);
        shell::client::RegisterShellComponents(driver.ui().components());
        RegisterManagers(driver.engine().scenes(), driver.ui(), {8888});
        // The managers' scene comes first and gets two frames, so that its objects are in place
        // when the lobby starts.
        driver.engine().scenes().LoadScene("Managers");
        driver.Frames(2);
        driver.LoadScene("Lobby");
        driver.Frames(4);
    }
    ~LobbyHostileRepliesTest() override {
        // CPlayer and Config are shared by the whole process and would carry this login into the
        // next test. This body runs before the members are destroyed, so the ScopedValue puts the
        // old device id back after the reset.
        CPlayer::Reset();
        RozIz::Libs::Config::LoadDefaults();
    }

    std::shared_ptr<testkit::FakeNetworkClient> transport;
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring{
        RozIz::Libs::FacadeWiring::Installed(),
        RozIz::Libs::FacadeWiring{.makeTransport = testkit::FakeNetworkClient::Factory(transport, Answer)}};
    testkit::ScopedValue<std::string> device{CPlayer::deviceId, "hostile-device"};
    platform::ui::testing::UiDriver driver;
    platform::services::FakeServices services;
    shell::context::ScreenContext context{driver.engine(), services.Get()};
};

TEST_F(LobbyHostileRepliesTest, ABannerListLongerThanTheSliderHoldsIsCutToIt) {
    // PlayNow logs in through the quickLogin route. The replies are made in this process, so plain
    // frames are enough and no server has to be polled.
    LobbyController::instance.Get()->PlayNow();
    driver.Advance(1.0);
    ASSERT_GT(CPlayer::id, 0);

    const auto& slider = driver.Find("Canvas/content/events/slider");
    // The lower bound matters as much as the upper one: a lobby that dropped the whole list would
    // otherwise pass.
    EXPECT_GT(slider.childCount(), 0);
    EXPECT_LE(slider.childCount(), static_cast<int>(LobbyController::MaxBanners));
    const auto& requested = services.downloads.Requested();
    // Downloads are checked apart from the slider's children, since cutting the objects alone
    // could still leave 500 pictures requested. The prefix leaves out pictures that are not
    // banners.
    const auto pictures = std::count_if(requested.begin(), requested.end(),
                                        [](const std::string& url) { return url.starts_with("http://banners.test/"); });
    EXPECT_GT(pictures, 0);
    EXPECT_LE(pictures, static_cast<std::ptrdiff_t>(LobbyController::MaxBanners));
}

} // namespace
} // namespace shell::lobby::testing
