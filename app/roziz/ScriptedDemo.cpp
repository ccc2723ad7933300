/*
 * Plays one visit to the game through the real window: sign in, pick a nickname if asked, enter
 * room 1, shoot, quit, return to the lobby and sign in afresh to read the balance back. Play is
 * the main routine and awaits the others in that order. Each wait has a time limit, and the first
 * step that fails leaves its reason in the shared outcome and quits the program. Only a run that
 * gets to the end sets a result there, with the shots, kills and winnings taken from the tally.
 */
#include "app/roziz/ScriptedDemo.hpp"

#include "app/roziz/ScriptedQuickLogin.hpp"
#include "app/roziz/ScreenshotRun.hpp"
#include "messaging/RozIzClient.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/sdl/SdlWindow.hpp"
#include "platform/ui/Ui.hpp"
#include "platform/ui/InputField.hpp"
#include "shell/community/ChangeNickname.hpp"
#include "shell/core/GM.hpp"
#include "shell/lobby/LobbyController.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/WorldLiteNet.hpp"
#include "world/Config.hpp"

#include <utility>

namespace roziz {
namespace {

using platform::engine::GameObject;
using platform::engine::NextFrame;
using platform::engine::Routine;
using platform::engine::Vec2;
using platform::engine::WaitSeconds;
using platform::engine::WaitUntil;
using platform::sdl::SdlWindow;
using RozIz::client::CPlayer;
using RozIz::client::GamePlayController;
using RozIz::client::GM;
using RozIz::client::WorldLiteNet;

constexpr double SignInSeconds = 60.0;
constexpr double JoinSeconds = 60.0;
constexpr double ReplySeconds = 15.0;
// After the press ends, the bullets still in flight land and are paid.
constexpr float LandingSeconds = 2.0f;
constexpr std::int32_t RoomOne = 1;

// The table counts as ready only when the net reports the game loaded and the loading panel is
// hidden. A table or panel that does not exist yet counts as still loading.
[[nodiscard]] bool Seated() {
    const WorldLiteNet* net = WorldLiteNet::instance.Get();
    const GamePlayController* table = GamePlayController::instance.Get();
    const auto* loading = table != nullptr ? table->loadingPanel.Get() : nullptr;
    return net != nullptr && net->gameLoaded() && loading != nullptr && !loading->activeSelf();
}

[[nodiscard]] shell::community::ChangeNickname* NicknameAsked() {
    // A popup that exists but is hidden counts as not asking, so callers can use null both for not
    // yet shown and for closed again.
    auto* popup = shell::community::ChangeNickname::instance.Get();
    return popup != nullptr && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}

[[nodiscard]] bool SummaryShown() {
    const WorldLiteNet* net = WorldLiteNet::instance.Get();
    const auto* panel = net != nullptr ? net->inforPanel.Get() : nullptr;
    return panel != nullptr && panel->activeInHierarchy();
}

} // namespace

std::string ResultLine(const DemoResult& result) {
    return "shots " + std::to_string(result.shots) + " kills " + std::to_string(result.kills) + " won " +
           std::to_string(result.won) + " balance " + std::to_string(result.balance) + " server " +
           std::to_string(result.server);
}

void ScriptedDemo::Begin(SdlWindow& window, std::ostream& out, DemoRequest request,
                         std::shared_ptr<const TableTally> tally, std::shared_ptr<DemoOutcome> outcome) {
    // The members are filled before the routine starts, as Play and its helpers read them. The
    // window and the stream are kept as plain pointers and have to outlive the demo.
    window_ = &window;
    outcome_ = std::move(outcome);
    out_ = &out;
    request_ = std::move(request);
    tally_ = std::move(tally);
    StartRoutine(Play());
}

double ScriptedDemo::Now() const { return engine().time().unscaledTime(); }

// Waits until done returns true or the seconds are over; late() then tells which. The condition is
// tested before the clock, so one that comes true on the first frame past the deadline still
// counts as in time. late_ is shared by all waits and reset by the next call, so read it right
// after the co_await.
auto ScriptedDemo::Within(double seconds, std::function<bool()> done) {
    late_ = false;
    const double deadline = Now() + seconds;
    return WaitUntil{[this, deadline, done = std::move(done)] {
        if (done()) {
            return true;
        }
        late_ = Now() > deadline;
        return late_;
    }};
}

// Quit does not end the calling routine, so a caller has to co_return after this to keep later
// steps from running.
void ScriptedDemo::Fail(std::string why) {
    outcome_->failure = std::move(why);
    engine().application().Quit();
}

Routine ScriptedDemo::Play() {
    ScriptedQuickLogin login;
    co_await Within(SignInSeconds, [&login] { return login.Step(); });
    if (late()) {
        Fail("not signed in after " + std::to_string(SignInSeconds) + " s");
        co_return;
    }
    co_await PickNickname();
    // PickNickname reports through the failure text, not through late(): it can also fail on a
    // missing input field, and it may return without having waited at all.
    if (!outcome_->failure.empty()) {
        co_return;
    }
    co_await WaitSeconds{static_cast<float>(SettleSeconds)};
    co_await Picture("lobby.png");

    auto* lobby = shell::lobby::LobbyController::instance.Get();
    if (lobby == nullptr) {
        Fail("no lobby to enter room 1 from");
        co_return;
    }
    lobby->PlayGame(RoomOne);
    co_await Within(JoinSeconds, [] { return Seated(); });
    if (late()) {
        Fail("not seated at a table of room 1 after " + std::to_string(JoinSeconds) + " s");
        co_return;
    }
    co_await Shoot();
    co_await WaitSeconds{LandingSeconds};

    WorldLiteNet* net = WorldLiteNet::instance.Get();
    if (net == nullptr) {
        Fail("the table ended before the quit");
        co_return;
    }
    net->QuitGame();
    co_await Within(ReplySeconds, [] { return SummaryShown(); });
    if (late()) {
        Fail("no summary after the quit");
        co_return;
    }
    // Copied while the summary is up, before the fresh sign-in further down, so that the result
    // can set the two balances side by side.
    const std::int64_t balance = CPlayer::balance;
    co_await Picture("summary.png");

    if (auto* table = GamePlayController::instance.Get()) {
        table->BackToLobby();
    }
    co_await Within(JoinSeconds, [] { return shell::lobby::LobbyController::instance.Get() != nullptr; });
    if (late()) {
        Fail("not back in the lobby");
        co_return;
    }
    co_await ReadBackBalance();
    // Empty when there was no connection manager, no answer in time, or an answer whose cash could
    // not be read as a number.
    if (!serverBalance_) {
        Fail("no balance read back by a fresh sign-in");
        co_return;
    }
    outcome_->result = DemoResult{.shots = tally_->shots(),
                         .kills = tally_->kills(),
                         .won = tally_->won(),
                         .balance = balance,
                         .server = *serverBalance_};
    engine().application().Quit();
}

// A player signed in without a nickname is asked for one, and picks one, as the lobby wants
// before anything else.
Routine ScriptedDemo::PickNickname() {
    if (!CPlayer::nickName.empty()) {
        co_return;
    }
    co_await Within(ReplySeconds, [] { return NicknameAsked() != nullptr; });
    // No check of late() is needed here: if the wait ran out, the popup is null, and so are the
    // field and the input.
    shell::community::ChangeNickname* popup = NicknameAsked();
    GameObject* field = popup != nullptr ? popup->gameObject().Find("window/nicknameInput") : nullptr;
    auto* input = field != nullptr ? field->Get<platform::ui::InputField>() : nullptr;
    if (input == nullptr) {
        Fail("signed in without a nickname, and not asked for one");
        co_return;
    }
    input->SetText("NguoiChoi" + std::to_string(CPlayer::id));
    popup->UpdateNickName();
    co_await Within(ReplySeconds, [] { return !CPlayer::nickName.empty() && NicknameAsked() == nullptr; });
    if (late()) {
        Fail("the nickname was not taken");
    }
}

Routine ScriptedDemo::Picture(std::string name) {
    const std::filesystem::path file = request_.folder / name;
    window_->SaveNextFrame(file);
    // The window saves the picture on a later frame, so the error is read only once the save is no
    // longer pending.
    co_await WaitUntil{[this] { return !window_->FrameSavePending(); }};
    if (const auto& error = window_->FrameSaveError()) {
        *out_ << "roziz: no picture: " << *error << std::endl;
    } else {
        *out_ << "== " << name << ": " << file.string() << std::endl;
    }
}

Routine ScriptedDemo::Shoot() {
    const double end = Now() + request_.shootSeconds;
    // Two thirds of the way through: with the default 15 seconds the picture is asked for at 10,
    // while the shooting goes on to 15.
    const double picture = Now() + request_.shootSeconds * 2.0 / 3.0;
    bool pressed = false;
    bool pictured = false;
    std::optional<Vec2> at;
    while (Now() < end && WorldLiteNet::instance.Get() != nullptr) {
        if (const auto aim = AimPoint()) {
            at = aim;
            // The first aim presses the button and later ones drag it, so the whole shoot is one
            // long press. On frames without a target nothing is sent and the pointer stays where
            // it was.
            window_->PushPointer(pressed ? SdlWindow::Button::Move : SdlWindow::Button::Down, *aim);
            pressed = true;
        }
        if (!pictured && Now() >= picture) {
            pictured = true;
            window_->SaveNextFrame(request_.folder / "table.png");
        }
        co_await NextFrame{};
    }
    // The release goes to the last point aimed at. If no target was ever found, nothing was
    // pressed and there is nothing to release.
    if (pressed && at) {
        window_->PushPointer(SdlWindow::Button::Up, *at);
    }
    if (pictured) {
        if (const auto& error = window_->FrameSaveError()) {
            *out_ << "roziz: no picture: " << *error << std::endl;
        } else {
            *out_ << "== table.png: " << (request_.folder / "table.png").string() << std::endl;
        }
    }
}

std::optional<Vec2> ScriptedDemo::AimPoint() {
    WorldLiteNet* net = WorldLiteNet::instance.Get();
    const auto world = net != nullptr ? net->world() : nullptr;
    const RozIz::Libs::Vector* gun = RozIz::Libs::Config::FindPlayerPos(CPlayer::posIndex);
    const auto* ui = platform::ui::Ui::Of(engine());
    // A fish is picked only with both a world and a gun position, so past the null check below net
    // and gun are known to be set.
    const RozIz::Libs::RozIzObject* fish = world != nullptr && gun != nullptr ? target_.Pick(*world) : nullptr;
    if (fish == nullptr || ui == nullptr) {
        return std::nullopt;
    }
    // The sea's views sit under the driver's object, mirrored by the player's seat.
    const RozIz::Libs::Vector led = app::FishTarget::Lead(*fish, *gun);
    const Vec2 point = net->gameObject().transform().TransformPoint({led.X, led.Y});
    return ui->viewport().WorldToScreen(point);
}

Routine ScriptedDemo::ReadBackBalance() {
    GM* gm = GM::instance.Get();
    if (gm == nullptr) {
        co_return;
    }
    // The reply may come after the demo has gone, so the callbacks hold a handle and look the demo
    // up again instead of capturing this.
    const platform::engine::Handle<ScriptedDemo> self(*this);
    gm->StartRoutine(gm->Connect([self] {
        const GM* manager = GM::instance.Get();
        RozIz::Libs::RozIzClient* client = manager != nullptr ? manager->rozizClient() : nullptr;
        if (client == nullptr) {
            return;
        }
        client->QuickLogin(CPlayer::GetDeviceId(), CPlayer::getPlatform(), "vi", CPlayer::GetAppId(),
                           CPlayer::VERSION_CODE, CPlayer::GetProvider(), [self](const Kestrum::NodeRef& reply) {
                               if (ScriptedDemo* demo = self.Get()) {
                                   // Set even when the cash cannot be read: the wait then ends at
                                   // once, and Play sees the missing balance.
                                   demo->readBackAnswered_ = true;
                                   demo->serverBalance_ = reply["cash"].TryTo<std::int64_t>();
                               }
                           });
    }));
    // Twice the usual limit, 30 seconds, as this wait covers both the connection and the sign-in.
    // Running out needs no check here, since it leaves the balance empty.
    co_await Within(ReplySeconds * 2, [this] { return readBackAnswered_; });
}

} // namespace roziz
