/*
 * Gives table objects the names they have in the log, so that a line reads
 * "SetActive(btnBomb,true)".
 */
#include "tests/kit/RecordingGamePlayController.hpp"

namespace testkit {

const char* ToString(messaging::upward::GamePlayController::TableObject object) {
    using TableObject = messaging::upward::GamePlayController::TableObject;
    switch (object) {
    case TableObject::btnBomb:
        return "btnBomb";
    case TableObject::btnQuitGame:
        return "btnQuitGame";
    case TableObject::btnInviteSolo:
        return "btnInviteSolo";
    case TableObject::waitingText:
        return "waitingText";
    case TableObject::countDownStartObj:
        return "countDownStartObj";
    case TableObject::remainTimeObj:
        return "remainTimeObj";
    case TableObject::scorePanel:
        return "scorePanel";
    }
    // Reached by a value that matches no case. Without a default label, a compiler can warn about
    // an enumerator left out above.
    return "?";
}

} // namespace testkit
