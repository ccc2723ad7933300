/*
 * Plays one whole session by polling: each request passes a callback that sets a local variable,
 * and PumpUntil keeps calling the facade's Update on this thread until that variable is set or the
 * time is up. Run fixes the order: sign in, join, shoot, quit, sign in again. Connect replaces
 * client_ each time, so anything tied to a facade, such as the world, has to be attached after the
 * last Connect of a step. The seat, the name and the balance pass between steps through CPlayer's
 * static fields, not through members of the bot.
 */
#include "app/table_bot/TableBot.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/SignInReply.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace tablebot {
namespace {

using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::Libs::Config;
using RozIz::Libs::GameRozIz;
using RozIz::Libs::RozIzClient;
using RozIz::Libs::SignInReply;
using Clock = std::chrono::steady_clock;

// Bounds each wait on its own, not the session. JoinTable can wait five times (port, connection,
// ping, play, state), so it may take close to 50 seconds and still succeed.
constexpr double ReplySeconds = 10;
// The pause between two Updates; without it the polling loops would keep a core busy.
constexpr auto PumpPeriod = std::chrono::milliseconds(5);

// The cast is needed because a duration counted in double does not convert implicitly to the
// clock's own duration; fractions of a tick are cut off.
[[nodiscard]] Clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

// Members are initialised in the order the class declares them, so settings_ is filled before
// wiring_ and target_ read from it. They have to read the member, because the parameter has been
// moved from by then.
TableBot::TableBot(BotSettings settings, std::ostream& out, RozIz::Libs::TransportFactory transport)
    : settings_(std::move(settings)),
      out_(out),
      wiring_{.makeTransport = std::move(transport), .connectionKey = settings_.connectionKey},
      target_(settings_.seed) {
    // The player count is looked up at each call rather than captured, because Connect replaces
    // client_ and the world is attached later still. Until both exist the count is 0.
    table_ = std::make_shared<HeadlessTable>([this](const std::string& line) { Say(line); },
                                             [this] {
                                                 const auto& world =
                                                     client_ != nullptr ? client_->rozizClient() : nullptr;
                                                 return world != nullptr ? world->NumberOfPlayer() : 0;
                                             });
}

// client_ stays null when Run was never called, since only Connect creates it.
TableBot::~TableBot() {
    if (client_ != nullptr) {
        client_->Dispose();
    }
}

// std::endl flushes, so each line is visible at once even when the output goes to a pipe.
void TableBot::Say(const std::string& line) { out_ << "bot: " << line << std::endl; }

// done() is tested before the deadline, so a condition that already holds succeeds without an
// Update, and a reply taken in by the last Update still counts. A missing client ends the wait at
// once. The wait can overrun its limit by one Update and one sleep.
bool TableBot::PumpUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = Clock::now() + Seconds(seconds);
    while (!done()) {
        if (Clock::now() > deadline || client_ == nullptr) {
            return false;
        }
        client_->Update();
        std::this_thread::sleep_for(PumpPeriod);
    }
    return true;
}

// Drops the current facade, and with it any world attached there, before making the new one. After
// a failure client_ still holds the unconnected facade; the next Connect or the destructor
// disposes of it.
bool TableBot::Connect(std::uint16_t port) {
    if (client_ != nullptr) {
        client_->Dispose();
    }
    client_ = std::make_unique<RozIzClient>(false, settings_.host, port, wiring_);
    if (!PumpUntil([this] { return client_->Connected(); }, ReplySeconds)) {
        Say("cannot connect to " + settings_.host + ":" + std::to_string(port));
        return false;
    }
    return true;
}

// An empty result means that nothing arrived in time. A refusal by the server still comes back as
// a node, so the caller has to read the reply to learn how the request went.
std::optional<NodeRef> TableBot::Await(const Request& send, std::string_view what) {
    std::optional<NodeRef> reply;
    send([&reply](const NodeRef& node) { reply = node; });
    if (!PumpUntil([&reply] { return reply.has_value(); }, ReplySeconds)) {
        Say("no reply to " + std::string(what));
        return std::nullopt;
    }
    return reply;
}

