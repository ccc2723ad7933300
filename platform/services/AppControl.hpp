#pragma once

namespace platform::services {

// The switches a screen may throw on the application as a whole. The windowed backend
// implements them with its screen-saver control and event loop. Main thread only.
class AppControl {
public:
    AppControl() = default;
    AppControl(const AppControl&) = delete;
    AppControl& operator=(const AppControl&) = delete;
    virtual ~AppControl() = default;

    // Keeps the screen from dimming or locking while on (the table during play).
    virtual void SetKeepAwake(bool on) = 0;
    [[nodiscard]] virtual bool KeepAwake() const = 0;
    // Keeps frames running while the window is not in front.
    virtual void SetRunInBackground(bool on) = 0;
    [[nodiscard]] virtual bool RunInBackground() const = 0;
    // Asks the program to end after the current frame; the frame loop reads QuitRequested.
    virtual void RequestQuit() = 0;
    [[nodiscard]] virtual bool QuitRequested() const = 0;
};

} // namespace platform::services
