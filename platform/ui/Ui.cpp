#include "platform/ui/Ui.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/BuiltinComponents.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Clipboard.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/LayoutController.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/SpriteRenderer.hpp"

#include <algorithm>
#include <utility>

namespace platform::ui {
namespace {

// Which Ui belongs to which engine; tests run several engines one after another.
std::vector<std::pair<const engine::Engine*, Ui*>>& Directory() {
    static std::vector<std::pair<const engine::Engine*, Ui*>> directory;
    return directory;
}

int Depth(const engine::GameObject& object) {
    int depth = 0;
    for (const engine::GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

Ui::Ui(engine::Engine& engine, AudioOutput& audio, Clipboard* clipboard)
    : engine_(engine),
      audio_(audio),
      ownClipboard_(clipboard == nullptr ? std::make_unique<MemoryClipboard>() : nullptr),
      clipboard_(clipboard != nullptr ? clipboard : ownClipboard_.get()),
      events_(*this),
      components_(std::make_unique<ComponentRegistry>()),
      files_(std::make_unique<SceneFiles>(*this)) {
    RegisterBuiltinComponents(*components_);
    Directory().emplace_back(&engine, this);
    engine.AddHooks(*this);
    FollowScreen();
}

Ui::~Ui() {
    engine_.RemoveHooks(*this);
    std::erase_if(Directory(), [this](const auto& entry) { return entry.second == this; });
}

Ui* Ui::Of(const engine::Engine& engine) {
    for (const auto& [owner, ui] : Directory()) {
        if (owner == &engine) {
            return ui;
        }
    }
    return nullptr;
}

Canvas* Ui::CanvasOf(const engine::GameObject& object) const {
    Canvas* found = nullptr;
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        for (Canvas* canvas : canvases_.members()) {
            if (&canvas->gameObject() == at) {
                found = canvas;
            }
        }
    }
    return found;
}

Affine2 Ui::LocalToScreen(const engine::GameObject& object) const {
    const Canvas* canvas = CanvasOf(object);
    const Affine2 view = canvas != nullptr ? canvas->View() : engine_.worldView();
    return view * object.transform().WorldMatrix();
}

void Ui::OnInput(const engine::InputEvent& event) {
    if (event.kind == engine::InputEvent::Kind::Resized) {
        FollowScreen();
        return;
    }
    events_.Handle(event);
}

void Ui::OnLayout() {
    FollowScreen();
    RunLayout();
    const Rect visible = viewport_.VisibleWorld();
    const auto& renderers = spriteRenderers_.members();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        renderers[i]->UpdateVisibility(visible);
    }
}

void Ui::FollowScreen() {
    const auto& application = engine_.application();
    if (viewport_.screenWidth() != application.screenWidth() || viewport_.screenHeight() != application.screenHeight()) {
        viewport_.SetScreenSize(application.screenWidth(), application.screenHeight());
    }
    for (Canvas* canvas : canvases_.members()) {
        canvas->Refresh(viewport_);
    }
    engine_.SetWorldView(viewport_.WorldView());
}

void Ui::RunLayout() {
    layoutOrder_.clear();
    for (LayoutController* controller : layoutControllers_.members()) {
        const engine::Component& component = controller->layoutComponent();
        if (component.isActiveAndEnabled()) {
            // A fitter sizes its own rect before a group on the same object places children in it.
            const int depth = Depth(component.gameObject()) * 2 + (controller->SizesItself() ? 0 : 1);
            layoutOrder_.emplace_back(depth, controller);
        }
    }
    std::sort(layoutOrder_.begin(), layoutOrder_.end(),
              [](const auto& p, const auto& q) { return p.first < q.first; });
    for (const auto& [depth, controller] : layoutOrder_) {
        controller->SetLayoutHorizontal();
    }
    for (const auto& [depth, controller] : layoutOrder_) {
        controller->SetLayoutVertical();
    }
}

} // namespace platform::ui
