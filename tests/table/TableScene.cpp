/*
 * Builds a playable table without a network: the player's session, the staged objects and a shell
 * root first, then the RozIz scene, and last a client on a fake transport. Pushes enter through
 * that transport and change the world, which the client and the table's driver share. The session
 * lives in statics, so it is reset both before a scene is built and after it ends. A second fake
 * transport serves the manager, but only once ConnectManager has been called.
 */
#include "tests/table/TableScene.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/engine/PlayerPrefs.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "shell/core/GM.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "table/TableComponents.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "tests/table/TableStage.hpp"
#include "world/Config.hpp"

#include <stdexcept>

namespace tabletest {

using RozIz::client::CPlayer;

TableScene::TableScene(TableOptions options) : driver({.fonts = options.fonts}) {
    ResetTableSession();
    // The player, room type and table index are set before the scene is loaded, so the parts that
    // wake in it find them in place.
    CPlayer::id = 7;
    CPlayer::userName = "me";
    CPlayer::nickName = "Me";
    CPlayer::roomType = options.roomType;
    CPlayer::tableIndex = options.room;
    if (options.art) {
        options.art(driver.sprites());
    } else {
        driver.LoadSprites();
    }
    StageTable(driver, options.settings, popups, "TableScene");
    // The shell's manager and picture loader, which outlive scenes: the lobby's pick of room,
    // the stored switches, the popups' pop, the seats' avatars.
    auto& shell = driver.engine().scenes().activeScene().CreateRoot("Shell");
    // The manager and the picture loader have to stand before RozIz is loaded, because the table's
    // parts may look for them as they wake.
    shell.AddComponent<RozIz::client::GM>().SetTableIndex(options.room);
    shell.AddComponent<shell::pictures::ImageLoader>();
    driver.LoadScene("RozIz");
    // The factory keeps the transport it makes in the transport member, which is how Push reaches
    // it later.
    client = std::make_unique<RozIz::Libs::RozIzClient>(
        false, "127.0.0.1", 8888,
        RozIz::Libs::FacadeWiring{.makeTransport = testkit::FakeNetworkClient::Factory(transport)});
    world = std::make_shared<RozIz::Libs::GameRozIz>(-1, options.roomType == RozIz::client::RoomType::Solo
                                                             ? RozIz::Libs::TableRoomType::Solo
                                                             : RozIz::Libs::TableRoomType::Freedom);
    client->AttachWorld(world);
    // The driver gets the same world as the client, so what a push changes is what the table
    // draws.
    net().AttachWorld(world);
}

TableScene::~TableScene() { ResetTableSession(); }

void TableScene::Push(std::string_view route, std::string_view body) {
    transport->Push(route, Kestrum::JSON::Parse(std::string(body)));
    // Updating the client here delivers the message before Push returns; no engine frame runs, so
    // a test that looks at the drawn table advances the driver itself.
    client->Update();
}

void TableScene::Enter(const std::string& playerId, int seat, std::int64_t cash, const std::string& nickname,
                       const std::string& avatar) {
    // "me" gets 7, the id given to CPlayer in the constructor; others get 100 plus their seat, so
    // seat 2 is account 102.
    const std::int64_t account = playerId == "me" ? 7 : 100 + seat;
    // The texts are joined into the JSON as they are, so a name or avatar must hold no quote or
    // backslash.
    Push("OnEnterPlayer", R"({"playerId":")" + playerId + R"(","posIndex":)" + std::to_string(seat) +
                              R"(,"data":{"id":)" + std::to_string(account) + R"(,"nickname":")" + nickname +
                              R"(","avatar":")" + avatar + R"(","cash":)" + std::to_string(cash) + R"(,"level":3}})");
}

void TableScene::Leave(const std::string& playerId) {
    Push("OnLeavePlayer", R"({"reason":0,"playerId":")" + playerId + R"("})");
}

void TableScene::ShowTable() {
    net().SetGameLoaded(true);
    if (auto* panel = table().loadingPanel.Get()) {
        panel->SetActive(false);
    }
    // One frame lets the parts act on the finished loading before the test goes on.
    driver.Frames(1);
}

testkit::FakeNetworkClient& TableScene::ConnectManager() {
    auto* gm = RozIz::client::GM::instance.Get();
    if (gm == nullptr) {
        throw std::logic_error("TableScene: no manager to connect");
    }
    // The fake wiring is installed only while this function runs, so Connect has to make its
    // client in the part of the routine that runs at once; the check below throws if it did not.
    const testkit::ScopedValue wiring(
        RozIz::Libs::FacadeWiring::Installed(),
        RozIz::Libs::FacadeWiring{.makeTransport = testkit::FakeNetworkClient::Factory(managerTransport)});
    gm->StartRoutine(gm->Connect({}));
    if (managerTransport == nullptr || gm->rozizClient() == nullptr) {
        throw std::logic_error("TableScene: the manager made no client");
    }
    return *managerTransport;
}

namespace {

// Turns a missing part into an exception that names it, so a test fails with a reason instead of
// following a null pointer.
template <class T>
T& Live(T* found, const char* what) {
    if (found == nullptr) {
        throw std::logic_error(std::string("TableScene: no live ") + what);
    }
    return *found;
}

} // namespace

// Looked up afresh on each call, so once the table is destroyed this throws rather than handing
// out a stale reference.
RozIz::client::GamePlayController& TableScene::table() const {
    return Live(RozIz::client::GamePlayController::instance.Get(), "GamePlayController");
}

RozIz::client::SoundManager& TableScene::sound() const {
    return Live(RozIz::client::SoundManager::instance.Get(), "SoundManager");
}

RozIz::client::WorldLiteNet& TableScene::net() const {
    return Live(RozIz::client::WorldLiteNet::instance.Get(), "WorldLiteNet");
}

} // namespace tabletest
