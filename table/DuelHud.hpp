#pragma once

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Text.hpp"
#include "table/DuelScoreBoard.hpp"
#include "table/PlayerEnd.hpp"
#include "world/Player.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace RozIz::client {

// The duel's head-up display (duel rooms: CPlayer::roomType Solo when the scene starts), on
// an object that stays active: waiting with an invite button until a second player sits down,
// the start count-down from 5 and the versus intro, the remaining time counted down locally
// (the server ends the duel), the score board, the win or lose panel and the result panel,
// then leaving the table; and two guides (the guide panel and the bomb button's focus), each
// offered in at most three duel visits. Whether the duel runs is the controller's
// (GamePlayController::soloplaying). The invite's toast shows only when the server says an
// invitation went out. One claims `instance` when it wakes. Seconds; main thread only.
class DuelHud final : public platform::ui::Controller {
public:
    static inline platform::engine::InstanceSlot<DuelHud> instance;

    static constexpr std::string_view InviteSentText = "Đã gửi lời mời, vui lòng đợi người chơi khác vào phòng";
    static constexpr int CountDownFrom = 5;
    static constexpr int GuideVisits = 3;
    static constexpr float GuideSeconds = 20.0f;
    static constexpr float FocusCheckSeconds = 5.0f;
    static constexpr float InviteBackSeconds = 5.0f;
    static constexpr float VersusSeconds = 2.0f;
    static constexpr float VersusOutSeconds = 0.5f;
    static constexpr float ResultDelaySeconds = 3.0f;
    static constexpr float LeaveDelaySeconds = 3.0f;
    static constexpr float PrizeCountSeconds = 1.5f;
    static constexpr float ToastSeconds = 3.0f;
    // A remaining time above this is stored when the application ends.
    static constexpr float StoreRemainAbove = 20.0f;

    // Parts.
    platform::engine::Handle<platform::engine::GameObject> btnInviteSolo;
    platform::engine::Handle<platform::engine::GameObject> waitingText;
    platform::engine::Handle<platform::engine::GameObject> countDownStartObj;
    platform::engine::Handle<platform::ui::Text> countDownStartText;
    platform::engine::Handle<platform::ui::Animator> vsObj;
    std::array<platform::engine::Handle<platform::ui::Text>, 2> listTextPlayer;
    platform::engine::Handle<platform::engine::GameObject> remainTimeObj;
    platform::engine::Handle<platform::ui::Text> remainTimeText;
    platform::engine::Handle<platform::engine::GameObject> scorePanel;
    platform::engine::Handle<DuelScoreBoard> scoreBoard;
    platform::engine::Handle<platform::engine::GameObject> soloWinPanel;
    platform::engine::Handle<platform::ui::Text> soloWinText;
    platform::engine::Handle<platform::engine::GameObject> soloLosePanel;
    platform::engine::Handle<platform::engine::GameObject> resultPanel;
    // The result panel's rows.
    std::array<platform::engine::Handle<PlayerEnd>, 2> playersSolo;
    platform::engine::Handle<platform::engine::GameObject> soloGuidePanel;

    int countDownStartTime = CountDownFrom;
    float remainTimeCountDown = 0.0f;
    float timeToClosePopupGuide = GuideSeconds;
    float timeCheckFocus = FocusCheckSeconds;
    bool allowCountScore = true;
    std::int64_t winCashSolo = 0;
    // The duel players: the world's seated players, in seat order.
    std::vector<Libs::Player> listPlayerSolo;

    // The guide panel (shown in the first GuideVisits duel visits) and the bomb focus (the
    // power-ups' pointer, when the play cash is below half the room's virtual cash and the
    // bomb button shows).
    void ShowGuideSolo(bool show);
    void ShowGuideEffectSolo(bool show);
    // The remaining time and its label (whole seconds from 0 to SOLO_DURATION, else empty).
    void SetUpRemainTimeSolo(std::int32_t seconds);
    // The application ends: a remaining time above StoreRemainAbove is stored.
    void StoreRemainTime();
    // The count-down from the number it stands at; a stop puts it back to CountDownFrom.
    void StartCountDown();
    void StopCountDown();
    void PlayVersusMoveOut();
    void SetUpListPlayerSolo();
    void UpdateRankPosition();
    void Invite();
    // An empty winner is a draw.
    void EndSolo(const std::string& winner, std::int64_t prize);

    // A copy (the prefab's instance) points its scene lists at the copied objects.
    void OnCloned(const platform::engine::CloneMap& copies) override;

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] platform::engine::Routine CountDownStart();
    [[nodiscard]] platform::engine::Routine InviteShownAgain();
    [[nodiscard]] platform::engine::Routine ShowSoloResult(bool draw, std::string winner);
    // Both duel players, or the player alone after a draw or a win.
    void FillResult(bool draw, const std::string& winner);
    void UpdateRemainTimeSolo(float deltaSeconds);
    void StepGuides(float deltaSeconds);
    void ReadPlayers();

    platform::engine::RoutineHandle countDownRoutine_;
};

} // namespace RozIz::client
