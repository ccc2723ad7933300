#pragma once

#include "messaging/RozIzClient.hpp"
#include "messaging/upward/GM.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"
#include "shell/core/Event.hpp"
#include "shell/widgets/LoadingIcon.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RozIz::client {

// The persistent manager: the one object that, once it has woken, lives to the end of the
// process. It owns the game-server client and pumps it every frame, connects it (Connect),
// changes scenes through the scene bundles, runs the popups' opening and closing animation
// and the counting labels, offers delays, keeps the sound, music and invitation switches,
// the duel resume record and the guide counters in the stored settings, and relays the
// balance-change and disconnect news to their listeners.
//
// Placed in the first scene: the first one to wake wins (and survives scene changes, and
// serves the messaging layer as messaging::upward::GM); a later copy destroys itself. Every
// screen reaches it through `instance`. Routines it returns may be started on any component;
// they do nothing more once the manager is gone. Main thread only.
class GM final : public platform::engine::Component, public messaging::upward::GM {
public:
    static inline platform::engine::InstanceSlot<GM> instance;

    // Listeners for the balance-change push and for connection loss; what they return is
    // not used.
    using BalanceChange = bool(std::int64_t amount, const std::string& reason);
    using Disconnect = bool();
    static inline shell::core::Event<BalanceChange> balanceChange;
    static inline shell::core::Event<Disconnect> disconnect;

    // Stored-settings keys.
    static constexpr std::string_view SOUND = "Sound";
    static constexpr std::string_view MUSIC = "Music";
    static constexpr std::string_view INVITE = "Invite";
    static constexpr std::string_view PREV_PORT = "PrevPort";
    static constexpr std::string_view PREV_TABLE = "PrevTable";
    static constexpr std::string_view PREV_SCENE = "PrevScene";
    static constexpr std::string_view PREV_AUTO_SHOOT = "PrevAutoShoot";
    static constexpr std::string_view PREV_ROOM = "PrevRoom";
    static constexpr std::string_view PREV_TABLE_INDEX = "PrevTableIndex";
    static constexpr std::string_view SOLO_REMAIN_TIME = "SoloRemainTime";
    static constexpr std::string_view POPUP_GUIDE = "POPUP_GUIDE";
    static constexpr std::string_view FOCUS_GUIDE = "FOCUS_GUIDE";

    // Popup animation: up to PopupPeakScale, then back (or below), each leg PopupLegSeconds.
    static constexpr float PopupPeakScale = 1.2f;
    static constexpr float PopupLegSeconds = 0.1f;
    static constexpr float ConnectPollSeconds = 0.5f;
    static constexpr std::size_t MaxLobbyPorts = 64;

    // The scene-file type "GM": fields "lstPort" (a list of ports), "portSolo", "loadingIcon"
    // (the path of the loading panel's spinner).
    static void Register(platform::ui::ComponentRegistry& registry);

    // Scene settings. The lobby ports to pick from when the manager first runs; the duel port.
    std::vector<int> lstPort{8888};
    int portSolo = 8888;
    // The spinner of the loading panel that scene changes show (the panel is its parent).
    platform::engine::Handle<shell::widgets::LoadingIcon> loadingIcon;
    void SetLoadingIcon(shell::widgets::LoadingIcon* icon);

    // The server address the latest Connect used.
    std::string cip;
    // The lobby port picked when the manager first ran: the start-up settings' lobbyPort when
    // they name one, else one of lstPort (0 before, or with no ports to pick).
    int port = 0;
    // Port for the next Connect when not 0; back to `port` after it.
    int prevPort = 0;

    // The fish room's blind index picked in the lobby.
    [[nodiscard]] int TableIndex() const { return tableIndex_; }
    void SetTableIndex(int index) { tableIndex_ = index; }

    // The game-server client, owned here; null before the first Connect.
    [[nodiscard]] RozIz::Libs::RozIzClient* rozizClient() const { return rozizClient_.get(); }
    // Disposes of the client and puts a new one on (address, port) in its place, connecting
    // through the installed transport; the table does so when it moves to its server's port.
    // Safe from inside a callback of the old client (its poll drops the rest of its frame).
    RozIz::Libs::RozIzClient& ReplaceClient(std::string_view address, int clientPort);

    // A routine that disposes of the client, makes a new one on CPlayer::serverAddress at
    // prevPort (when not 0) or port, checks every ConnectPollSeconds until it is connected
    // (for ever: there is no time-out), logs "Client connected", puts prevPort back to port
    // and calls cb (when set). The client is made when the routine starts.
    [[nodiscard]] platform::engine::Routine Connect(std::function<void()> cb);