// Opens a new connection to the lobby port on each call, even when one is open. Run relies on this
// for its second call, which leaves the table's connection behind.
bool TableBot::SignIn() {
    if (!Connect(settings_.port)) {
        return false;
    }
    const auto reply = Await(
        [this](RozIz::Libs::NodeCallback cb) {
            // An empty user name selects the sign-in by device id; otherwise name and password are
            // sent along with the device id.
            if (settings_.username.empty()) {
                client_->QuickLogin(settings_.deviceId, CPlayer::getPlatform(), "vi", CPlayer::GetAppId(),
                                    CPlayer::VERSION_CODE, CPlayer::GetProvider(), std::move(cb));
            } else {
                client_->Login(settings_.username, settings_.password, settings_.deviceId, CPlayer::GetAppId(),
                               CPlayer::VERSION_CODE, std::move(cb));
            }
        },
        "the sign-in");
    if (!reply) {
        return false;
    }
    if (!SignInReply::Accepted(*reply)) {
        Say("sign-in refused, err " + std::to_string(SignInReply::ErrorCode(*reply)));
        return false;
    }
    if (const auto failure = SignInReply::Apply(*reply)) {
        Say("sign-in failed, the reply does not read: " + failure->Text());
        return false;
    }
    // Only a lower number is refused: with a server value of 7, a client at 7 or 8 goes on and one
    // at 6 stops.
    if (CPlayer::VERSION_CODE < RozIz::WebService::LobbyConfig::CodeVersion) {
        Say("this client is out of date for the server");
        return false;
    }
    return true;
}

void TableBot::AttachWorld() {
    auto world = std::make_shared<GameRozIz>(-1, RozIz::Libs::TableRoomType::Freedom);
    // As the table client does: a snapshot from a clock off by more than 15 minutes is refused.
    world->OnTimeDifferent = [](float age) { return std::fabs(age) > 900; };
    client_->AttachWorld(std::move(world));
}

// The order matters: the port decides which facade is used, the world and the table must be in
// place before "play" goes out, and the state is asked for only once play is confirmed.
bool TableBot::JoinTable() {
    std::optional<std::int32_t> best;
    client_->GetBestServer(settings_.room, [&best](std::int32_t port) { best = port; });
    if (!PumpUntil([&best] { return best.has_value(); }, ReplySeconds)) {
        Say("no reply to bestServer");
        return false;
    }
    Say("table server on port " + std::to_string(*best));
    // The range is checked before the cast to 16 bits below, which would otherwise wrap: 70000
    // would become port 4464. Zero and negative answers count as no table.
    if (*best <= 0 || *best > 65535) {
        Say("no table server for room " + std::to_string(settings_.room));
        return false;
    }
    // When the table is on the lobby port the signed-in connection is kept; otherwise Connect
    // replaces it.
    if (*best != settings_.port && !Connect(static_cast<std::uint16_t>(*best))) {
        return false;
    }
    AttachWorld();
    // Reset before "play" is sent; a later reset could wipe out a seat the server had already
    // named.
    CPlayer::posIndex = -1; // the server's "OnEnterPlayer" names the own seat
    if (!HeadlessTable::Register(table_)) {
        Say("another table is live");
        return false;
    }

    bool ponged = false;
    client_->Ping([&ponged] { ponged = true; });
    if (!PumpUntil([&ponged] { return ponged; }, ReplySeconds)) {
        Say("no reply to ping");
        return false;
    }
    bool playing = false;
    // The callback carries no result, so a refusal cannot be told from silence here: both end as a
    // timeout.
    client_->PlayNow(CPlayer::userName, CPlayer::password, settings_.room, CPlayer::GetAppId(), CPlayer::VERSION_CODE,
                     0, false, [&playing] { playing = true; });
    if (!PumpUntil([&playing] { return playing; }, ReplySeconds)) {
        Say("play refused or unanswered");
        return false;
    }
    bool loaded = false;
    client_->SyncState([this, &loaded] {
        table_->SetLoaded();
        loaded = true;
    });
    // Two separate facts are awaited, the state reply and the own seat, and this accepts them in
    // either order. Aim needs both, the seat for the gun and the world for the fish.
    if (!PumpUntil([this, &loaded] { return loaded && table_->seated(); }, ReplySeconds)) {
        Say("no table state or seat");
        return false;
    }
    Say("playing at table " + std::to_string(client_->rozizClient()->Id()) + " with " +
        std::to_string(client_->rozizClient()->allObjects.size()) + " fish");
    return true;
}

