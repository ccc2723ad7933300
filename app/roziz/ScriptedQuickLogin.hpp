#pragma once

namespace roziz {

// The player of a run without a display: once the lobby is up with its first connection, it
// presses "Chơi ngay" (the quick login by this device) once. Look once per frame, between
// frames. Main thread only.
class ScriptedQuickLogin {
public:
    // Presses the button the first time the lobby is ready; true once the player is signed in.
    bool Step();

private:
    bool pressed_ = false;
};

} // namespace roziz
