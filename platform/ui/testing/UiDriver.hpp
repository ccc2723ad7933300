#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Geometry.hpp"
#include "platform/ui/RecordingAudio.hpp"
#include "platform/ui/SkeletonAnimation.hpp"
#include "platform/ui/Ui.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class GameObject;
class PlayerPrefs;
}

namespace platform::ui::testing {

// A verb that could not be done as a player would (nothing at that path, the widget covered or
// hidden, a scene that did not load). Tests let it propagate: the test fails with its text.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    int width = 1920;
    int height = 1080;
    std::uint64_t seed = 7;
    // Where scene, prefab and skeleton files are found; the project's assets/scenes by default.
    std::filesystem::path scenesRoot{};
    // Empty: a fresh temporary folder, removed with the driver.
    std::filesystem::path dataFolder{};
    // The text metrics the layout uses (a real face's, for frames drawn into pictures); null:
    // the deterministic headless ones. Must outlive the driver.
    const engine::FontMetrics* fonts = nullptr;
};

// A headless run of the UI that a test drives as a player would: it owns the backend, the
// engine, a recording audio output and the Ui, and every verb turns into the raw input a player
// makes (the pointer moved onto the widget's centre, pressed, released, keys and text), then
// runs frames so the engine delivers it. Paths are "Root/child/..." in the active scene, else
// the persistent one. Verbs that touch a widget check first that a player could: the object is
// active and the topmost hit at its centre is it or lies inside it. Frames are 1/60 s unless
// said otherwise. Main thread only.
class UiDriver {
public:
    // Turns a frame into a picture file; the error text, or nothing. The SDL backend provides one.
    using Screenshotter = std::function<std::optional<std::string>(const engine::DrawList&, const std::filesystem::path&)>;

    explicit UiDriver(DriverOptions options = {});
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;
    ~UiDriver();

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] engine::HeadlessBackend& backend() { return backend_; }
    [[nodiscard]] Ui& ui() { return *ui_; }
    [[nodiscard]] RecordingAudio& audio() { return audio_; }
    [[nodiscard]] engine::SpriteCatalog& sprites() { return engine_->sprites(); }
    // A sprite of that size (reference pixels) with no picture.
    void PutSprite(std::string name, Vec2 size);
    // The sizes of every sprite file under folder (the project's assets/sprites when empty),
    // as the headless run needs them. Throws on a file that cannot be measured.
    void LoadSprites(const std::filesystem::path& folder = {});

    // Registers the file as a scene of that name, loads it and runs one frame. Throws the load's
    // error text.
    void LoadScene(std::string_view fileName);

    [[nodiscard]] engine::GameObject& Find(std::string_view path) const;
    template <class T>
    [[nodiscard]] T& Get(std::string_view path) const {
        engine::GameObject& object = Find(path);
        T* found = object.Get<T>();
        if (found == nullptr) {
            throw DriverError("\"" + std::string(path) + "\" has no such component");
        }
        return *found;
    }

    // Pointer verbs on the widget at path (its rect's centre).
    void Click(std::string_view path);
    void Press(std::string_view path);
    // Releases the pointer where it is.
    void Release();
    void Hold(std::string_view path, double seconds);
    // Press and release at a point of the world (the table).
    void PressAt(Vec2 world);
    // Press at a point of the world and keep it held until Release.
    void PressDownAt(Vec2 world);
    // The pointer (held or not) moves to a point of the world in the next frame.
    void MovePointerAt(Vec2 world);
    // Moves the pressed pointer by pixels over several frames, then releases it.
    void DragBy(std::string_view path, Vec2 pixels, int frames = 10);
    // The same in the units of the widget's canvas (y up).
    void Drag(std::string_view path, Vec2 canvasDelta, int frames = 10);
    // Wheel lines over the widget.
    void Scroll(std::string_view path, float lines);

    // Focuses the input field at path as a click does (selecting its text) and types text.
    void Type(std::string_view path, std::string_view text);
    void PressKey(engine::Key key, bool ctrl = false, bool shift = false);
    // Clicks the toggle when it is not already as asked; throws when that did not make it so.
    void SetToggle(std::string_view path, bool on);
    // Opens the drop-down and clicks its item; throws when the value did not become index.
    void Pick(std::string_view path, int index);

    void Advance(double seconds, double fps = 60.0);
    void Frames(int count);

    // The label's text as set (tags included); of an input field, its text; else of the first
    // label inside the object.
    [[nodiscard]] std::string Text(std::string_view path) const;
    [[nodiscard]] bool IsActive(std::string_view path) const;
    [[nodiscard]] bool Interactable(std::string_view path) const;
    [[nodiscard]] std::string AnimatorState(std::string_view path) const;
    [[nodiscard]] std::vector<SkeletonAnimation::PlayRecord> SkeletonPlays(std::string_view path) const;
    [[nodiscard]] engine::PlayerPrefs& Settings() { return engine_->prefs(); }
    // Every log line written since the driver started.
    [[nodiscard]] std::vector<std::string> Log() const { return log_.Lines(); }

    void SetScreenSize(int width, int height);
    void SeedRandom(std::uint64_t seed) { engine_->random().Seed(seed); }

    // The widget's centre in screen pixels.
    [[nodiscard]] Vec2 ScreenPointOf(std::string_view path) const;
    // The last frame drawn.
    [[nodiscard]] const engine::DrawList& Frame() const;
    void SetScreenshotter(Screenshotter screenshotter) { screenshotter_ = std::move(screenshotter); }
    // Throws without a screenshotter or when it fails.
    void Screenshot(const std::filesystem::path& file) const;

private:
    void RequireHittable(std::string_view verb, std::string_view path, Vec2 point) const;
    void Pointer(engine::InputEvent::Kind kind, Vec2 position);

    platform::log::Capture log_;
    std::filesystem::path ownFolder_;
    engine::HeadlessBackend backend_;
    RecordingAudio audio_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Ui> ui_;
    Vec2 pointer_;
    Screenshotter screenshotter_;
};

} // namespace platform::ui::testing
