/*
 * Sets up a complete table for the view tests and takes it down again. The constructor resets the
 * session, loads the scene, registers the controller, host and driver as messaging instances, then
 * builds a client world and hands it to the views. Enter, Kill and RemoveAll only compose JSON and
 * pass it to Push, so their changes reach the world through the dispatcher. Frames moves the world
 * and the driver on together, and Advance converts seconds into such frames. The session and the
 * registered instances are shared state, so a second table can't be built while one is still
 * registered.
 */
#include "tests/tableviews/SeaTable.hpp"

#include "messaging/PushDispatch.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/upward/Instance.hpp"
#include "table/views/ViewComponents.hpp"
#include "tests/kit/LivelySea.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <stdexcept>

namespace tableviews {

using messaging::upward::Instance;
using RozIz::client::CPlayer;
using RozIz::Libs::Config;
using RozIz::Libs::GameRozIz;

namespace {

void ResetSession() {
    CPlayer::Reset();
    CPlayer::roomType = RozIz::client::RoomType::Lobby;
    CPlayer::posIndex = 0;
    Config::LoadDefaults();
}

} // namespace

void ViewsDriver::CheckToast(const std::string& message) {
    // The views are held through a handle, so a toast that comes when they are gone is dropped.
    if (auto* views = views_.Get()) {
        views->CheckToast(message);
    }
}

std::shared_ptr<messaging::upward::FishView> ViewsDriver::getFishById(std::int32_t fishId) {
    auto* views = views_.Get();
    return views != nullptr ? views->FishViewById(fishId) : nullptr;
}

// The members initialise in declaration order: log before the controller that records into it, and
// the controller before the host that refers to it. Stamps start 1000 past the current time stamp.
SeaTable::SeaTable(SeaOptions options)
    : controller(std::make_shared<testkit::RecordingGamePlayController>(log)),
      host(std::make_shared<FakeTableHost>(*controller)),
      nextStamp_(RozIz::Libs::TimeUtil::TimeStamp() + 1000) {
    // Must come before the assignments below, since it puts the room type and the seat back to
    // their defaults.
    ResetSession();
    CPlayer::id = 7;
    CPlayer::userName = "me";
    CPlayer::nickName = "Me";
    CPlayer::roomType = options.roomType;
    CPlayer::posIndex = options.ownSeat;
    table::views::RegisterViewComponents(driver.ui().components());
    if (options.art) {
        options.art(driver.sprites());
    } else {
        driver.LoadSprites();
    }
    driver.LoadScene("sea_views");
    if (!Instance<messaging::upward::GamePlayController>::Register(controller) ||
        !Instance<table::views::TableHost>::Register(host)) {
        throw std::logic_error("SeaTable: a table of an earlier test is still registered");
    }
    // views() looks up the "World" object, so the driver can only be made once the scene is
    // loaded.
    net = std::make_shared<ViewsDriver>(views());
    if (!Instance<messaging::upward::WorldLiteNet>::Register(net)) {
        throw std::logic_error("SeaTable: a table driver of an earlier test is still registered");
    }
    host->Flip(driver.Find("World"));
    host->Flip(driver.Find("Coins"));
    world = std::make_shared<GameRozIz>(-1, options.roomType == RozIz::client::RoomType::Solo
                                                ? RozIz::Libs::TableRoomType::Solo
                                                : RozIz::Libs::TableRoomType::Freedom);
    world->ParseJson(testkit::LivelySea(options.fish, options.seed));
    views().buildWorld(world);
    driver.Frames(1);
}

// Unregisters while the members still own the three objects, which frees their places for the next
// table.
SeaTable::~SeaTable() {
    Instance<messaging::upward::WorldLiteNet>::Unregister(net.get());
    Instance<table::views::TableHost>::Unregister(host.get());
    Instance<messaging::upward::GamePlayController>::Unregister(controller.get());
    ResetSession();
}

void SeaTable::Push(std::string_view route, std::string_view body) {
    RozIz::Libs::PushDispatch::Dispatch(world.get(), route, Kestrum::JSON::Parse(std::string(body)));
}

void SeaTable::Enter(const std::string& playerId, int seat, const std::string& nickname) {
    // The own player keeps the session's id, 7; others get one from their seat, such as 101 for
    // seat 1.
    const std::int64_t account = playerId == CPlayer::userName ? CPlayer::id : 100 + seat;
    Push("OnEnterPlayer", R"({"playerId":")" + playerId + R"(","posIndex":)" + std::to_string(seat) +
                              R"(,"data":{"id":)" + std::to_string(account) + R"(,"nickname":")" + nickname +
                              R"(","avatar":"3","cash":100000,"level":3}})");
}

// Shares its rising stamp with RemoveAll, so each of these pushes is newer than the one before.
void SeaTable::Kill(std::int32_t fishId, const std::string& playerId, std::int64_t value) {
    Push("OnObjectDie", R"({"id":)" + std::to_string(fishId) + R"(,"time":)" + std::to_string(++nextStamp_) +
                            R"(,"playerId":")" + playerId + R"(","value":")" + std::to_string(value) + R"("})");
}

void SeaTable::RemoveAll() { Push("OnRemoveAllObject", R"({"time":)" + std::to_string(++nextStamp_) + "}"); }

// Rounds to the nearest whole frame: 2.05 s gives 123 frames.
void SeaTable::Advance(double seconds) { Frames(static_cast<int>(seconds / FrameSeconds + 0.5)); }

void SeaTable::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        world->Update(static_cast<float>(FrameSeconds));
        driver.Frames(1);
    }
}

table::views::WorldViews& SeaTable::views() const { return driver.Get<table::views::WorldViews>("World"); }

RozIz::client::Fish& SeaTable::ViewOf(const RozIz::Libs::RozIzObject& object) const {
    auto* view = views().getFishById(object.ID);
    if (view == nullptr) {
        throw std::logic_error("SeaTable: no view of fish " + std::to_string(object.ID));
    }
    return *view;
}

} // namespace tableviews
