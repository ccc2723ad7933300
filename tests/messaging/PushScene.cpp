/*
 * Sets up a table whose recording screens, fake transport and client-side world are joined by a
 * real client, then plays server pushes into it. Push fills in the placeholders, parses the text
 * and hands it to the transport, and the client's Update that follows delivers it to the world,
 * the screens and the session record. The session record, the screen registry and the bus are
 * process-wide, so both constructor and destructor restore the session. LoadSea has to run before
 * Fish or a body holding "$FISH".
 */
#include "tests/messaging/PushScene.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/upward/Instance.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/Config.hpp"
#include "world/SeededRandom.hpp"

#include <any>
#include <stdexcept>

namespace testkit {

using messaging::upward::Instance;
using RozIz::client::CPlayer;
using RozIz::Libs::GameRozIz;
using shell::session::BroadcastReceiver;

namespace {

constexpr std::string_view BusActions[] = {
    BroadcastReceiver::ACTION_UPDATE_CASH, BroadcastReceiver::ACTION_UPDATE_CASH_SLOT,
    BroadcastReceiver::ACTION_UPDATE_CASH_TX, BroadcastReceiver::ACTION_ON_CHAT_TX};

// Reset comes first; the fields set after it then hold these values however Reset treats them.
void ResetSession() {
    CPlayer::Reset();
    CPlayer::roomType = RozIz::client::RoomType::Lobby;
    CPlayer::posIndex = 0;
    CPlayer::balanceSolo = 0;
    RozIz::Libs::Config::LoadDefaults();
}

// The pointer form of any_cast gives null on another type instead of throwing. The match is exact:
// an int64 12000 prints "12000", but a plain int prints "?".
std::string Printed(const std::any& payload) {
    if (const auto* amount = std::any_cast<std::int64_t>(&payload)) {
        return std::to_string(*amount);
    }
    if (const auto* text = std::any_cast<std::string>(&payload)) {
        return *text;
    }
    return payload.has_value() ? "?" : "null";
}

template <class Service, class Live>
void Register(const std::shared_ptr<Live>& live) {
    if (!Instance<Service>::Register(live)) {
        throw std::logic_error("PushScene: a screen of an earlier test is still registered");
    }
}

} // namespace

PushScene::PushScene() {
    ResetSession();
    CPlayer::id = OwnId;
    CPlayer::userName = "me";
    CPlayer::nickName = "Me";
    CPlayer::balance = 1000;
    CPlayer::roomType = RozIz::client::RoomType::Freedom;
    Register<messaging::upward::GamePlayController>(table);
    Register<messaging::upward::WorldLiteNet>(net);
    Register<messaging::upward::SoundManager>(sound);
    Register<messaging::upward::UIController>(ui);
    Register<messaging::upward::GM>(gm);
    Register<messaging::upward::LobbyController>(lobby);
    Register<messaging::upward::TaiXiuController>(taiXiu);
    for (const std::string_view action : BusActions) {
        // The listener captures this and writes to log, so it must be unregistered before the
        // scene's members go.
        BroadcastReceiver::Register(action,
                                    [this, action](const std::any& payload) { log.Record(action, Printed(payload)); });
    }
    // The factory receives the transport member, the same one PushBody later pushes through.
    client = std::make_unique<RozIz::Libs::RozIzClient>(
        false, "127.0.0.1", 8888, RozIz::Libs::FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)});
    client->AttachWorld(world);
}

// The body runs before the members are destroyed, so log still exists while the listeners are
// removed.
PushScene::~PushScene() {
    for (const std::string_view action : BusActions) {
        BroadcastReceiver::UnRegister(action);
    }
    ResetSession();
}

void PushScene::Push(std::string_view route, std::string_view body) {
    // Expanding comes before parsing because a bare $FISH is not JSON: with fishId 12,
    // {"id":$FISH} becomes {"id":12}.
    PushBody(route, Kestrum::JSON::Parse(Expand(std::string(body))));
}

void PushScene::PushBody(std::string_view route, const Kestrum::NodeRef& body) {
    transport->Push(route, body);
    client->Update();
}

RozIz::Libs::Player& PushScene::Seat(const std::string& playerId, std::int32_t seat, std::int64_t cash) {
    // Every id but "me" gets account 8, so "carl" and "bob" differ by playerId and nickname, not
    // by account.
    const bool own = playerId == "me";
    const std::string data = R"({"id":)" + std::to_string(own ? OwnId : OtherId) + R"(,"nickname":")" +
                             (own                 ? "Me"
                              : playerId == "bob" ? "Bob"
                                                  : playerId) +
                             R"(","avatar":"3","cash":)" + std::to_string(cash) + R"(,"level":4})";
    RozIz::Libs::Player* player = world->RegisterPlayer(playerId, seat, Kestrum::JSON::Parse(data));
    if (player == nullptr) {
        throw std::logic_error("PushScene: seat " + std::to_string(seat) + " is taken");
    }
    return *player;
}

void PushScene::LoadSea() {
    GameRozIz server(1, RozIz::Libs::TableRoomType::Freedom, std::make_unique<RozIz::Libs::SeededRandom>(7));
    server.startInit(1);
    server.RegisterPlayer("p", 5000); // the fish start with the first player
    const Kestrum::NodeRef snapshot = server.ToJson();
    // Left in, the helper player "p" would travel with the snapshot and could hold a seat that a
    // case needs.
    snapshot->Remove("players");
    world->ParseJson(snapshot);
    for (const RozIz::Libs::RozIzObject* fish : world->allObjects) {
        if (fish->Health > 0) {
            fishId = fish->ID;
            return;
        }
    }
    throw std::logic_error("PushScene: no live fish");
}

RozIz::Libs::RozIzObject& PushScene::Fish() const {
    RozIz::Libs::RozIzObject* fish = world->getObj(fishId);
    if (fish == nullptr) {
        throw std::logic_error("PushScene: no sea loaded");
    }
    return *fish;
}

std::string PushScene::Expand(std::string text) const {
    const auto replace = [&text](std::string_view token, const std::string& value) {
        // The search resumes behind the inserted value, so a value containing its own token could
        // not loop forever.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
            text.replace(at, token.size(), value);
        }
    };
    replace("$FISH", std::to_string(fishId));
    replace("$LATER", std::to_string(Later()));
    return text;
}

} // namespace testkit
