#pragma once

#include "platform/engine/AsyncOp.hpp"
#include "platform/engine/Backend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/ui/AudioOutput.hpp"
#include "platform/ui/Clipboard.hpp"
#include "platform/ui/Ui.hpp"

#include <filesystem>
#include <memory>

namespace roziz {

// The client program on a backend, with a window or without: the engine and the UI (sound out
// and clipboard given) on the scenes of assets/scenes. The game starts on it through
// GameClient; Start loads the widget gallery, which the look and window tests draw. The
// backend, audio and clipboard outlive it. Main thread only.
class Client {
public:
    static constexpr const char* GalleryScene = "gallery";

    // assets holds sprites/, scenes/ and sounds/. A null clipboard keeps one in memory.
    Client(platform::engine::Backend& backend, platform::ui::AudioOutput& audio, platform::ui::Clipboard* clipboard,
           const std::filesystem::path& assets, platform::engine::EngineConfig config = {});
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    // Shuts the engine down (OnQuit everywhere, settings saved) with the UI still there.
    ~Client();

    [[nodiscard]] platform::engine::Engine& engine() { return *engine_; }
    [[nodiscard]] platform::ui::Ui& ui() { return *ui_; }

    // Loads the widget gallery at the end of the next frame; the handle tells how it went.
    platform::engine::AsyncHandle<platform::engine::Nothing> Start();

private:
    std::unique_ptr<platform::engine::Engine> engine_;
    std::unique_ptr<platform::ui::Ui> ui_;
};

} // namespace roziz
