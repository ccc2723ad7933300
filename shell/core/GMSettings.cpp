// GM: the switches, the duel resume record and the guide counters in the stored settings.
#include "shell/core/GM.hpp"

#include "platform/engine/Engine.hpp"
#include "shell/session/CPlayer.hpp"

namespace RozIz::client {

// Keeps the on/off switches and the record of the last table in the engine's stored settings,
// mirrored in members of the manager except for the guide counters, which use the store directly.
// Setters write the store and then the member; getters refresh the member from the store when the
// key exists, so a stored value wins. A missing key means different things: a switch is created as
// on, while a kept value is answered from the member and nothing is written.
bool GM::ReadSwitch(std::string_view key, bool& field) {
    auto& prefs = engine().prefs();
    if (prefs.HasKey(key)) {
        // Just 1 means on; a stored 0 or 2 reads as off.
        field = prefs.GetInt(key) == 1;
    } else {
        prefs.SetInt(key, 1);
        field = true;
    }
    return field;
}

void GM::WriteSwitch(std::string_view key, bool& field, bool enable) {
    engine().prefs().SetInt(key, enable ? 1 : 0);
    field = enable;
}

// `fallback` is passed to GetInt only under an existing key. With no key stored the result is the
// member as it stands, so GetPrevTableIndex then returns prevTableIndex_ and not the 1 it passes.
int GM::ReadKept(std::string_view key, int fallback, int& field) {
    auto& prefs = engine().prefs();
    if (prefs.HasKey(key)) {
        field = prefs.GetInt(key, fallback);
    }
    return field;
}

void GM::WriteKept(std::string_view key, int& field, int value) {
    engine().prefs().SetInt(key, value);
    field = value;
}

bool GM::GetSoundEnable() { return ReadSwitch(SOUND, soundEnable_); }
void GM::SetSoundEnable(bool enable) { WriteSwitch(SOUND, soundEnable_, enable); }
bool GM::GetMusicEnable() { return ReadSwitch(MUSIC, musicEnable_); }
void GM::SetMusicEnable(bool enable) { WriteSwitch(MUSIC, musicEnable_, enable); }
bool GM::GetInviteEnable() { return ReadSwitch(INVITE, inviteEnable_); }
void GM::SetInviteEnable(bool enable) { WriteSwitch(INVITE, inviteEnable_, enable); }

int GM::GetPrevTableId() { return ReadKept(PREV_TABLE, 0, prevTableId_); }
void GM::SetPrevTableId(int tableId) { WriteKept(PREV_TABLE, prevTableId_, tableId); }
int GM::GetPrevPort() { return ReadKept(PREV_PORT, 0, prevPort); }

void GM::SetPrevPort(int tablePort) {
    WriteKept(PREV_PORT, prevPort, tablePort);
    // Port 0 also clears the session's port; any other value leaves CPlayer::port alone.
    if (tablePort == 0) {
        CPlayer::port = 0;
    }
}

int GM::GetPrevRoomType() { return ReadKept(PREV_ROOM, 0, prevRoomType_); }
// Stored as 1 for solo and 0 otherwise, which GetPrevRoomType hands back as an int.
void GM::SetPrevRoomType(bool solo) { WriteKept(PREV_ROOM, prevRoomType_, solo ? 1 : 0); }

// The rule of ReadKept for a string: without a stored key the member is returned unchanged.
std::string GM::GetPrevSceneId() {
    auto& prefs = engine().prefs();
    if (prefs.HasKey(PREV_SCENE)) {
        prevSceneId_ = prefs.GetString(PREV_SCENE, CPlayer::SCENE_LOBBY);
    }
    return prevSceneId_;
}

void GM::SetPrevSceneId(std::string_view scene) {
    engine().prefs().SetString(PREV_SCENE, scene);
    prevSceneId_ = scene;
}

int GM::GetPrevTableIndex() { return ReadKept(PREV_TABLE_INDEX, 1, prevTableIndex_); }
void GM::SetPrevTableIndex(int blindIndex) { WriteKept(PREV_TABLE_INDEX, prevTableIndex_, blindIndex); }
bool GM::GetPrevAutoShoot() { return ReadKept(PREV_AUTO_SHOOT, 0, prevAutoShoot_) == 1; }
void GM::SetPrevAutoShoot(bool autoShoot) { WriteKept(PREV_AUTO_SHOOT, prevAutoShoot_, autoShoot ? 1 : 0); }
int GM::GetSoloRemainTime() { return ReadKept(SOLO_REMAIN_TIME, 0, soloRemainTime_); }
void GM::SetSoloRemainTime(int seconds) { WriteKept(SOLO_REMAIN_TIME, soloRemainTime_, seconds); }

int GM::GetPopupGuideCount() { return engine().prefs().GetInt(POPUP_GUIDE, 0); }
void GM::SetPopupGuideCount(int count) { engine().prefs().SetInt(POPUP_GUIDE, count); }
int GM::GetFocusGuideCount() { return engine().prefs().GetInt(FOCUS_GUIDE, 0); }
void GM::SetFocusGuideCount(int count) { engine().prefs().SetInt(FOCUS_GUIDE, count); }

} // namespace RozIz::client