    // Shows the loading panel and opens the scene from its bundle in place of the current
    // scene; the panel is hidden once it has opened. A scene not in a bundle asks for the
    // bundle "" and fails like a missing bundle (the panel then closes by its time-out).
    void LoadScene(std::string_view sceneName);
    // A routine that waits the seconds, then calls LoadScene.
    [[nodiscard]] platform::engine::Routine LoadSceneWithDelay(std::string sceneName, float seconds);
    // Calls cb (when set) after the seconds, from a routine of the manager.
    void Delay(float seconds, std::function<void()> cb);

    // A popup is an object whose parent is its dimmed backdrop. Show: the backdrop shown,
    // the popup scaled to 1.2 and back to its scale, cb at the start of the way back. Hide: to
    // 1.2, then to its scale - 0.2; then cb, the backdrop hidden, the scale put back (x, y;
    // z 0). cb does not run when the popup is destroyed meanwhile.
    void PopupShow(platform::engine::GameObject& popup, std::function<void()> cb = {});
    void PopupHide(platform::engine::GameObject& popup, std::function<void()> cb = {});

    // A routine counting the label from fromNum to toNum: after `delay` seconds (when above
    // 0), each frame shows the linear blend for the time counted so far (grouped, at least two
    // digits; with formatK the K/M/B form), and the frame that reaches tweenTime seconds (the
    // first one for 0 or less) shows the final text: StringUtil::FormatNumber of toNum, or the
    // K/M/B form. Exact for every 64-bit amount. A destroyed label is skipped.
    [[nodiscard]] platform::engine::Routine TweenTextValue(platform::engine::Handle<platform::ui::Text> txt,
                                                           std::int64_t fromNum, std::int64_t toNum, float tweenTime,
                                                           float delay, bool formatK);

    void ChangeBalance(std::int64_t amount, const std::string& reason) override;
    void Disconnected();

    // The switches: a stored 1 is on, anything else off; a missing key is stored as 1 (on).
    [[nodiscard]] bool GetSoundEnable();
    void SetSoundEnable(bool enable);
    [[nodiscard]] bool GetMusicEnable();
    void SetMusicEnable(bool enable);
    [[nodiscard]] bool GetInviteEnable() override;
    void SetInviteEnable(bool enable);

    // The duel resume record. A getter reads the stored value when the key exists (and keeps
    // it here), else gives the value kept here; a setter writes both.
    [[nodiscard]] int GetPrevTableId();
    void SetPrevTableId(int tableId);
    [[nodiscard]] int GetPrevPort();
    // 0 also clears CPlayer::port.
    void SetPrevPort(int tablePort);
    [[nodiscard]] int GetPrevRoomType();
    void SetPrevRoomType(bool solo);
    [[nodiscard]] std::string GetPrevSceneId();
    void SetPrevSceneId(std::string_view scene);
    [[nodiscard]] int GetPrevTableIndex();
    void SetPrevTableIndex(int blindIndex);
    [[nodiscard]] bool GetPrevAutoShoot();
    void SetPrevAutoShoot(bool autoShoot);
    [[nodiscard]] int GetSoloRemainTime();
    void SetSoloRemainTime(int seconds);

    // The guide counters; 0 when missing.
    [[nodiscard]] int GetPopupGuideCount();
    void SetPopupGuideCount(int count);
    [[nodiscard]] int GetFocusGuideCount();
    void SetFocusGuideCount(int count);

    // The table's sounds, only while the table's sound manager exists.
    void SoundClick();
    void PlaySound(const std::function<void()>& cb);

    // The device reports no network at all (the engine's ScreenContext tells; none: false).
    [[nodiscard]] bool CheckNetworkDisconnected() const;
    // Every byte an ASCII digit; "" passes.
    [[nodiscard]] static bool CheckisNumber(std::string_view text);
    // "v" and the application's version.
    [[nodiscard]] std::string GetVersionName() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    platform::engine::Routine DelayRoutine(float seconds, std::function<void()> cb);
    void ShowLoading();
    void HideLoading();
    void SaveDuelForResume();
    void DropClient();
    [[nodiscard]] bool ReadSwitch(std::string_view key, bool& field);
    void WriteSwitch(std::string_view key, bool& field, bool enable);
    [[nodiscard]] int ReadKept(std::string_view key, int fallback, int& field);
    void WriteKept(std::string_view key, int& field, int value);

    std::unique_ptr<RozIz::Libs::RozIzClient> rozizClient_;
    int tableIndex_ = 0;

    // In-memory copies of the stored values.
    int prevTableId_ = 0;
    std::string prevSceneId_;
    int prevAutoShoot_ = 0;
    int prevRoomType_ = 0;
    int prevTableIndex_ = 1;
    int soloRemainTime_ = 0;
    bool soundEnable_ = false;
    bool musicEnable_ = false;
    bool inviteEnable_ = false;
};

} // namespace RozIz::client
