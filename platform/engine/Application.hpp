#pragma once

#include <filesystem>
#include <string>

namespace platform::engine {

// What the screens ask of the running program: the screen's size in pixels, the device
// switches, quitting, and who the program is. The screen size follows the backend's resize
// events (a headless test sets it through its backend). Main thread only.
class Application {
public:
    struct Identity {
        std::string identifier;
        std::string version;
        std::filesystem::path dataFolder;
    };

    Application(Identity identity, int screenWidth, int screenHeight);

    [[nodiscard]] int screenWidth() const { return screenWidth_; }
    [[nodiscard]] int screenHeight() const { return screenHeight_; }
    // Sizes below 1 pixel count as 1.
    void SetScreenSize(int width, int height);

    // Keep the display on while the program runs.
    [[nodiscard]] bool keepAwake() const { return keepAwake_; }
    void SetKeepAwake(bool keep) { keepAwake_ = keep; }
    // Keep running frames while the window has no focus.
    [[nodiscard]] bool runInBackground() const { return runInBackground_; }
    void SetRunInBackground(bool run) { runInBackground_ = run; }
    [[nodiscard]] bool isFocused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }

    // The program ends after the current frame.
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }

    // The package identifier and version the server and stores know the program by.
    [[nodiscard]] const std::string& identifier() const { return identity_.identifier; }
    [[nodiscard]] const std::string& version() const { return identity_.version; }
    // Where the program keeps its files (settings, caches); may not exist yet.
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return identity_.dataFolder; }

private:
    Identity identity_;
    int screenWidth_ = 1;
    int screenHeight_ = 1;
    bool keepAwake_ = false;
    bool runInBackground_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
};

} // namespace platform::engine
