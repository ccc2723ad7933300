#pragma once

#include "messaging/json/JSONNode.hpp"
#include "messaging/upward/WorldLiteNet.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ParticleSystem.hpp"
#include "platform/ui/Text.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/FireClock.hpp"
#include "table/PlayerEnd.hpp"
#include "table/PlayerInfor.hpp"
#include "table/views/WorldViews.hpp"
#include "world/GameRozIz.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace RozIz::Libs {
class RozIzClient;
}

namespace RozIz::client {

class GamePlayController;

// The table's driver, on the world view's object (the sea's fish, bullets and coins are drawn
// below it, in the world's own orientation). One lives in the table scene: it claims
// `instance` and the messaging layer's WorldLiteNet place when it wakes (the first live one
// keeps both) and gives them up when destroyed.
//
// It has no connection of its own: it works on the manager's client (GM::rozizClient), which
// it replaces when the table's server is on another port, and attaches a client-mode world to
// it, which the client steps and the server's pushes change; the sea's views, their effects
// and the toasts are `views`, beside this driver, which builds them once the snapshot is in.
// Its road through a visit:
//   scene start -> "bestServer" -> same port, or a new client on the table's port -> "ping"
//   -> "play" -> "state" (the snapshot: views, seats, resume record; the 1 s ping loop runs
//   from here) -> playing -> "quit" -> the summary (open table) or the lobby (duel).
// Every frame it polls the client and fires the player's shots: manual fire while the sea is
// held, targeted fire at a locked fish; each own shot goes to the server at once and enters
// the local world after the measured one-way delay (whole seconds), from a routine hosted by
// the persistent manager so that it outlives nothing: an echo or reply whose table has ended
// does nothing. When the scene ends the world is detached from the client, which stays with
// the manager on the table's port. Main thread only.
class WorldLiteNet final : public platform::ui::Controller, public messaging::upward::WorldLiteNet {
public:
    template <class T>
    using Handle = platform::engine::Handle<T>;
    using GameObject = platform::engine::GameObject;
    using Vec2 = platform::engine::Vec2;

    static inline platform::engine::InstanceSlot<WorldLiteNet> instance;

    // The texts the table shows itself.
    static constexpr std::string_view ClockSkewText = "Vui lòng chỉnh lại giờ trên thiết bị cho đúng";
    static constexpr std::string_view CannotShootText = "Bạn không thể bắn vào lúc này";
    // "{0}" is the currency word (CPlayer::MONEY): an open room's alert, a duel's toast.
    static constexpr std::string_view NoMoneyToPlayText = "Bạn không đủ {0} để chơi";
    static constexpr std::string_view NoMoneyForGunText = "Bạn không đủ {0} để sử dụng loại súng này";
    static constexpr std::string_view ClickPointName = "-----------ClickPoint---------";
    static constexpr float ToastSeconds = 3.0f;
    static constexpr float ReconnectCheckSeconds = 0.5f;
    static constexpr float PingSeconds = 1.0f;

    // ---- Scene parts --------------------------------------------------------------------------

    // The coin layer, beside the world view (mirrored on its own), and the sea's views on this
    // object.
    Handle<GameObject> coinParent;
    Handle<table::views::WorldViews> views;
    // The connection's status line (the ping loop's).
    Handle<platform::ui::Text> PingLb;
    // The end-of-table summary: the own nickname [0] and cash gained [1], the own avatar, one
    // row per other player.
    Handle<GameObject> inforPanel;
    std::array<Handle<platform::ui::Text>, 2> myInforWhenQuit;
    Handle<platform::ui::Image> myAvatarWhenQuit;
    std::vector<Handle<PlayerEnd>> listPlayerEnd;
    // The seat layer, in whose frame shots are aimed: the own gun sits at seat 0's place.
    Handle<GameObject> playerParent;
    // Played at the aiming point of a manual shot (the wave at a press's first).
    Handle<platform::ui::ParticleSystem> bubblePS;
    Handle<platform::ui::ParticleSystem> wavePS;

    // ---- Connection ---------------------------------------------------------------------------

    // The table server's port: CPlayer::port at construction, the duel port or CPlayer::port
    // when the scene starts, the best port when the table moves.
    int Port = CPlayer::port;
    // Server seat -> player id of every seat whose panel is shown.
    std::map<std::int32_t, std::string> listPlayerActive;

    // ---- Fire ---------------------------------------------------------------------------------

    // The sea is held (BGClick), or the auto-shoot's picker aims.
    bool isShoot = false;
    table::FireClock fire;
    // The aiming point, made when the scene starts.
    Handle<GameObject> clickPoint;

    // ---- The world ----------------------------------------------------------------------------

    // The client world this table draws (the one attached to the manager's client). Held
    // weakly: the client owns it.
    void AttachWorld(const std::shared_ptr<Libs::GameRozIz>& world) { world_ = world; }
    [[nodiscard]] std::shared_ptr<Libs::GameRozIz> world() const { return world_.lock(); }
    // Set by the view build once the bullet views exist.
    void SetGameLoaded(bool loaded) { gameLoaded_ = loaded; }
    // The attached world's views and effect pools (each part only while it is empty), then
    // the panel of every seated player whose seat is not shown yet, then the shell's loading
    // icon hidden; the loading panel's last stage starts once for the first build, whether the
    // sea holds fish or not. Nothing without a world.
    void buildWorld();

    // Mirrors an object by the player's server seat (CPlayer::posIndex): scale x -1 for seats
    // 1 and 2, y -1 for 2 and 3; an axis not mirrored keeps its scale.
    static void Flip(GameObject& object);

    // ---- Loading panel ------------------------------------------------------------------------

