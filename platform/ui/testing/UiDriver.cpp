/*
 * Turns test verbs into queued input events and engine frames, so a test reaches widgets the way a
 * player's input does. A verb that presses or scrolls a widget looks it up by path, computes its
 * centre on the screen, checks that the pointer would hit it and only then pushes events; the
 * frame that follows lets the engine handle them. The pointer's last position is shared by the
 * pointer verbs, so a press, its moves and the release form one gesture. Failed checks throw
 * DriverError.
 */
#include "platform/ui/testing/UiDriver.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/PlayerPrefs.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SpriteFolder.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/ObjectPath.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

#include <unistd.h>

#include <atomic>

namespace platform::ui::testing {
namespace {

using engine::GameObject;
using engine::InputEvent;

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart, the counter the drivers within one
    // process. Only the path is made here, not the folder.
    return std::filesystem::temp_directory_path() /
           ("ui-driver-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
}

engine::EngineConfig ConfigOf(const DriverOptions& options, const std::filesystem::path& folder) {
    engine::EngineConfig config;
    config.dataFolder = folder;
    config.randomSeed = options.seed;
    return config;
}

// Stateless, shared by the drivers that bring no face of their own.
const engine::FontMetrics& FontsOf(const DriverOptions& options) {
    static const engine::HeadlessFontMetrics headless;
    return options.fonts != nullptr ? *options.fonts : headless;
}

bool Inside(const GameObject* object, const GameObject& ancestor) {
    // The walk starts at the object itself, so a widget counts as inside itself; a null object,
    // meaning no hit, gives false.
    for (const GameObject* at = object; at != nullptr; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

// Depth first, inactive objects included.
GameObject* FindNamed(GameObject& root, std::string_view name) {
    if (root.name() == name) {
        return &root;
    }
    for (int i = 0; i < root.childCount(); ++i) {
        if (GameObject* found = FindNamed(*root.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The initialisers lean on the order of the members: the audio takes the backend's clock, the
// engine takes the backend and the data folder, and the Ui takes the engine and the audio.
UiDriver::UiDriver(DriverOptions options)
    : ownFolder_(options.dataFolder.empty() ? FreshFolder() : std::filesystem::path()),
      backend_(options.width, options.height, FontsOf(options)),
      audio_(backend_.clock()),
      engine_(std::make_unique<engine::Engine>(backend_, ConfigOf(options, ownFolder_.empty() ? options.dataFolder : ownFolder_))),
      ui_(std::make_unique<Ui>(*engine_, audio_)) {
    ui_->files().SetRoot(options.scenesRoot.empty() ? std::filesystem::path(ROZIZ_ASSETS_DIR) / "scenes"
                                                    : options.scenesRoot);
}

UiDriver::~UiDriver() {
    // Teardown runs against construction: the engine shuts down while the Ui still exists, the Ui
    // goes before the engine it was built on, and the folder goes last, once the engine using it
    // is gone.
    engine_->Shutdown();
    ui_.reset();
    engine_.reset();
    if (!ownFolder_.empty()) {
        // With an error code a failed removal is not thrown, which in a destructor would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(ownFolder_, ignored);
    }
}

void UiDriver::PutSprite(std::string name, Vec2 size) { sprites().Put(std::move(name), engine::Sprite{.size = size}); }

void UiDriver::LoadSprites(const std::filesystem::path& folder) {
    const auto errors = engine::PutSpriteSizes(folder.empty() ? std::filesystem::path(ROZIZ_ASSETS_DIR) / "sprites" : folder,
                                               sprites());
    if (!errors.empty()) {
        std::string text = "sprites did not load:";
        for (const std::string& line : errors) {
            text += "\n" + line;
        }
        throw DriverError(text);
    }
}

void UiDriver::LoadScene(std::string_view fileName) {
    const std::string name(fileName);
    ui_->files().RegisterScene(name, name);
    auto load = engine_->scenes().LoadScene(name);
    Frames(1);
    // A load still unfinished after that one frame counts as failed too.
    if (!load->IsDone() || load->Failed()) {
        throw DriverError("scene \"" + name + "\" did not load: " + load->Error());
    }
    // The scene's Start and first layout.
    Frames(1);
}

GameObject& UiDriver::Find(std::string_view path) const {
    GameObject* found = engine_->scenes().Find(path);
    if (found == nullptr) {
        throw DriverError("no object at \"" + std::string(path) + "\"");
    }
    return *found;
}

void UiDriver::Click(std::string_view path) {
    Press(path);
    Release();
}

void UiDriver::Press(std::string_view path) {
    const Vec2 point = ScreenPointOf(path);
    // Checked before anything is queued, so a refused press leaves no input behind.
    RequireHittable("Press", path, point);
    // The move comes first, so the pointer is already there and the press carries a zero delta.
    Pointer(InputEvent::Kind::PointerMove, point);
    Pointer(InputEvent::Kind::PointerDown, point);
    Frames(1);
}

void UiDriver::Release() {
    // Uses the last queued position, so a drag ends where its last move went.
    Pointer(InputEvent::Kind::PointerUp, pointer_);
    Frames(1);
}

void UiDriver::Hold(std::string_view path, double seconds) {
    Press(path);
    Advance(seconds);
    Release();
}

void UiDriver::PressAt(Vec2 world) {
    PressDownAt(world);
    Release();
}

// Unlike Press, this does no hit check: the point may be empty table or covered.
void UiDriver::PressDownAt(Vec2 world) {
    const Vec2 point = ui_->viewport().WorldToScreen(world);
    Pointer(InputEvent::Kind::PointerMove, point);
    Pointer(InputEvent::Kind::PointerDown, point);
    Frames(1);
}

// Only queues the move; it is delivered when a later call runs a frame.
void UiDriver::MovePointerAt(Vec2 world) { Pointer(InputEvent::Kind::PointerMove, ui_->viewport().WorldToScreen(world)); }

void UiDriver::DragBy(std::string_view path, Vec2 pixels, int frames) {
    Press(path);
    const Vec2 start = pointer_;
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        // Each position is measured from the start, so rounding does not add up: 100 pixels in 4
        // frames gives 25, 50, 75 and 100.
        Pointer(InputEvent::Kind::PointerMove, start + pixels * (static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    Release();
}

void UiDriver::Drag(std::string_view path, Vec2 canvasDelta, int frames) {
    const Canvas* canvas = ui_->CanvasOf(Find(path));
    const float scale = canvas != nullptr ? canvas->scaleFactor() : ui_->viewport().WorldScale();
    // Screen y runs down, hence the sign: at scale 0.5 a delta of (10, 20) becomes (5, -10)
    // pixels.
    DragBy(path, {canvasDelta.x * scale, -canvasDelta.y * scale}, frames);
}

void UiDriver::Scroll(std::string_view path, float lines) {
    const Vec2 point = ScreenPointOf(path);
    RequireHittable("Scroll", path, point);
    Pointer(InputEvent::Kind::PointerMove, point);
    InputEvent wheel;
    // No position is set on the wheel event; the move queued just before puts the pointer over the
    // widget.
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.delta = {0, lines};
    backend_.Push(wheel);
    Frames(1);
}

void UiDriver::Type(std::string_view path, std::string_view text) {
    auto& field = Get<InputField>(path);
    // A field that already has the focus is not clicked, so its caret and selection stay.
    if (!field.isFocused()) {
        Click(path);
    }
    if (!field.isFocused()) {
        throw DriverError("Type: \"" + std::string(path) + "\" did not take the focus");
    }
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text.assign(text);
    backend_.Push(typed);
    Frames(1);
}

void UiDriver::PressKey(engine::Key key, bool ctrl, bool shift) {
    InputEvent down;
    down.kind = InputEvent::Kind::KeyDown;
    down.key = key;
    down.ctrl = ctrl;
    down.shift = shift;
    backend_.Push(down);
    InputEvent up = down;
    // Down and up, with the same key and modifiers, go out together before a single frame.
    up.kind = InputEvent::Kind::KeyUp;
    backend_.Push(up);
    Frames(1);
}

void UiDriver::SetToggle(std::string_view path, bool on) {
    auto& toggle = Get<Toggle>(path);
    if (toggle.isOn() != on) {
        Click(path);
    }
    if (toggle.isOn() != on) {
        throw DriverError("SetToggle: \"" + std::string(path) + "\" stayed " + (on ? "off" : "on"));
    }
}

void UiDriver::Pick(std::string_view path, int index) {
    auto& dropdown = Get<Dropdown>(path);
    if (!dropdown.IsExpanded()) {
        Click(path);
    }
    GameObject* list = dropdown.list();
    // Items are recognised by name: index 2 looks for "Item 2" anywhere under the list.
    GameObject* item = list != nullptr ? FindNamed(*list, "Item " + std::to_string(index)) : nullptr;
    if (item == nullptr) {
        throw DriverError("Pick: \"" + std::string(path) + "\" shows no item " + std::to_string(index));
    }
    // Going back through the path gives the item the same hit check as any clicked widget, so a
    // covered one throws.
    Click(path::Of(*item));
    if (dropdown.value() != index) {
        throw DriverError("Pick: \"" + std::string(path) + "\" kept the value " + std::to_string(dropdown.value()));
    }
}

void UiDriver::Advance(double seconds, double fps) { backend_.Advance(*engine_, seconds, 1.0 / fps); }

void UiDriver::Frames(int count) { backend_.Step(*engine_, count, 1.0 / 60.0); }

std::string UiDriver::Text(std::string_view path) const {
    GameObject& object = Find(path);
    // Comes first so that a label inside the field is not taken for its text.
    if (const auto* field = object.Get<InputField>()) {
        return field->text();
    }
    // The ui:: is needed because inside this class Text names the method.
    if (const auto* label = object.InChildren<ui::Text>(true)) {
        return label->text();
    }
    throw DriverError("no label at or inside \"" + std::string(path) + "\"");
}

bool UiDriver::IsActive(std::string_view path) const { return Find(path).activeInHierarchy(); }

bool UiDriver::Interactable(std::string_view path) const {
    const auto* selectable = Find(path).Get<Selectable>();
    if (selectable == nullptr) {
        throw DriverError("\"" + std::string(path) + "\" is no selectable widget");
    }
    return selectable->IsInteractable();
}

std::string UiDriver::AnimatorState(std::string_view path) const { return std::string(Get<Animator>(path).currentState()); }

std::vector<SkeletonAnimation::PlayRecord> UiDriver::SkeletonPlays(std::string_view path) const {
    return Get<SkeletonAnimation>(path).plays();
}

void UiDriver::SetScreenSize(int width, int height) {
    backend_.SetScreenSize(width, height);
    Frames(1);
}

Vec2 UiDriver::ScreenPointOf(std::string_view path) const {
    GameObject& object = Find(path);
    // The rect is in the object's own space: x -50 with width 100 gives a centre at 0 before the
    // transform.
    const Rect rect = object.transform().rect();
    return ui_->LocalToScreen(object).Apply({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
}

const engine::DrawList& UiDriver::Frame() const {
    if (backend_.lastFrame() == nullptr) {
        throw DriverError("no frame has been drawn yet");
    }
    return *backend_.lastFrame();
}

void UiDriver::Screenshot(const std::filesystem::path& file) const {
    if (!screenshotter_) {
        throw DriverError("Screenshot: no renderer was given (SetScreenshotter)");
    }
    if (const auto error = screenshotter_(Frame(), file)) {
        throw DriverError("Screenshot: " + *error);
    }
}

void UiDriver::RequireHittable(std::string_view verb, std::string_view path, Vec2 point) const {
    GameObject& object = Find(path);
    // Asked first so a hidden widget gets its own message rather than being reported as covered.
    if (!object.activeInHierarchy()) {
        throw DriverError(std::string(verb) + ": \"" + std::string(path) + "\" is not shown");
    }
    const GameObject* hit = ui_->events().RaycastAt(point);
    if (!Inside(hit, object)) {
        throw DriverError(std::string(verb) + ": \"" + std::string(path) + "\" is not what the pointer hits at its centre (" +
                          (hit != nullptr ? "\"" + path::Of(*hit) + "\" is" : "nothing is") + ")");
    }
}

void UiDriver::Pointer(InputEvent::Kind kind, Vec2 position) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    // The delta is taken from the previous queued position, so it must be computed before pointer_
    // is overwritten.
    event.delta = position - pointer_;
    pointer_ = position;
    backend_.Push(event);
}

} // namespace platform::ui::testing