// Without a known gun position no fish is picked, so the one null test covers both a missing gun
// and an empty screen. The angle is in radians from the x axis: a gun at (0, 0) and a lead point
// at (100, 100) give about 0.785.
std::optional<float> TableBot::Aim() {
    const RozIz::Libs::Vector* gun = Config::FindPlayerPos(CPlayer::posIndex);
    const RozIz::Libs::RozIzObject* target = gun != nullptr ? target_.Pick(*client_->rozizClient()) : nullptr;
    if (target == nullptr) {
        return std::nullopt;
    }
    const RozIz::Libs::Vector led = app::FishTarget::Lead(*target, *gun);
    return std::atan2(led.Y - gun->Y, led.X - gun->X);
}

void TableBot::ShootFor(double seconds, Result& result) {
    // The floor of 0.5 avoids a division by zero and caps the gap between shots at 2 seconds; a
    // rate of 4 gives 0.25 seconds.
    const auto period = Seconds(1.0 / std::max(Config::FIRE_RATE, 0.5F));
    const auto end = Clock::now() + Seconds(seconds);
    auto nextShot = Clock::now();
    // A lost connection ends the shooting early without an error; Run then notices it when "quit"
    // gets no good answer.
    while (Clock::now() < end && client_->Connected()) {
        if (Clock::now() >= nextShot) {
            // The slot is used up even when there is nothing to aim at. Adding the period, rather
            // than restarting from now, keeps the average rate: after a stall of 1 second at 0.25
            // seconds a shot, the late shots go out one per pass.
            nextShot += period;
            if (const auto rad = Aim()) {
                client_->Shoot(*rad, static_cast<std::int32_t>(Config::BulletType::Bullet1), -1, false, false);
                ++result.shots;
            }
        }
        client_->Update();
        std::this_thread::sleep_for(PumpPeriod);
    }
    // Shots are counted here as they are sent, while kills and winnings are the table's own tally,
    // read once at the end.
    result.kills = table_->kills();
    result.won = table_->won();
}

std::optional<TableBot::Result> TableBot::Run() {
    if (!SignIn()) {
        return std::nullopt;
    }
    Say("signed in as " + CPlayer::userName + ", balance " + std::to_string(CPlayer::balance));
    if (!JoinTable()) {
        return std::nullopt;
    }
    Result result;
    ShootFor(settings_.seconds, result);

    const auto quit = Await([this](RozIz::Libs::NodeCallback cb) { client_->QuitGame(std::move(cb)); }, "quit");
    // A missing "ok", or one that is not a boolean, counts as a refusal.
    if (!quit || !(*quit)["ok"].TryTo<bool>().value_or(false)) {
        Say("quit refused");
        return std::nullopt;
    }
    const auto balance = (*quit)["cash"].TryTo<std::int64_t>();
    if (!balance) {
        Say("quit reply without a readable cash");
        return std::nullopt;
    }
    result.balance = *balance;
    Say("left the table with " + std::to_string(result.balance));

    // The amount from the quit reply is already stored in the result, so this sign-in can
    // overwrite CPlayer::balance. The two amounts are returned side by side and not compared here.
    if (!SignIn()) {
        return std::nullopt;
    }
    result.server = CPlayer::balance;
    return result;
}

} // namespace tablebot
