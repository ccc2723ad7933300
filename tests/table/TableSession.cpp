/*
 * Runs the table scene through a client session whose network is a set of fake transports. The
 * constructor first wires the facade to them, then signs a player in, stages the table, adds a
 * shell with the manager and its client, and loads the scene. A test then answers the client's
 * requests one by one, or all of the joining with Join, feeding it a snapshot written by a real
 * server-side world. The session and the clock corrections are static state shared by the whole
 * process, so they are reset at both ends of a session's life.
 */
#include "tests/table/TableSession.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/ui/Ui.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "table/TableComponents.hpp"
#include "tests/table/TableStage.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"
#include "world/SeededRandom.hpp"
#include "world/TimeUtil.hpp"

#include <stdexcept>

namespace tabletest {

using Kestrum::NodeRef;
using RozIz::client::CPlayer;

namespace {

// Turns a missing object into an exception that names it, such as "TableSession: no live GM", so
// the test fails with a reason instead of following a null pointer.
template <class T>
T& Live(T* found, const char* what) {
    if (found == nullptr) {
        throw std::logic_error(std::string("TableSession: no live ") + what);
    }
    return *found;
}

} // namespace

// The wiring is set in the initialiser list because the body already makes a client. The factory
// reads connectAtOnce at each call, so changing it affects the transports made afterwards.
TableSession::TableSession(SessionOptions options)
    : wiring_(RozIz::Libs::FacadeWiring::Installed(),
              RozIz::Libs::FacadeWiring{.makeTransport = [this](const RozIz::Libs::TransportEndpoint& endpoint) {
                  auto transport = std::make_shared<testkit::FakeNetworkClient>(endpoint);
                  transport->SetConnected(connectAtOnce);
                  // Shared with the client, so a transport's sent requests can still be read after
                  // the client has dropped it.
                  transports.push_back(transport);
                  return transport;
              }}) {
    // Comes before the player's fields are set, or it would undo them.
    ResetTableSession();
    SetDelayMs(0);
    SetClockOffsetMs(0);
    CPlayer::id = 7;
    CPlayer::userName = "me";
    CPlayer::password = "token-of-me";
    CPlayer::nickName = "Me";
    CPlayer::balance = options.balance;
    CPlayer::roomType = options.roomType;
    CPlayer::port = options.port;
    driver.LoadSprites();
    StageTable(driver, options.settings, popups, "TableSession");
    auto& shell = driver.engine().scenes().activeScene().CreateRoot("Shell");
    auto& manager = shell.AddComponent<RozIz::client::GM>();
    manager.SetTableIndex(options.room);
    manager.cip = CPlayer::serverAddress;
    shell.AddComponent<shell::pictures::ImageLoader>();
    manager.ReplaceClient(CPlayer::serverAddress, options.lobbyPort);
    driver.LoadScene("RozIz");
    driver.Frames(1);
}

TableSession::~TableSession() {
    SetDelayMs(0);
    SetClockOffsetMs(0);
    ResetTableSession();
}

// The frame lets the game act on the reply before the test goes on.
void TableSession::AnswerNode(std::string_view route, const NodeRef& reply) {
    Current().ReplyTo(route, reply);
    driver.Frames(1);
}

void TableSession::Answer(std::string_view route, std::string_view json) {
    AnswerNode(route, Kestrum::JSON::Parse(std::string(json)));
}

// The fixed seed gives the same world for the same arguments. Other players get ids from 101 up
// and a gain of 1200 times the id, so the first has 121200. An ageMs of 500 stamps the snapshot
// half a second before the session's clock.
NodeRef TableSession::Snapshot(bool withFish, std::int64_t ageMs, const std::vector<std::string>& others) const {
    RozIz::Libs::GameRozIz server(1, static_cast<RozIz::Libs::TableRoomType>(CPlayer::roomType),
                                  std::make_unique<RozIz::Libs::SeededRandom>(11));
    server.startInit(1);
    const auto seat = [&server](const std::string& name, std::int64_t id, std::int64_t cash) {
        RozIz::Libs::Player* player = server.RegisterPlayer(name, cash);
        player->Id = id;
        player->Nickname = name == "me" ? "Me" : "Khách " + name;
        player->Avatar = "3";
        return player;
    };
    seat("me", CPlayer::id, CPlayer::balance);
    std::int64_t id = 100;
    for (const std::string& other : others) {
        ++id;
        seat(other, id, 9000)->CashGain = 1200 * id;
    }
    NodeRef snapshot = server.ToJson();
    if (!withFish) {
        snapshot->Add("objects", Kestrum::JSON::Parse("[]"));
        snapshot->Add("sobjects", Kestrum::JSON::Parse("[]"));
    }
    snapshot->Add("id", NodeRef(TableId));
    snapshot->Add("time", NodeRef(static_cast<std::int64_t>(clock.now - ageMs)));
    // Serialised now: the fish elements are the server world's, which goes here.
    return Kestrum::JSON::Parse(snapshot.ToString());
}

// The answers follow the order in which joining asks, and the frame run after each one gives the
// next request the chance to go out before it is answered.
void TableSession::Join(const NodeRef& snapshot) {
    Answer("bestServer", R"({"best": )" + std::to_string(TablePort) + "}");
    Answer("ping", Pong());
    Answer("play", R"({"ok": true})");
    AnswerNode("state", snapshot);
    driver.Advance(0.6);
}

// Repeated BUFF_SIZE times to fill the whole sample buffer, so that no earlier delay is mixed into
// the result.
void TableSession::SetDelayMs(std::int64_t ms) {
    for (int i = 0; i < RozIz::Libs::TimeUtil::BUFF_SIZE; ++i) {
        RozIz::Libs::TimeUtil::SetDelayMs(ms);
    }
}

void TableSession::SetClockOffsetMs(std::int64_t ms) {
    for (int i = 0; i < RozIz::Libs::TimeUtil::BUFF_SIZE; ++i) {
        RozIz::Libs::TimeUtil::SetClientServerTimeDifferentMs(ms);
    }
}

// Copies in sending order, from the current transport only; shots sent over an earlier one are not
// included.
std::vector<testkit::FakeNetworkClient::Sent> TableSession::Shots() const {
    std::vector<testkit::FakeNetworkClient::Sent> shots;
    for (const auto& sent : Current().sent()) {
        if (sent.route == "shoot") {
            shots.push_back(sent);
        }
    }
    return shots;
}

void TableSession::HoldSea(platform::engine::Vec2 world, double seconds) {
    driver.PressDownAt(world);
    driver.Advance(seconds);
    driver.Release();
}

bool TableSession::Logged(std::string_view fragment) const {
    for (const std::string& line : driver.Log()) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Looked up anew at each call, so a test should not keep the reference across a scene load.
RozIz::client::GM& TableSession::gm() const { return Live(RozIz::client::GM::instance.Get(), "GM"); }

RozIz::client::GamePlayController& TableSession::table() const {
    return Live(RozIz::client::GamePlayController::instance.Get(), "GamePlayController");
}

RozIz::client::WorldLiteNet& TableSession::net() const {
    return Live(RozIz::client::WorldLiteNet::instance.Get(), "WorldLiteNet");
}

RozIz::Libs::RozIzClient& TableSession::client() const { return Live(gm().rozizClient(), "client"); }

} // namespace tabletest