    // The loading bar's last stage: 0.8 to 1 in 0.3 s, then after 0.5 s the panel hides.
    [[nodiscard]] platform::engine::Routine HideLoadingPanel();
    // Two staged steps of the loading bar: 0.5 to 0.65 in 0.5 s, 0.5 s later 0.65 to 0.8 in
    // 0.5 s, then 0.5 s more.
    [[nodiscard]] platform::engine::Routine LoadingFake();

    // ---- Leaving ------------------------------------------------------------------------------

    // Sends "quit"; its reply resets the resume record, ends auto-shoot, and in an accepted one
    // takes the balance and shows the summary (a duel: the lobby 0.5 s later). A refused one
    // shows the summary at an open table only.
    void QuitGame() override;
    // The end-of-table summary from the world's seats; the table stops being live.
    void ShowInforWhenDisconnect() override;
    // The rows from the first, one per record in order; rows beyond them keep their state.
    void ShowOtherPlayerInfo(const std::vector<PlayerInfor>& players);
    // With no fish in the world: the summary hidden and the table left.
    void CheckDisconnect();
    // A chat line to the table, no reply awaited.
    void Chat(const std::string& message);

    // ---- Fire ---------------------------------------------------------------------------------

    // The golden frog's display coins for a hit by a bullet of that value, drawn once (0 for
    // most hits: no coins).
    [[nodiscard]] std::int64_t GoldenFrogMoney(float bulletValue);
    // Rapid fire on and off: the period 1 / (FIRE_RATE x 1.5) or 1 / FIRE_RATE, the countdown
    // starting again at it.
    void SpeedUp();
    void SpeedNormal();
    // One targeted shot at the locked fish; nothing without one (the countdown stays due).
    void AutoShoot();
    // The own shot's local echo, hosted outside the table: after EchoWaitSeconds of the
    // measured delay, the gun's recoil and the bullet in the world, with the gun, target and
    // flags of that moment; nothing once the table has ended. Degrees in the server's frame.
    [[nodiscard]] static platform::engine::Routine DelayToShoot(Handle<WorldLiteNet> table, float angle);

    // ---- The messaging layer's calls ------------------------------------------------------------

    [[nodiscard]] bool gameLoaded() const override { return gameLoaded_; }
    // Seats outside 0..3 are refused (logged).
    void AddPlayerActive(std::int32_t seat, const std::string& playerId) override;
    void RemovePlayerActive(std::int32_t seat) override;
    void CheckToast(const std::string& message) override;
    [[nodiscard]] std::shared_ptr<messaging::upward::FishView> getFishById(std::int32_t fishId) override;

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The manager's client, or null.
    [[nodiscard]] static Libs::RozIzClient* Client();
    void GiveUpPlaces();

    // ---- Join (WorldLiteNetJoin.cpp) -----------------------------------------------------------
    // The client's world (a new client-mode one when it has none), drawn here and hooked; the
    // clock test logs the age when logAge.
    void TakeWorld(Libs::RozIzClient& client, bool logAge);
    void OnBestServer(std::int32_t best);
    [[nodiscard]] platform::engine::Routine forceConnectAndPlay(std::string address);
    // "ping", then "play".
    void PingThenPlay(Libs::RozIzClient& client, bool samePort);
    void Play(bool samePort);
    void OnPlayed(bool samePort);
    void OnSnapshot();
    // A refused snapshot ends the visit: the table is shown and left.
    void EndRefusedJoin();
    [[nodiscard]] platform::engine::Routine pingTimeProcedure();

    // ---- Leaving (WorldLiteNetLeave.cpp) --------------------------------------------------------
    void OnQuitReply(const Kestrum::NodeRef& reply);
    // The auto-shoot toggle off (its handler ends the picker) and targeted fire with it.
    void EndAutoShoot(GamePlayController* table);

    // ---- Fire (WorldLiteNetFire.cpp) ------------------------------------------------------------
    // One manual shot at the held pointer; false when the balance is short.
    [[nodiscard]] bool TryManualFire(GamePlayController& table);
    // False (with the frame ended) in a duel that does not run.
    [[nodiscard]] bool DuelAllowsShots();
    // The held pointer on the aiming point; the point in the seat layer's frame.
    [[nodiscard]] Vec2 AimAtPointer();
    [[nodiscard]] Vec2 PlaceClickPoint(Vec2 world);
    // The price of the gun held, or nothing (with the money message, once per press) when the
    // balance is short.
    [[nodiscard]] std::optional<std::int64_t> PriceIfAffordable();
    // Pays, tells the server, starts the echo, plays the gun and shows the balance.
    void Fire(GamePlayController& table, Vec2 aim, std::int64_t cost, std::int32_t target, bool isAuto);
    void PlayShotEffects(Vec2 aim);
    [[nodiscard]] static bool AutoShootOn(const GamePlayController* table);
    // The targeted fire's lock, which the sea's fish views keep; null without the views.
    [[nodiscard]] table::views::TargetLock* Lock() const;
    // The world's hit report: the net, the flash of a fish hit by the player's own bullet, and
    // a golden frog's display coins.
    void OnBulletHit(std::int32_t bulletId, std::int32_t fishId);

    std::weak_ptr<Libs::GameRozIz> world_;
    // This one holds the table's places (the first to wake), until its scene ends.
    bool live_ = false;
    bool gameLoaded_ = false;
    // The clock test refused the snapshot being loaded.
    bool snapshotRefused_ = false;
    // The money message of the current press has been raised.
    bool moneyWarned_ = false;
    platform::engine::RoutineHandle pingLoop_;
    // The golden frog's display draws.
    std::mt19937 coinDraws_{std::random_device{}()};
};

} // namespace RozIz::client
