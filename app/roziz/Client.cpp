/*
 * Ties the engine and the UI together under one owner and points the UI at its scene files. The
 * destructor spells out the order of teardown, because the UI is built on the engine.
 */
#include "app/roziz/Client.hpp"

#include "platform/ui/SceneFiles.hpp"

namespace roziz {

using namespace platform;

Client::Client(engine::Backend& backend, ui::AudioOutput& audio, ui::Clipboard* clipboard,
               const std::filesystem::path& assets, engine::EngineConfig config)
    : engine_(std::make_unique<engine::Engine>(backend, std::move(config))),
      ui_(std::make_unique<ui::Ui>(*engine_, audio, clipboard)) {
    ui_->files().SetRoot(assets / "scenes");
    ui_->files().RegisterScene(GalleryScene);
}

Client::~Client() {
    engine_->Shutdown();
    ui_.reset();
    engine_.reset();
}

engine::AsyncHandle<engine::Nothing> Client::Start() { return engine_->scenes().LoadScene(GalleryScene); }

} // namespace roziz
